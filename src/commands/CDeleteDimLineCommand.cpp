// Dimension line deletion.
#include "commands/CDeleteDimLineCommand.h"

#include "commands/IController.h"
#include "commands/RemovedChildren.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CDimensionLine.h"
#include "model/IModel.h"

namespace
{
ItemIdentifier levelOwnerIdentifier()
{
    ItemIdentifier identifier;
    IModel* model = getController()->getModel();
    if (IEntity* owner = model ? getLevelDimensionDrawingOwner(*model) : nullptr)
        owner->makeIdentifier(&identifier);
    return identifier;
}

CDimensionDrawing* findDrawing(IModel* model, const ItemIdentifier& owner, int drawingKey)
{
    CDimensionDrawingMixinCollection* drawings =
        model ? getDimensionDrawingCollection(*model, owner) : nullptr;
    return drawings ? drawings->getById(drawingKey) : nullptr;
}
} // namespace

CDeleteDimLineCommand::CDeleteDimLineCommand(const ItemIdentifier& owner, int drawingKey, int lineKey)
    : m_details(eElementChangeSource::ecsDimLine, owner, drawingKey, lineKey), m_ownerIdentifier(owner),
      m_drawingKey(drawingKey)
{
    m_details.action = ActionDetails::Removed;
}

CDeleteDimLineCommand::CDeleteDimLineCommand(int drawingKey, int lineKey)
    : CDeleteDimLineCommand(levelOwnerIdentifier(), drawingKey, lineKey)
{
}

CDeleteDimLineCommand::~CDeleteDimLineCommand() = default;

CDimensionLine* CDeleteDimLineCommand::getLine(IModel* model) const
{
    if (!model)
        model = getController()->getModel();
    CDimensionDrawing* drawing = findDrawing(model, m_ownerIdentifier, m_drawingKey);
    return drawing ? drawing->getById(m_details.lineKey) : nullptr;
}

ActionDetails* CDeleteDimLineCommand::execute(IModel* model)
{
    m_details.undone = false;
    bool found = false;
    if (CDimensionDrawing* drawing = findDrawing(model, m_ownerIdentifier, m_drawingKey))
    {
        // The row stays until the drawing's next save deletes it.
        if (auto removed = removedchildren::takeOut<CDimensionLine>(*drawing, m_details.lineKey))
        {
            m_removedLine = std::move(removed);
            found = true;
        }
    }
    setMissed(!found);
    return &m_details;
}

ActionDetails* CDeleteDimLineCommand::undo(IModel* model)
{
    m_details.undone = true;
    CDimensionDrawing* drawing = findDrawing(model, m_ownerIdentifier, m_drawingKey);
    if (drawing && m_removedLine && removedchildren::putBack(*drawing, m_details.lineKey, *m_removedLine))
        m_removedLine.reset();
    return &m_details;
}
