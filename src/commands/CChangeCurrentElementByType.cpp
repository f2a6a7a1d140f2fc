// Current element by item kind.
#include "commands/CChangeCurrentElementByType.h"

#include "commands/CChangeCurrentElement.h"
#include "dataaccess/IEntity.h"
#include "model/IModel.h"

ActionDetails* CChangeCurrentElementByType::execute(IModel* model)
{
    if (!m_inner)
    {
        IEntity* entity = model->getCurrentEntity();
        while (entity && entity->getItemKind() != m_kind)
            entity = entity->getParent();
        ItemIdentifier identifier;
        if (entity && entity->makeIdentifier(&identifier))
            m_inner.reset(createChangeCurrentElementCommand(identifier, false));
    }
    return m_inner ? m_inner->execute(model) : nullptr;
}

ActionDetails* CChangeCurrentElementByType::undo(IModel* model)
{
    return m_inner ? m_inner->undo(model) : nullptr;
}

eElementChangeSource CChangeCurrentElementByType::getChangeSource()
{
    return m_inner ? m_inner->getChangeSource() : changeSourceOf(m_kind);
}

ICommand* createChangeCurrentElementByTypeCommand(ItemKind kind)
{
    return new CChangeCurrentElementByType(kind);
}
