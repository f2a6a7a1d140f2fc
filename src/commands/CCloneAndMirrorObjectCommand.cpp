// Clone-and-mirror command.
#include "commands/CCloneAndMirrorObjectCommand.h"

#include "commands/ObjectCommandSupport.h"
#include "commands/ObjectGeometry.h"
#include "dataaccess/IEntity.h"
#include "model/IModel.h"

using namespace objectcommands;

namespace
{
constexpr int kMirrorAxis = 1;
}

CCloneAndMirrorObjectCommand::CCloneAndMirrorObjectCommand(const ItemIdentifier& source)
    : m_targetId(withOwnKey(source, -1)), m_sourceId(source)
{
}

ActionDetails* CCloneAndMirrorObjectCommand::execute(IModel* model)
{
    setMissed(false);
    const IEntity* source = model->getEntityFromId(&m_sourceId);
    IEntity* parent = resolveParent(model, m_sourceId);
    if (!source || !parent || (m_key >= 0 && model->getEntityFromId(&m_targetId)))
    {
        setMissed(true);
        return nullptr;
    }
    const ItemKind kind = source->getItemKind();
    m_sourceName = objectgeometry::getName(source);
    IEntity* copy = cloneAs(source, kind, true, false);
    if (!copy)
    {
        setMissed(true);
        return nullptr;
    }
    // The copy still names the source's parent, so it mirrors inside the same extent.
    objectgeometry::mirror(copy, kMirrorAxis);
    if (kind == ItemKind::Assembly)
    {
        // An assembly's mirror image stands against its side, not on the assembly itself.
        double location[3], dimensions[3];
        objectgeometry::getLocation(copy, location);
        objectgeometry::getDimensions(copy, dimensions);
        location[kMirrorAxis] += dimensions[kMirrorAxis];
        objectgeometry::moveTo(copy, location);
    }
    const int key = addToParent(parent, kind, copy, m_key);
    if (key < 0)
    {
        delete copy;
        setMissed(true);
        return nullptr;
    }
    m_key = key;
    ItemIdentifier target;
    if (copy->makeIdentifier(&target))
        m_targetId = target;
    assignUniqueName(model, m_targetId, std::string());
    model->setCurrentItem(m_targetId);
    m_details = std::make_unique<ActionDetails>(ActionDetails::Cloned, &m_targetId, false);
    return m_details.get();
}

ActionDetails* CCloneAndMirrorObjectCommand::undo(IModel* model)
{
    removeFromParent(model, m_targetId);
    model->setCurrentItem(m_sourceId);
    m_details = std::make_unique<ActionDetails>(ActionDetails::Cloned, &m_targetId, true);
    return m_details.get();
}

std::string CCloneAndMirrorObjectCommand::describe() const
{
    return stepName("Clone and Mirror", m_sourceId.itemKind, m_sourceName);
}

ICommand* createCloneAndMirrorObjectCommand(const ItemIdentifier& source)
{
    return new CCloneAndMirrorObjectCommand(source);
}
