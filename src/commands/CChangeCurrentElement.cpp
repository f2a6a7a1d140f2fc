// Current element command.
#include "commands/CChangeCurrentElement.h"

#include "model/IModel.h"

CChangeCurrentElement::CChangeCurrentElement(const ItemIdentifier& target, bool multipleSelection)
    : m_target(target), m_multipleSelection(multipleSelection)
{
}

ActionDetails* CChangeCurrentElement::makeRecord(const ItemIdentifier& identifier)
{
    m_details = std::make_unique<ActionDetails>(ActionDetails::CurrentChanged, &identifier, m_undone);
    m_details->multipleSelection = m_multipleSelection;
    return m_details.get();
}

ActionDetails* CChangeCurrentElement::execute(IModel* model)
{
    m_undone = false;
    if (model->getCurrentEntity())
        m_previous = model->getCurrentIdentifier();
    model->setCurrentItem(m_target);
    return makeRecord(m_target);
}

ActionDetails* CChangeCurrentElement::undo(IModel* model)
{
    m_undone = true;
    if (m_previous.path.empty())
        return nullptr;
    model->setCurrentItem(m_previous);
    return makeRecord(m_previous);
}

eElementChangeSource CChangeCurrentElement::getChangeSource()
{
    if (!m_undone)
        return changeSourceOf(m_target.itemKind);
    return m_previous.path.empty() ? eElementChangeSource::ecsNone : changeSourceOf(m_previous.itemKind);
}

ICommand* createChangeCurrentElementCommand(const ItemIdentifier& target, bool multipleSelection)
{
    return new CChangeCurrentElement(target, multipleSelection);
}
