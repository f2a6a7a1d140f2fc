// Hole command steps.
#include "commands/HoleCommandSupport.h"

#include "dataaccess/AttributeIdentifier.h"
#include "model/CHole.h"
#include "model/CHoleMixinCollection.h"
#include "model/IModel.h"

namespace holesupport
{
CHoleMixinCollection* holesOf(IModel* model, const ItemIdentifier& identifier)
{
    if (!model)
        return nullptr;
    const FaceIdentifier face = FaceIdentifier::fromFacePart(identifier);
    if (!isFaceKind(face.faceKind))
        return nullptr;
    return dynamic_cast<CHoleMixinCollection*>(model->getEntityFromId(&face));
}

int holeKeyOf(const AttributeIdentifier& identifier)
{
    const size_t index = static_cast<size_t>(identifier.itemLevelCount + identifier.faceLevelCount);
    return index < identifier.path.size() ? identifier.path[index] : -1;
}

CHole* holeOf(IModel* model, const AttributeIdentifier& identifier)
{
    CHoleMixinCollection* holes = holesOf(model, identifier);
    return holes ? holes->getById(holeKeyOf(identifier)) : nullptr;
}

CHole* copyOf(const CHole& hole)
{
    return dynamic_cast<CHole*>(hole.clone(true, false));
}

void removeHole(CHoleMixinCollection& holes, int key)
{
    CHole* hole = holes.getById(key);
    if (!hole)
        return;
    holes.remove(key);
    if (holes.getCollection().getRemoved(key) != hole)
        delete hole;
}

void assignValues(CHole& target, const CHole& source)
{
    target.setRound(source.isRound());
    target.setName(source.getName());
    target.setDiameter(source.getDiameter());
    target.setDepth(source.getDepth());
    target.setSize(source.getSize());
    target.setPosition(source.getPosition());
    target.setAuxiliaryId(source.getAuxiliaryId());
    target.setUnits(source.getUnits());
    target.setRotationAngle(source.getRotationAngle());
    target.setAlternativeShape(source.isAlternativeShape());
    target.setAuxiliaryIndex(source.getAuxiliaryIndex());
    target.setNotes(source.getNotes());
    target.setSceneFlag(source.getSceneFlag());
    target.setSceneValue(source.getSceneValue());
}
} // namespace holesupport
