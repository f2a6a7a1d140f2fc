// Dimension drawing rename.
#include "commands/CUpdateDimDrawingCommand.h"

#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"

CUpdateDimDrawingCommand::CUpdateDimDrawingCommand()
{
    m_details.action = ActionDetails::Updated;
    m_details.source = kindValue(eElementChangeSource::ecsDimDrawing);
}

ActionDetails* CUpdateDimDrawingCommand::exchange(IModel* model)
{
    CDimensionDrawingMixinCollection* drawings = m_owner.resolve(model);
    CDimensionDrawing* drawing = drawings ? drawings->getById(m_drawingKey) : nullptr;
    if (drawing)
    {
        const std::string previous = drawing->getName();
        drawing->setName(m_name);
        m_name = previous;
    }
    return &m_details;
}
