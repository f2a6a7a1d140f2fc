// The wizard's record of a report column.
#include "reporting/ui/ReportFilterColumn.h"

#include <map>

namespace reporting
{
// Gathers a column's distinct non-empty texts and lists them for a filter; one text that reads as
// no number makes the column non-numeric for good.
void ReportFilterColumn::addValue(const QString& text)
{
    if (text.isEmpty())
        return;
    bool integer = false;
    bool floating = false;
    text.toLongLong(&integer, 10);
    text.toDouble(&floating);
    if (!integer && !floating)
        m_numeric = false;
    m_values.insert(text);
}

QStringList ReportFilterColumn::valueList() const
{
    std::map<long long, QString> integers;
    bool allIntegers = true;
    for (const QString& value : m_values)
    {
        bool ok = false;
        const long long number = value.toLongLong(&ok, 10);
        // Text order would give 10, 2, 9; the map gives 2, 9, 10. Both "7" and "07" read as 7, so
        // such a pair falls back to text order and neither is lost.
        if (!ok || !integers.emplace(number, QString::number(number)).second)
        {
            allIntegers = false;
            break;
        }
    }
    QStringList list;
    if (allIntegers)
        for (const auto& entry : integers)
            list << entry.second;
    else
        for (const QString& value : m_values)
            list << value;
    return list;
}
} // namespace reporting
