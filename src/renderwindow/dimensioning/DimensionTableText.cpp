// The drawing list helpers.
#include "renderwindow/dimensioning/DimensionTableText.h"

#include "materialtables/TableItems.h"

// Fills a list cell from UTF-8 text through setReadOnlyTableItem and searches string lists.
void setTableText(QTableWidget* table, int row, int column, const std::string& text, const QVariant& data)
{
    setReadOnlyTableItem(table, row, column, QString::fromUtf8(text.c_str()), data);
}

bool containsString(const QStringList& list, const QString& text)
{
    // The search runs from the end, which does not affect the result.
    for (auto it = list.crbegin(); it != list.crend(); ++it)
        if (*it == text)
            return true;
    return false;
}
