// Dimension line update.
#include "commands/CUpdateDimLineCommand.h"

#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CDimensionLine.h"

#include <utility>

CUpdateDimLineCommand::CUpdateDimLineCommand()
    : m_details(eElementChangeSource::ecsDimLine, ItemIdentifier(), -1, -1)
{
    m_details.action = ActionDetails::Updated;
}

ActionDetails* CUpdateDimLineCommand::exchange(IModel* model)
{
    m_details.drawingKey = m_drawingKey;
    m_details.lineKey = m_lineKey;
    CDimensionDrawingMixinCollection* drawings = m_owner.resolve(model);
    m_details.ownerIdentifier = m_owner.get();
    CDimensionDrawing* drawing = drawings ? drawings->getById(m_drawingKey) : nullptr;
    CDimensionLine* line = drawing ? drawing->getById(m_lineKey) : nullptr;
    setMissed(!line);
    if (!line)
        return &m_details;
    const double offset = line->getOffset();
    const int placement = line->getOrientation();
    line->setOffset(m_offset);
    line->setOrientation(m_placement);
    m_offset = offset;
    m_placement = placement;
    return &m_details;
}
