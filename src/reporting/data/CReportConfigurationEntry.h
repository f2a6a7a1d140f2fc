// One named configuration of a table report: the columns, the sort entries and the filter text.
#pragma once

#include "reporting/data/CReportFieldList.h"
#include "reporting/data/CReportOrderList.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <memory>
#include <vector>

class CReportConfigurationEntry
{
  public:
    // An empty name, empty lists and an empty where clause.
    CReportConfigurationEntry();
    // Read from a "configuration" element.
    explicit CReportConfigurationEntry(const QDomElement& element);
    ~CReportConfigurationEntry();
    CReportConfigurationEntry(const CReportConfigurationEntry&) = delete;
    CReportConfigurationEntry& operator=(const CReportConfigurationEntry&) = delete;

    QDomElement write(QDomDocument& document) const;

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    CReportFieldList* getFields() const { return m_fields.get(); }
    // Takes the list over; the list it replaces stays valid while the entry lives.
    void setFields(CReportFieldList* fields);
    CReportOrderList* getOrderBy() const { return m_orderBy.get(); }
    void setOrderBy(CReportOrderList* orderBy);
    QString getWhereClause() const { return m_whereClause; }
    void setWhereClause(const QString& whereClause) { m_whereClause = whereClause; }

  private:
    std::unique_ptr<CReportFieldList> m_fields;
    std::unique_ptr<CReportOrderList> m_orderBy;
    QString m_whereClause;
    QString m_name;
    std::vector<std::unique_ptr<CReportFieldList>> m_replacedFields;
    std::vector<std::unique_ptr<CReportOrderList>> m_replacedOrders;
};
