// The "configuration" element: "fields", "order_by" and an optional "where_clause".
#include "reporting/data/CReportConfigurationEntry.h"

#include "reporting/data/ReportSettingsXml.h"

using namespace reportxml;

CReportConfigurationEntry::CReportConfigurationEntry()
    : m_fields(std::make_unique<CReportFieldList>()), m_orderBy(std::make_unique<CReportOrderList>())
{
}

CReportConfigurationEntry::CReportConfigurationEntry(const QDomElement& element) : CReportConfigurationEntry()
{
    m_name = element.attribute(QStringLiteral("name"));
    QStringList captions;
    const QDomNodeList fields =
        firstBelow(element, QStringLiteral("fields")).elementsByTagName(QStringLiteral("field"));
    for (int i = 0; i < fields.count(); ++i)
        captions << fields.item(i).toElement().attribute(QStringLiteral("name"));
    m_fields->setCaptions(captions);
    ReportOrderList order;
    const QDomNodeList sorts =
        firstBelow(element, QStringLiteral("order_by")).elementsByTagName(QStringLiteral("field"));
    for (int i = 0; i < sorts.count(); ++i)
    {
        const QDomElement field = sorts.item(i).toElement();
        order.append({field.attribute(QStringLiteral("name")),
                      field.attribute(QStringLiteral("order")) != QLatin1String("desc")});
    }
    m_orderBy->setFields(order);
    const QDomElement where = firstBelow(element, QStringLiteral("where_clause"));
    if (!where.isNull())
        m_whereClause = where.attribute(QStringLiteral("value"));
}

CReportConfigurationEntry::~CReportConfigurationEntry() = default;

void CReportConfigurationEntry::setFields(CReportFieldList* fields)
{
    if (fields == m_fields.get())
        return;
    m_replacedFields.push_back(std::move(m_fields));
    m_fields.reset(fields);
}

void CReportConfigurationEntry::setOrderBy(CReportOrderList* orderBy)
{
    if (orderBy == m_orderBy.get())
        return;
    m_replacedOrders.push_back(std::move(m_orderBy));
    m_orderBy.reset(orderBy);
}

QDomElement CReportConfigurationEntry::write(QDomDocument& document) const
{
    QDomElement element = document.createElement(QStringLiteral("configuration"));
    element.setAttribute(QStringLiteral("name"), m_name);
    QDomElement fields = document.createElement(QStringLiteral("fields"));
    for (const QString& caption : m_fields ? m_fields->getCaptions() : QStringList())
    {
        QDomElement field = document.createElement(QStringLiteral("field"));
        field.setAttribute(QStringLiteral("name"), caption);
        fields.appendChild(field);
    }
    element.appendChild(fields);
    QDomElement order = document.createElement(QStringLiteral("order_by"));
    for (const ReportOrderField& entry : m_orderBy ? m_orderBy->getFields() : ReportOrderList())
    {
        QDomElement field = document.createElement(QStringLiteral("field"));
        field.setAttribute(QStringLiteral("name"), entry.caption);
        field.setAttribute(QStringLiteral("order"),
                           entry.ascending ? QStringLiteral("asc") : QStringLiteral("desc"));
        order.appendChild(field);
    }
    element.appendChild(order);
    if (!m_whereClause.trimmed().isEmpty())
    {
        QDomElement where = document.createElement(QStringLiteral("where_clause"));
        where.setAttribute(QStringLiteral("value"), m_whereClause);
        element.appendChild(where);
    }
    return element;
}
