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
// Page size code and orientation (0 portrait, 1 landscape) on the printer.
void setReportPage(QPrinter* printer, int pageSizeCode, int orientation);
// The printer's page size as a report code (A4 0, Letter 2, A0-A3 5-8), or -1 for any other size.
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
