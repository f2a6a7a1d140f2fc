// Dimension drawing deletion.
#include "commands/CDeleteDimDrawingCommand.h"

#include "commands/RemovedChildren.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"

CDeleteDimDrawingCommand::CDeleteDimDrawingCommand(const ItemIdentifier& owner, int drawingKey)
    : m_details(eElementChangeSource::ecsDimDrawing, owner, drawingKey), m_ownerIdentifier(owner)
{
    m_details.action = ActionDetails::Removed;
}

CDeleteDimDrawingCommand::~CDeleteDimDrawingCommand() = default;

ActionDetails* CDeleteDimDrawingCommand::execute(IModel* model)
{
    m_details.undone = false;
    bool found = false;
    if (CDimensionDrawingMixinCollection* drawings = getDimensionDrawingCollection(*model, m_ownerIdentifier))
    {
        // The rows stay until the next save, which deletes the drawing with its lines.
        if (auto removed = removedchildren::takeOut<CDimensionDrawing>(*drawings, m_details.drawingKey))
        {
            m_removedDrawing = std::move(removed);
            found = true;
        }
    }
    setMissed(!found);
    return &m_details;
}

ActionDetails* CDeleteDimDrawingCommand::undo(IModel* model)
{
    m_details.undone = true;
    CDimensionDrawingMixinCollection* drawings = getDimensionDrawingCollection(*model, m_ownerIdentifier);
    if (drawings && m_removedDrawing &&
        removedchildren::putBack(*drawings, m_details.drawingKey, *m_removedDrawing))
        m_removedDrawing.reset();
    return &m_details;
}
