// The columns a table report can show: each has a fixed id, the caption the user sees and chooses,
// and the SQL expression the report's SELECT computes for it.
#pragma once

#include <QString>

namespace reporting
{
// The band of ids each table report owns, from the first id up to, not including, the end id.
struct ReportColumnBand
{
    int first;
    int end;
    bool contains(int id) const { return id >= first && id < end; }
};

constexpr ReportColumnBand kPartsListColumns{1, 28};
constexpr ReportColumnBand kPurchaseListColumns{101, 112};
// What a caption outside a report's band resolves to: the board id of the parts-list source.
constexpr int kFallbackColumn = 0;
// Captions the preview uses for the levels of its hierarchical view.
constexpr int kAssemblyColumn = 1;
constexpr int kSubAssemblyColumn = 2;
constexpr int kSubDetailColumn = 3;
} // namespace reporting

// With caption set, the caption of the column id; otherwise its SQL expression. Both are empty for
// an id that names no column (ids 0 to 27 and 101 to 111 do).
QString reportColumnText(int id, bool caption);
