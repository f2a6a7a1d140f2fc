// Row filter command.
#include "commands/CApplyFilterCommand.h"

#include "model/IModel.h"
#include "platform/MissingHooks.h"

namespace
{
CApplyFilterCommand::ColumnExchange& columnExchange()
{
    static CApplyFilterCommand::ColumnExchange installed;
    return installed;
}
} // namespace

void CApplyFilterCommand::installColumnExchange(ColumnExchange exchange)
{
    columnExchange() = std::move(exchange);
}

CApplyFilterCommand::CApplyFilterCommand(int column, const QStringList& values, int spreadsheetId)
    : m_column(column), m_values(values), m_spreadsheetId(spreadsheetId)
{
}

ActionDetails* CApplyFilterCommand::exchange(IModel* model, bool undone)
{
    m_details = std::make_unique<ActionDetails>(ActionDetails::Updated, nullptr, undone);
    SHFilter* filter = model->getFilter(m_spreadsheetId);
    if (filter && !columnExchange())
        platform::reportMissingHook("The spreadsheet filter exchange", "the row filter stays unchanged");
    if (filter && columnExchange())
        m_values = columnExchange()(*filter, m_column, m_values);
    return m_details.get();
}
