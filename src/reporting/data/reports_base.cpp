// Caption-to-id mapping shared by the table report kinds.
#include "reporting/data/reports_base.h"

#include "reporting/data/DetachedQueryResult.h"
#include "reporting/data/ReportFilter.h"

#include <QSqlError>

namespace reporting
{
reports_base::reports_base(ReportProviderKind kind, const IModel* model) : m_provider(kind, model) {}

reports_base::~reports_base() = default;

QString reports_base::getTotalColumn() const
{
    return QString();
}

QString reports_base::getTotalLabel() const
{
    return QString();
}

ReportColumnBand reports_base::getColumnBand() const
{
    return m_provider.kind() == ReportProviderKind::PartsList ? kPartsListColumns : kPurchaseListColumns;
}

QSqlQuery reports_base::runColumnQuery(const QStringList& captions, const ReportOrderList& order,
                                       const QString& filter, ReportColumnBand band, QString& error)
{
    // A caption that names no column of the band keeps the fallback id; of repeated captions and sort
    // entries only the first counts. Sort terms follow the column ids, not the order of the entries.
    QVector<int> ids(captions.size(), kFallbackColumn);
    QVector<ReportSortTerm> terms;
    for (int id = band.first; id < band.end; ++id)
    {
        const QString caption = reportColumnText(id, true);
        const int position = static_cast<int>(captions.indexOf(caption));
        if (position >= 0)
            ids[position] = id;
        for (const ReportOrderField& field : order)
        {
            if (field.caption == caption)
            {
                terms.append({id, field.ascending});
                break;
            }
        }
    }
    if (ids.isEmpty())
        return DetachedQueryResult::failed();

    const ReportFilterTranslation condition = translateReportFilter(filter, band);
    if (!condition.isValid())
    {
        error = condition.error;
        return DetachedQueryResult::failed(condition.error);
    }
    QSqlQuery result = m_provider.executeSelect(ids, terms, condition.sql);
    if (!result.isActive() && !condition.sql.isEmpty() && result.lastError().isValid())
    {
        // Only when the same statement runs without the filter is the filter to blame.
        if (m_provider.executeSelect(ids, terms, QString()).isActive())
            error = QStringLiteral("The filter is not valid: %1").arg(result.lastError().text());
    }
    return result;
}

QSqlQuery reports_base::runDefaultQuery(ReportColumnBand band)
{
    QVector<int> ids;
    for (int id = band.first; id < band.end; ++id)
        ids.append(id);
    return m_provider.executeSelect(ids, {}, QString());
}
} // namespace reporting
