// The parts list's default set-up: assembly, name and the three sizes.
#pragma once

#include "reporting/data/report_configuration.h"

namespace reporting
{
class parts_list_report_configuration : public report_configuration
{
  public:
    QString getName() const override;
    QStringList getDefaultFields() const override;
    ReportOrderList getDefaultOrderBy() const override;
    QString getDefaultWhereClause() const override;
};
} // namespace reporting
