// Clone object command.
#include "commands/CCloneObjectCommand.h"

#include "commands/ObjectCommandSupport.h"
#include "commands/ObjectGeometry.h"
#include "dataaccess/IEntity.h"
#include "model/IModel.h"

using namespace objectcommands;

CCloneObjectCommand::CCloneObjectCommand(const ItemIdentifier& source)
    : m_targetId(withOwnKey(source, -1)), m_sourceId(source)
{
}

void CCloneObjectCommand::setDirection(const double* direction)
{
    if (!direction)
        return;
    for (int i = 0; i < 3; ++i)
        m_direction[i] = direction[i];
}

ActionDetails* CCloneObjectCommand::execute(IModel* model)
{
    setMissed(false);
    const IEntity* source = model->getEntityFromId(&m_sourceId);
    IEntity* parent = resolveParent(model, m_sourceId);
    // A redo's key held by another element would lose that element.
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

    double location[3];
    objectgeometry::getLocation(copy, location);
    for (int i = 0; i < 3; ++i)
        location[i] += m_distance * m_direction[i];
    objectgeometry::moveTo(copy, location);

    if (m_number >= 0)
    {
        const std::string base = m_name.isEmpty() ? objectgeometry::getName(copy) : m_name.toStdString();
        objectgeometry::setName(copy, base + "(clone" + std::to_string(m_number) + ")");
    }
    if (!m_offsetGiven)
        copy->setCommonFlag(true);

    const int key = addToParent(parent, kind, copy, m_key);
    if (key < 0)
    {
        delete copy;
        setMissed(true);
        return nullptr;
    }
    m_key = key;
    if (!copy->makeIdentifier(&m_targetId))
        m_targetId = withOwnKey(m_sourceId, key);
    assignUniqueName(model, m_targetId, std::string());
    model->setCurrentItem(m_targetId);
    m_details = std::make_unique<ActionDetails>(ActionDetails::Cloned, &m_targetId, false);
    return m_details.get();
}

ActionDetails* CCloneObjectCommand::undo(IModel* model)
{
    removeFromParent(model, m_targetId);
    model->setCurrentItem(m_sourceId);
    m_details = std::make_unique<ActionDetails>(ActionDetails::Cloned, &m_targetId, true);
    return m_details.get();
}

std::string CCloneObjectCommand::describe() const
{
    return stepName("Clone", m_sourceId.itemKind, m_sourceName);
}

ICommand* createCloneObjectCommand(const ItemIdentifier& source, const double* direction, const QString& name,
                                   double distance, int number)
{
    auto* command = new CCloneObjectCommand(source);
    command->setOffsetGiven(direction != nullptr);
    if (direction)
    {
        command->setDirection(direction);
        command->setDistance(distance);
        command->setNumber(number);
        command->setName(name);
    }
    return command;
}
