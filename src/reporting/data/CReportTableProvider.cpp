// Statement assembly for the two table reports; the parts-list source is in PartsListSource.cpp.
#include "reporting/data/CReportTableProvider.h"

#include "appcore/CCommandDB.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "reporting/data/DetachedQueryResult.h"
#include "reporting/data/ReadOnlyQuery.h"
#include "reporting/data/ReportColumns.h"

#include <QStringList>

namespace reporting
{
namespace
{
// Puts a report's SELECT together from four pieces, each made by its own helper: column list,
// source, condition and order. Column ids become SQL through reportColumnText, whose flag picks
// the expression or the caption, so selecting and sorting by an id use the same expression. An
// empty column list makes the whole statement empty, and that empty string is what keeps
// executeSelect from running anything. The object holds just the kind and a model pointer it does
// not own; the project is looked up each time a statement is built.
const char* const kPurchaseListSource =
    "(select distinct sheet_id from purchase_list) inner join material on material_id=sheet_id";
}

CReportTableProvider::CReportTableProvider(ReportProviderKind kind, const IModel* model)
    : m_kind(kind), m_model(model)
{
}

QSqlQuery CReportTableProvider::executeSelect(const QVector<int>& ids, const QVector<ReportSortTerm>& order,
                                              const QString& filter) const
{
    IDatabase* database = currentDatabase();
    const QString statement = buildStatement(ids, order, filter);
    // Called without a text, failed() sets no error, so the caller gets an inactive query with no
    // error text, unlike one the database refused.
    if (!database || statement.isEmpty())
        return DetachedQueryResult::failed();
    return runReadOnlyQuery(database, statement);
}

QString CReportTableProvider::buildStatement(const QVector<int>& ids, const QVector<ReportSortTerm>& order,
                                             const QString& filter) const
{
    const QString select = buildSelectList(ids);
    if (select.isEmpty())
        return QString();
    QString statement = QStringLiteral("SELECT ") + select + QStringLiteral(" FROM ") + buildFromClause();
    const QString where = joinConditions(filter, projectCondition());
    if (!where.isEmpty())
        statement += QStringLiteral(" WHERE ") + where;
    return statement + buildOrderBy(order);
}

QString CReportTableProvider::projectCondition() const
{
    // The purchase-list source has no table aliased ["parts_list"], so this condition would name
    // an unknown column there.
    if (m_kind != ReportProviderKind::PartsList)
        return QString();
    const CProject* project = m_model ? m_model->getProject() : nullptr;
    if (!project)
        return QString();
    return QStringLiteral("[\"parts_list\"].project_id = ") + QString::number(project->getDatabaseId());
}

QString CReportTableProvider::buildSelectList(const QVector<int>& ids)
{
    QStringList columns;
    for (int id : ids)
    {
        const QString expression = reportColumnText(id, false);
        // An id left out leaves no gap: with the second of three ids unknown, the third one's
        // column is the second of the result.
        if (!expression.isEmpty())
            columns << expression + QStringLiteral(" as \"") + reportColumnText(id, true) + QLatin1Char('"');
    }
    return columns.join(QStringLiteral(", "));
}

QString CReportTableProvider::buildOrderBy(const QVector<ReportSortTerm>& order)
{
    QStringList terms;
    for (const ReportSortTerm& term : order)
    {
        const QString expression = reportColumnText(term.id, false);
        if (!expression.isEmpty())
            terms << expression + (term.ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    }
    if (terms.isEmpty())
        return QString();
    return QStringLiteral(" order by ") + terms.join(QLatin1Char(','));
}

QString CReportTableProvider::joinConditions(const QString& filter, const QString& condition)
{
    // The parentheses keep an "or" in the filter from escaping the project condition. For "a = 1
    // or b = 2" and project 7, "and" would otherwise bind to b = 2 alone, and rows of other
    // projects with a = 1 would pass.
    if (!filter.isEmpty() && !condition.isEmpty())
        return QLatin1Char('(') + filter + QStringLiteral(") and (") + condition + QLatin1Char(')');
    return filter.isEmpty() ? condition : filter;
}

QString CReportTableProvider::buildFromClause() const
{
    switch (m_kind)
    {
    case ReportProviderKind::PartsList:
        return buildPartsListSource();
    case ReportProviderKind::PurchaseList:
        return QString::fromLatin1(kPurchaseListSource);
    }
    return QString();
}
} // namespace reporting
