// The default set-up a table report offers in its wizard: columns, sort entries and filter.
#pragma once

#include "reporting/data/ReportOrderField.h"

#include <QString>
#include <QStringList>

namespace reporting
{
class report_configuration
{
  public:
    virtual ~report_configuration() = default;
    virtual QString getName() const;
    virtual QStringList getDefaultFields() const;
    virtual ReportOrderList getDefaultOrderBy() const;
    virtual QString getDefaultWhereClause() const;
};
} // namespace reporting
