// Dimension drawing insertion.
#include "commands/CInsertDimDrawingCommand.h"

#include "commands/RemovedChildren.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"

CInsertDimDrawingCommand::CInsertDimDrawingCommand()
    : m_drawing(std::make_unique<CDimensionDrawing>()),
      m_details(eElementChangeSource::ecsDimDrawing, ItemIdentifier(), -1)
{
    m_details.action = ActionDetails::Inserted;
}

CInsertDimDrawingCommand::~CInsertDimDrawingCommand() = default;

ActionDetails* CInsertDimDrawingCommand::execute(IModel* model)
{
    m_details.undone = false;
    CDimensionDrawingMixinCollection* drawings = m_owner.resolve(model);
    setMissed(!drawings);
    if (!drawings)
        return &m_details;
    int key = -1;
    if (m_drawing)
        key = drawings->add(m_drawing.release(), m_drawingKey < 0 ? -1 : m_drawingKey);
    else if (m_removed && removedchildren::putBack(*drawings, m_drawingKey, *m_removed))
        key = m_drawingKey;
    if (key < 0)
    {
        setMissed(true);
        return &m_details;
    }
    m_removed.reset();
    m_drawingKey = key;
    m_details.ownerIdentifier = m_owner.get();
    m_details.drawingKey = key;
    drawings->setCurrentId(-1);
    return &m_details;
}

ActionDetails* CInsertDimDrawingCommand::undo(IModel* model)
{
    m_details.undone = true;
    m_drawingKey = m_details.drawingKey;
    CDimensionDrawingMixinCollection* drawings = m_owner.resolve(model);
    if (drawings && m_drawingKey >= 0)
    {
        if (auto removed = removedchildren::takeOut<CDimensionDrawing>(*drawings, m_drawingKey))
            m_removed = std::move(removed);
    }
    return &m_details;
}
