// Dimension lines of an element.
#include "commands/DimensionLineCleanup.h"

#include "commands/CDeleteDimLineCommand.h"
#include "commands/CNestedCommands.h"
#include "dataaccess/AttributeIdentifier.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CDimensionLine.h"
#include "model/IItemDelegate.h"
#include "model/IModel.h"

#include <algorithm>
#include <memory>

namespace
{
bool sameReference(const ItemIdentifier& first, const ItemIdentifier& second)
{
    if (first.getIdentifierClass() != second.getIdentifierClass() || first.path != second.path ||
        first.itemKind != second.itemKind)
        return false;
    const auto* firstFace = dynamic_cast<const FaceIdentifier*>(&first);
    const auto* secondFace = dynamic_cast<const FaceIdentifier*>(&second);
    if (firstFace && secondFace && firstFace->faceKind != secondFace->faceKind)
        return false;
    const auto* firstAttribute = dynamic_cast<const AttributeIdentifier*>(&first);
    const auto* secondAttribute = dynamic_cast<const AttributeIdentifier*>(&second);
    return !firstAttribute || !secondAttribute ||
           firstAttribute->attributeKind == secondAttribute->attributeKind;
}

bool refersTo(const CDimensionLine& line, const ItemIdentifier& element)
{
    int point = 0;
    std::unique_ptr<ItemIdentifier> first = line.getFirstReference(point);
    if (first && sameReference(*first, element))
        return true;
    std::unique_ptr<ItemIdentifier> second = line.getSecondReference(point);
    return second && sameReference(*second, element);
}

class LineCollector : public IItemDelegate
{
  public:
    explicit LineCollector(const ItemIdentifier& element) : m_element(element) {}

    bool visit(IEntity* entity) override
    {
        auto* drawing = dynamic_cast<CDimensionDrawing*>(entity);
        if (!drawing)
            return true;
        for (const auto& entry : drawing->CDimensionLineMixinCollection::getCollection().items())
        {
            auto* line = dynamic_cast<CDimensionLine*>(entry.second);
            if (line && refersTo(*line, m_element) &&
                std::find(lines.begin(), lines.end(), line) == lines.end())
                lines.push_back(line);
        }
        return true;
    }

    std::vector<CDimensionLine*> lines;

  private:
    const ItemIdentifier& m_element;
};

std::unique_ptr<ItemIdentifier> identifierOf(const IEntity& element)
{
    std::unique_ptr<ItemIdentifier> identifier;
    switch (element.getItemKind())
    {
    case ItemKind::Edge:
    case ItemKind::Surface:
        identifier = std::make_unique<FaceIdentifier>();
        break;
    case ItemKind::HoleInEdge:
    case ItemKind::HoleInSurface:
        identifier = std::make_unique<AttributeIdentifier>();
        break;
    default:
        identifier = std::make_unique<ItemIdentifier>();
    }
    if (!element.makeIdentifier(identifier.get()))
        return nullptr;
    return identifier;
}

void collectDeleted(const CNestedCommands& commands, IModel& model, std::vector<CDimensionLine*>& lines)
{
    for (ICommand* child : commands.getCommands())
    {
        if (auto* nested = dynamic_cast<CNestedCommands*>(child))
            collectDeleted(*nested, model, lines);
        else if (auto* deletion = dynamic_cast<CDeleteDimLineCommand*>(child))
            if (CDimensionLine* line = deletion->getLine(&model))
                lines.push_back(line);
    }
}
} // namespace

namespace dimensionlines
{
std::vector<CDimensionLine*> linesOf(IModel& model, const IEntity& element)
{
    std::unique_ptr<ItemIdentifier> identifier = identifierOf(element);
    if (!identifier)
        return {};
    LineCollector collector(*identifier);
    model.traverseProject(&collector);
    return collector.lines;
}

void appendDeletionsOf(IModel& model, const IEntity& element, CNestedCommands& commands)
{
    std::vector<CDimensionLine*> already;
    collectDeleted(commands, model, already);
    for (CDimensionLine* line : linesOf(model, element))
    {
        if (std::find(already.begin(), already.end(), line) != already.end())
            continue;
        already.push_back(line);
        auto* drawing = dynamic_cast<CDimensionDrawing*>(line->getParent());
        IEntity* owner = drawing ? drawing->getParent() : nullptr;
        ItemIdentifier ownerIdentifier;
        if (!owner || !owner->makeIdentifier(&ownerIdentifier))
            continue;
        commands.addCommand(new CDeleteDimLineCommand(ownerIdentifier, drawing->getCollectionKey(),
                                                      line->getCollectionKey()));
    }
}
} // namespace dimensionlines
