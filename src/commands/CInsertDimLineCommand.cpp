// Dimension line insertion.
#include "commands/CInsertDimLineCommand.h"

#include "commands/RemovedChildren.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CDimensionLine.h"

CInsertDimLineCommand::CInsertDimLineCommand()
    : m_details(eElementChangeSource::ecsDimLine, ItemIdentifier(), -1, -1)
{
    m_details.action = ActionDetails::Inserted;
}

CInsertDimLineCommand::~CInsertDimLineCommand() = default;

void CInsertDimLineCommand::setLine(CDimensionLine* line)
{
    m_line.reset(line);
}

ActionDetails* CInsertDimLineCommand::execute(IModel* model)
{
    m_details.undone = false;
    m_details.drawingKey = m_drawingKey;
    CDimensionDrawingMixinCollection* drawings = m_owner.resolve(model);
    m_details.ownerIdentifier = m_owner.get();
    CDimensionDrawing* drawing = drawings ? drawings->getById(m_drawingKey) : nullptr;
    setMissed(!drawing || !m_line);
    if (!drawing || !m_line)
        return &m_details;
    if (m_details.lineKey < 0)
    {
        // The first run: the line goes in under the next free key and stays the collection's.
        m_details.lineKey = drawing->add(m_line.release(), -1);
    }
    else if (removedchildren::putBack(*drawing, m_details.lineKey, *m_line))
        m_line.reset();
    else
        setMissed(true);
    return &m_details;
}

ActionDetails* CInsertDimLineCommand::undo(IModel* model)
{
    m_details.undone = true;
    CDimensionDrawingMixinCollection* drawings = m_owner.resolve(model);
    CDimensionDrawing* drawing = drawings ? drawings->getById(m_drawingKey) : nullptr;
    if (drawing && m_details.lineKey >= 0)
    {
        if (auto removed = removedchildren::takeOut<CDimensionLine>(*drawing, m_details.lineKey))
            m_line = std::move(removed);
    }
    return &m_details;
}
