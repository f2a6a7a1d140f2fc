// Builds and runs the SELECT behind a table report: the chosen columns of the catalogue over the
// parts-list source (the stored project flattened into one row per board and per container) or over
// the purchase-list source (the purchase_list scratch table joined with the material table).
#pragma once

#include "codes/DimensionNames.h"
#include "codes/GrainDirection.h"

#include <QObject>
#include <QSqlQuery>
#include <QString>
#include <QVector>

class IModel;

namespace reporting
{
enum class ReportProviderKind
{
    PartsList = 0,
    PurchaseList = 1
};

// One sort term: a column id and the direction.
struct ReportSortTerm
{
    int id;
    bool ascending;
};

class CReportTableProvider : public QObject
{
  public:
    // The parts list covers the project of the model when it has one, otherwise every stored project.
    explicit CReportTableProvider(ReportProviderKind kind, const IModel* model = nullptr);

    ReportProviderKind kind() const { return m_kind; }

    // Runs the statement for the column ids (in display order), the sort terms (in priority order)
    // and the filter condition (SQL, may be empty) read-only on the local database. The result is
    // active and before its first row, or inactive with the database's error; it stays readable
    // after the connection has been closed again. Without a database or a column nothing runs.
    QSqlQuery executeSelect(const QVector<int>& ids, const QVector<ReportSortTerm>& order,
                            const QString& filter) const;

    // The statement executeSelect runs, without running it; empty when nothing would run. The parts
    // list is limited to the model's project when it has one.
    QString buildStatement(const QVector<int>& ids, const QVector<ReportSortTerm>& order,
                           const QString& filter) const;

    // Each column's expression as its caption, joined with ", "; ids without an expression are left out.
    static QString buildSelectList(const QVector<int>& ids);
    // " order by " and the terms joined with ","; empty without a term.
    static QString buildOrderBy(const QVector<ReportSortTerm>& order);
    // Both conditions in parentheses joined by " and ", or the one that is not empty.
    static QString joinConditions(const QString& filter, const QString& condition);
    QString buildFromClause() const;
    // The derived table of the parts list, aliased ["parts_list"].
    static QString buildPartsListSource();

  private:
    QString projectCondition() const;

    ReportProviderKind m_kind;
    const IModel* m_model;
};

// " WHEN <thickness direction> = <direction> THEN <value> "
QString thicknessCaseBranch(ThicknessAxis direction, const QString& value);
// " WHEN <thickness direction> = <direction> AND <grain direction> <op> <grain> THEN <value> "
QString grainCaseBranch(ThicknessAxis direction, const QString& op, BoardGrain grain, const QString& value);
} // namespace reporting
