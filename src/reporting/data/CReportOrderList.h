// The sort entries of a stored configuration, in priority order.
#pragma once

#include "reporting/data/ReportOrderField.h"

class CReportOrderList
{
  public:
    CReportOrderList() = default;
    explicit CReportOrderList(const ReportOrderList& fields) : m_fields(fields) {}
    ReportOrderList getFields() const { return m_fields; }
    void setFields(const ReportOrderList& fields) { m_fields = fields; }

  private:
    ReportOrderList m_fields;
};
