// Printer set-up shared by the reports, and output to a file that never leaves a half-written file
// under the chosen name.
#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

class QPrinter;

namespace reporting
{
// The report page margins (20 device pixels on every side) on the printer.
void setReportPageMargins(QPrinter* printer);
// Page size codes are the toolkit's page size ids (QPageSize::PageSizeId), as the report settings
// keep them; orientations 0 portrait, 1 landscape.
void setReportPage(QPrinter* printer, int pageSizeCode, int orientation);
// The printer's page size when it is one of the six report sizes (A0-A4, Letter), else -1.
int reportPageSizeCode(const QPrinter* printer);
// The paper of a report page size in inches, portrait; invalid for an unknown code.
QSizeF paperInches(int pageSizeCode);
// The printable page at the screen's physical resolution less the report margins; width and height
// exchanged for landscape. Invalid for an unknown code.
QSizeF reportPagePixelSize(int pageSizeCode, int orientation);

// Paints on the printer. When the printer writes a file, the pages go to a temporary file beside it
// that replaces the chosen file only when everything was written; false when painting or writing
// failed, and then the chosen file is left as it was.
bool paintToPrinter(QPrinter* printer, const std::function<void(QPrinter*)>& paint);
} // namespace reporting
