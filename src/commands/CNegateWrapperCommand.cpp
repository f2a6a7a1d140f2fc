// The negate wrapper.
#include "commands/CNegateWrapperCommand.h"

CNegateWrapperCommand::CNegateWrapperCommand(ICommand* wrapped, bool ownsWrapped)
    : m_wrapped(wrapped), m_ownsWrapped(ownsWrapped)
{
}

CNegateWrapperCommand::~CNegateWrapperCommand()
{
    if (m_ownsWrapped)
        delete m_wrapped;
}

ActionDetails* CNegateWrapperCommand::execute(IModel* model)
{
    return m_wrapped->undo(model);
}

ActionDetails* CNegateWrapperCommand::undo(IModel* model)
{
    return m_wrapped->execute(model);
}

eElementChangeSource CNegateWrapperCommand::getChangeSource()
{
    return m_wrapped->getChangeSource();
}
