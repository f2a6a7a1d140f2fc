// The parts-list kind over columns 1 to 27.
#include "reporting/data/parts_list_report.h"

#include "reporting/data/parts_list_report_configuration.h"

namespace reporting
{
// Binds the shared query code of reports_base to the parts-list columns; the model goes to the
// provider there, and both queries run through it.
parts_list_report::parts_list_report(const IModel* model) : reports_base(ReportProviderKind::PartsList, model)
{
}

QString parts_list_report::getName() const
{
    return QStringLiteral("Parts list");
}

QSqlQuery parts_list_report::createQuery(const QStringList& captions, const ReportOrderList& order,
                                         const QString& filter, QString& error)
{
    // A caption that names no column of this band still yields a column, the fallback one, and
    // does not set error.
    return runColumnQuery(captions, order, filter, kPartsListColumns, error);
}

QSqlQuery parts_list_report::createDefaultQuery(QString&)
{
    // The error parameter stays untouched; a failure shows only in the returned query.
    return runDefaultQuery(kPartsListColumns);
}

std::unique_ptr<report_configuration> parts_list_report::createDefaultConfiguration() const
{
    return std::make_unique<parts_list_report_configuration>();
}
} // namespace reporting
