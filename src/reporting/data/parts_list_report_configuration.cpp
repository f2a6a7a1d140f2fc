// Default columns of the parts list.
#include "reporting/data/parts_list_report_configuration.h"

namespace reporting
{
// Supplies fixed starting values: five captions, no sort entries and no filter.
QString parts_list_report_configuration::getName() const
{
    return QStringLiteral("Default configuration");
}

QStringList parts_list_report_configuration::getDefaultFields() const
{
    // When these go to createQuery they are matched by exact text, so a caption renamed in the
    // catalogue but not here would get the fallback column.
    return {QStringLiteral("Assembly"), QStringLiteral("Name"), QStringLiteral("Width"),
            QStringLiteral("Height"), QStringLiteral("Depth")};
}

ReportOrderList parts_list_report_configuration::getDefaultOrderBy() const
{
    return ReportOrderList();
}

QString parts_list_report_configuration::getDefaultWhereClause() const
{
    return QString();
}
} // namespace reporting
