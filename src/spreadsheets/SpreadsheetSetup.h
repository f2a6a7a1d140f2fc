// What the program installs of the spreadsheets at start: the row filters the design model keeps per
// spreadsheet mode and the filter command's column exchange.
#pragma once

namespace spreadsheets
{
void installSpreadsheetHooks();
} // namespace spreadsheets
