// Spreadsheet start-up hooks.
#include "spreadsheets/SpreadsheetSetup.h"

#include "commands/CApplyFilterCommand.h"
#include "model/CModel.h"
#include "spreadsheets/SHFilter.h"

#include <memory>

namespace spreadsheets
{
void installSpreadsheetHooks()
{
    CModel::setFilterFactory([] { return std::make_shared<SHFilter>(); });
    CApplyFilterCommand::installColumnExchange([](SHFilter& filter, int column, const QStringList& values)
                                               { return filter.exchangeColumn(column, values); });
}
} // namespace spreadsheets
