// The composite command and its per-child announcements.
#include "commands/CNestedCommands.h"

#include "commands/CDeleteObjectCommand.h"
#include "commands/IController.h"

#include <set>

#include <typeinfo>

CNestedCommands::CNestedCommands(bool ownsChildren) : m_ownsChildren(ownsChildren) {}

CNestedCommands* CNestedCommands::exactly(ICommand* command)
{
    return command && typeid(*command) == typeid(CNestedCommands) ? static_cast<CNestedCommands*>(command)
                                                                  : nullptr;
}

CNestedCommands::~CNestedCommands()
{
    if (m_ownsChildren)
        for (ICommand* child : m_children)
            delete child;
}

void CNestedCommands::addCommand(ICommand* command)
{
    if (command)
        m_children.push_back(command);
}

bool CNestedCommands::hasNotifyingChild() const
{
    for (ICommand* child : m_children)
        if (child->isNotifying())
            return true;
    return false;
}

ActionDetails* CNestedCommands::execute(IModel* model)
{
    m_undone = false;
    m_results.clear();
    ActionDetails* record = nullptr;
    const size_t count = m_children.size();
    for (size_t i = 0; i < count; ++i)
    {
        ICommand* child = m_children[i];
        CNestedCommands* nested = exactly(child);
        if (nested)
            nested->setNotifyPerChild(m_notifyPerChild);
        record = child->execute(model);
        const eElementChangeSource source = child->getChangeSource();
        if (nested)
            m_results.insert(m_results.end(), nested->m_results.begin(), nested->m_results.end());
        else
            m_results.emplace_back(source, record);
        if (m_notifyPerChild && i + 1 < count)
            getController()->notifyModelChanged(source, record);
    }
    return record;
}

bool CNestedCommands::deletesSiblings() const
{
    if (m_children.size() < 2)
        return false;
    std::set<ItemIdentifier> seen;
    ItemIdentifier parent;
    ItemKind kind = ItemKind::None;
    for (ICommand* child : m_children)
    {
        auto* deletion = dynamic_cast<CDeleteObjectCommand*>(child);
        if (!deletion || !seen.insert(deletion->getIdentifier()).second)
            return false;
        ItemIdentifier own = deletion->getIdentifier();
        own.moveToParent();
        if (child == m_children.front())
        {
            parent = own;
            kind = deletion->getIdentifier().itemKind;
        }
        else if (!(own == parent) || deletion->getIdentifier().itemKind != kind)
            return false;
    }
    return true;
}

ActionDetails* CNestedCommands::undo(IModel* model)
{
    m_undone = true;
    IController* controller = getController();
    if (deletesSiblings())
    {
        // Elements deleted side by side come back in their own order, so that whatever lists them
        // lists them as before; none of them depends on another.
        ActionDetails* record = nullptr;
        for (size_t i = 0; i < m_children.size(); ++i)
        {
            ICommand* child = m_children[i];
            if (i + 1 == m_children.size())
            {
                controller->setExecutionBlocked(false);
                return child->undo(model);
            }
            record = child->undo(model);
            controller->setExecutionBlocked(true);
            if (m_notifyPerChild)
                controller->notifyModelChanged(child->getChangeSource(), record);
        }
        return record;
    }
    for (size_t i = m_children.size(); i-- > 1;)
    {
        ICommand* child = m_children[i];
        if (CNestedCommands* nested = exactly(child))
            nested->setNotifyPerChild(m_notifyPerChild);
        ActionDetails* record = child->undo(model);
        // Receivers of the announcements below must not run commands while earlier children are
        // still applied.
        controller->setExecutionBlocked(true);
        if (m_notifyPerChild)
            controller->notifyModelChanged(child->getChangeSource(), record);
    }
    if (m_children.empty())
        return nullptr;
    ICommand* first = m_children.front();
    if (CNestedCommands* nested = exactly(first))
        nested->setNotifyPerChild(m_notifyPerChild);
    controller->setExecutionBlocked(false);
    return first->undo(model);
}

eElementChangeSource CNestedCommands::getChangeSource()
{
    if (m_children.empty())
        return eElementChangeSource::ecsNone;
    return m_undone ? m_children.front()->getChangeSource() : m_children.back()->getChangeSource();
}

bool CNestedCommands::changesDesign() const
{
    for (const ICommand* child : m_children)
        if (child->changesDesign())
            return true;
    return false;
}
