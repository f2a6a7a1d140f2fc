// Delete object command.
#include "commands/CDeleteObjectCommand.h"

#include "commands/IController.h"
#include "commands/ObjectCommandSupport.h"
#include "commands/ObjectGeometry.h"
#include "dataaccess/IEntity.h"
#include "model/IModel.h"

using namespace objectcommands;

CDeleteObjectCommand::CDeleteObjectCommand(const ItemIdentifier& identifier)
    : m_identifier(identifier), m_kind(identifier.itemKind)
{
    IModel* model = getController()->getModel();
    const IEntity* element = model ? model->getEntityFromId(&m_identifier) : nullptr;
    if (element)
    {
        m_backup = cloneAs(element, element->getItemKind(), true, true);
        m_name = objectgeometry::getName(element);
    }
}

CDeleteObjectCommand::~CDeleteObjectCommand()
{
    if (!m_backupInModel)
        delete m_backup;
}

ActionDetails* CDeleteObjectCommand::execute(IModel* model)
{
    setMissed(false);
    IEntity* element = model->getEntityFromId(&m_identifier);
    IEntity* parent = resolveParent(model, m_identifier);
    if (!element || !parent)
    {
        m_removed = false;
        setMissed(true);
        return nullptr;
    }
    if (m_backupInModel && element != m_backup)
    {
        // The backup that the last undo put back left the model with an earlier step's undo, and a
        // redo of that step made the element anew under the same key: the backup is no longer this
        // command's, and the element as it is now is what an undo must bring back.
        m_backup = cloneAs(element, element->getItemKind(), true, true);
        m_backupInModel = false;
    }
    m_removed = removeFromParent(model, m_identifier, m_backup);
    if (!m_removed)
    {
        setMissed(true);
        return nullptr;
    }
    if (element == m_backup)
    {
        m_backupInModel = false;
        // A stored backup now waits in the removed map, where a save would free it. The map gets a
        // copy that names the same records instead; the command keeps the backup for its next undo.
        const int key = ownKey(m_identifier);
        if (IEntity* kept = takeRemoved(parent, m_kind, key))
        {
            IEntity* rows = cloneAs(kept, m_kind, true, true);
            if (rows && addToParent(parent, m_kind, rows, key) >= 0)
                removeFromParent(model, m_identifier);
            else
                delete rows;
        }
    }
    model->setCurrentEntity(nullptr);
    m_details = std::make_unique<ActionDetails>(ActionDetails::Removed, &m_identifier, false);
    return m_details.get();
}

ActionDetails* CDeleteObjectCommand::undo(IModel* model)
{
    IEntity* parent = resolveParent(model, m_identifier);
    const int key = ownKey(m_identifier);
    if (!m_removed)
        return nullptr;
    m_removed = false;
    if (parent && m_backup && !m_backupInModel)
    {
        // The element taken out by the execute is never put back; its records are written again
        // from the backup, which carries the same ids.
        IEntity* removed = takeRemoved(parent, m_kind, key);
        if (removed != m_backup)
            delete removed;
        if (addToParent(parent, m_kind, m_backup, key) >= 0)
        {
            m_backupInModel = true;
            ItemIdentifier restored;
            if (m_backup->makeIdentifier(&restored))
                m_identifier = restored;
            model->setCurrentItem(m_identifier);
        }
    }
    m_details = std::make_unique<ActionDetails>(ActionDetails::Removed, &m_identifier, true);
    return m_details.get();
}

std::string CDeleteObjectCommand::describe() const
{
    return stepName("Delete", m_kind, m_name);
}

ICommand* createDeleteObjectCommand(const ItemIdentifier& identifier)
{
    return new CDeleteObjectCommand(identifier);
}
