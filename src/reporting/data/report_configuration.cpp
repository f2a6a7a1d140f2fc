// The plain default configuration: no column chosen, no sort, no filter.
#include "reporting/data/report_configuration.h"

namespace reporting
{
QString report_configuration::getName() const
{
    return QStringLiteral("Default configuration");
}

QStringList report_configuration::getDefaultFields() const
{
    return QStringList();
}

ReportOrderList report_configuration::getDefaultOrderBy() const
{
    return ReportOrderList();
}

QString report_configuration::getDefaultWhereClause() const
{
    return QString();
}
} // namespace reporting
