// The purchase-list kind over columns 101 to 111, totalled by cost.
#include "reporting/data/purchase_list_report.h"

namespace reporting
{
purchase_list_report::purchase_list_report() : reports_base(ReportProviderKind::PurchaseList, nullptr) {}

QString purchase_list_report::getName() const
{
    return QStringLiteral("Purchase list");
}

QSqlQuery purchase_list_report::createQuery(const QStringList& captions, const ReportOrderList& order,
                                            const QString& filter, QString& error)
{
    // A cost is not read without its currency: totals are kept per currency, so the currency comes
    // along behind the chosen columns when the total cost is chosen without it.
    QStringList columns = captions;
    if (columns.contains(getTotalColumn()) && !columns.contains(QStringLiteral("Currency")))
        columns << QStringLiteral("Currency");
    return runColumnQuery(columns, order, filter, kPurchaseListColumns, error);
}

QSqlQuery purchase_list_report::createDefaultQuery(QString&)
{
    return runDefaultQuery(kPurchaseListColumns);
}

std::unique_ptr<report_configuration> purchase_list_report::createDefaultConfiguration() const
{
    return std::make_unique<report_configuration>();
}

QString purchase_list_report::getTotalColumn() const
{
    return QStringLiteral("Total cost");
}

QString purchase_list_report::getTotalLabel() const
{
    return QStringLiteral("Total project material cost: ");
}
} // namespace reporting
