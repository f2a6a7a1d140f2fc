// Filter texts of the table reports: conditions written in column captions, turned into the SQL of a
// WHERE clause. Captions stand in double quotes, text values in single quotes; the translation admits
// only comparisons, logic, arithmetic and literals, so a filter can never change what the statement
// does beyond selecting rows.
#pragma once

#include "reporting/data/ReportColumns.h"

#include <QString>

namespace reporting
{
struct ReportFilterTranslation
{
    QString sql;   // the condition over the columns' expressions; empty for an empty filter
    QString error; // why the filter is not valid; empty when it is
    bool isValid() const { return error.isEmpty(); }
};

// Translates a filter for the columns of the band. A caption of the band in double quotes becomes
// its expression; a double-quoted text right after a comparison that names no column is read as a
// text value (as older filters wrote them); everything else must be a number, a text in single
// quotes, an operator, a parenthesis or one of AND, OR, NOT, LIKE, GLOB, IS, NULL, BETWEEN, IN and
// ESCAPE.
ReportFilterTranslation translateReportFilter(const QString& filter, ReportColumnBand band);

// A text value as the filter writes it: in single quotes, each single quote inside doubled.
QString reportFilterText(const QString& value);
// One comparison of a filter: the caption in double quotes, the operator and the value, which stands
// bare when it is a number and numeric is set, and as a text value otherwise.
QString reportFilterComparison(const QString& caption, const QString& op, const QString& value, bool numeric);
} // namespace reporting
