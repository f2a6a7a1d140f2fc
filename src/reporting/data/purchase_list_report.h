// The purchase list: every sheet material the last cut-list optimisation used, with quantities and
// costs, read from the purchase_list scratch table.
#pragma once

#include "reporting/data/reports_base.h"

namespace reporting
{
class purchase_list_report : public reports_base
{
  public:
    purchase_list_report();

    QString getName() const override;
    QSqlQuery createQuery(const QStringList& captions, const ReportOrderList& order, const QString& filter,
                          QString& error) override;
    QSqlQuery createDefaultQuery(QString& error) override;
    std::unique_ptr<report_configuration> createDefaultConfiguration() const override;
    QString getTotalColumn() const override;
    QString getTotalLabel() const override;
};
} // namespace reporting
