// Current attribute command.
#include "commands/CChangeCurrentAttribute.h"

#include "model/CHoleMixinCollection.h"
#include "model/IModel.h"

CChangeCurrentAttribute::CChangeCurrentAttribute(const AttributeIdentifier& attribute)
    : m_attributeIdentifier(attribute)
{
}

ActionDetails* CChangeCurrentAttribute::swap(IModel* model, bool undone)
{
    m_details = std::make_unique<AttributeActionDetails>(ActionDetails::CurrentChanged,
                                                         &m_attributeIdentifier, undone);

    const FaceIdentifier face = FaceIdentifier::fromFacePart(m_attributeIdentifier);
    auto* holes = dynamic_cast<CHoleMixinCollection*>(model->getEntityFromId(&face));
    if (!holes)
        return m_details.get();
    EntityCollection<IHole>& collection = holes->getCollection();
    IHole* previous = collection.getCurrent(nullptr);

    const size_t keyIndex =
        static_cast<size_t>(m_attributeIdentifier.itemLevelCount + m_attributeIdentifier.faceLevelCount);
    const int key = keyIndex < m_attributeIdentifier.path.size() ? m_attributeIdentifier.path[keyIndex] : -1;
    // A hole that no longer exists is not selected; the face keeps its current hole.
    if (!collection.getById(key))
        return m_details.get();
    collection.setCurrentId(key);

    // Remember the hole that was current before; without one the next run selects this hole again.
    if (previous)
        previous->makeIdentifier(&m_attributeIdentifier);
    return m_details.get();
}
