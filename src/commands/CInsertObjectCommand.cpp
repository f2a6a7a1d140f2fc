// Insert object command and its builders.
#include "commands/CInsertObjectCommand.h"

#include "commands/CChangeCurrentElement.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "commands/ObjectCommandSupport.h"
#include "commands/ObjectGeometry.h"
#include "dataaccess/IEntity.h"
#include "model/EditingLevel.h"
#include "model/IModel.h"

#include <optional>

using namespace objectcommands;

CInsertObjectCommand::CInsertObjectCommand(ItemKind kind, std::string name, const IEntity* source)
    : m_name(std::move(name)), m_kind(kind)
{
    if (source && isObjectKind(kind))
        m_prototype = cloneAs(source, kind, true, false);
}

CInsertObjectCommand::~CInsertObjectCommand()
{
    delete m_prototype;
}

ActionDetails* CInsertObjectCommand::execute(IModel* model)
{
    setMissed(false);
    IEntity* parent = currentParentFor(model, m_kind);
    // A redo goes back under the first run's container and key, or nowhere.
    if (!parent || (m_key >= 0 && (resolveParent(model, m_identifier) != parent ||
                                   model->getEntityFromId(&m_identifier))))
    {
        setMissed(true);
        return nullptr;
    }
    IEntity* entity = m_prototype ? cloneAs(m_prototype, m_kind, true, false) : createBlank(m_kind);
    if (!entity)
    {
        setMissed(true);
        return nullptr;
    }
    if (!m_prototype)
        fitBlankIntoParent(entity, parent);
    const int key = addToParent(parent, m_kind, entity, m_key);
    if (key < 0)
    {
        delete entity;
        setMissed(true);
        return nullptr;
    }
    ItemIdentifier identifier;
    if (!entity->makeIdentifier(&identifier))
        identifier = ItemIdentifier::makeOneLevel(key, m_kind);
    m_identifier = identifier;
    m_key = ownKey(m_identifier);
    entity->setDefaultName(m_key);
    // A copy of a stored item keeps the item's name unless another one was asked for.
    std::string proposal = m_name;
    if (proposal.empty() && m_prototype)
        proposal = objectgeometry::getName(m_prototype);
    m_name = assignUniqueName(model, m_identifier, proposal);
    model->setCurrentItem(m_identifier);
    m_details = std::make_unique<ActionDetails>(ActionDetails::Inserted, &m_identifier, false);
    return m_details.get();
}

ActionDetails* CInsertObjectCommand::undo(IModel* model)
{
    removeFromParent(model, m_identifier);
    model->setCurrentEntity(nullptr);
    m_details = std::make_unique<ActionDetails>(ActionDetails::Inserted, &m_identifier, true);
    return m_details.get();
}

std::string CInsertObjectCommand::describe() const
{
    return stepName("Insert", m_kind, m_name);
}

namespace
{
// The editing level whose container takes an item of the kind; none for assemblies and the items
// directly inside them, whose container is the current project or assembly.
std::optional<EditingLevel> insertLevelFor(ItemKind kind)
{
    const std::optional<EditingLevel> level = containerLevelOf(kind);
    if (level == EditingLevel::Project || level == EditingLevel::Assembly)
        return std::nullopt;
    return level;
}
} // namespace

ICommand* createCurrentElementCommand()
{
    return createChangeCurrentElementCommand(getController()->getModel()->getCurrentIdentifier(), false);
}

CNestedCommands* createInsertStandardCommands(ItemKind kind, const std::string& name, const IEntity* source)
{
    const std::optional<EditingLevel> level = insertLevelFor(kind);
    auto* composite = new CNestedCommands;
    if (level)
        composite->addCommand(createChangeLevelCommand(*level));
    else
        composite->addCommand(createCurrentElementCommand());
    composite->addCommand(new CInsertObjectCommand(kind, name, source));
    return composite;
}
