// Dimension mode of a view.
#include "commands/CInsertDimModeCommand.h"

#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"

CInsertDimModeCommand::CInsertDimModeCommand()
    : m_details(eElementChangeSource::ecsDimInsertMode, ItemIdentifier(), -1, -1)
{
    m_details.action = ActionDetails::Updated;
}

void CInsertDimModeCommand::setOwner(const ItemIdentifier& owner)
{
    m_ownerIdentifier = std::make_unique<ItemIdentifier>(owner);
    m_owner.set(owner);
}

ActionDetails* CInsertDimModeCommand::exchange(IModel* model, bool executing)
{
    m_details.drawingKey = m_view;
    if (m_ownerIdentifier)
    {
        m_details.ownerIdentifier = *m_ownerIdentifier;
        m_details.setItemIdentifier(m_ownerIdentifier.get());
    }
    CDimensionDrawingMixinCollection* drawings = m_owner.resolve(model);
    if (!drawings)
        return &m_details;
    const int previousKey = drawings->getIdAt(m_view);
    const bool previousFlag = drawings->getFlagAt(m_view) != 0;
    if (executing)
    {
        if (CDimensionDrawing* drawing = drawings->getById(m_activeDrawingKey))
            drawing->setViewNumber(m_view);
    }
    drawings->setIdAt(m_view, m_activeDrawingKey);
    drawings->setFlagAt(m_view, m_viewFlag ? 1 : 0);
    m_activeDrawingKey = previousKey;
    m_viewFlag = previousFlag;
    return &m_details;
}
