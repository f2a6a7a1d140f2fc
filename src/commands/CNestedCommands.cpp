// The composite command and its per-child announcements.
#include "commands/CNestedCommands.h"

#include "commands/CDeleteObjectCommand.h"
#include "commands/IController.h"

#include <algorithm>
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
    setMissed(false);
    m_missedChild = nullptr;
    ActionDetails* record = nullptr;
    const size_t count = m_children.size();
    m_executedCount = 0;
    for (size_t i = 0; i < count; ++i)
    {
        ICommand* child = m_children[i];
        CNestedCommands* nested = exactly(child);
        if (nested)
            nested->setNotifyPerChild(m_notifyPerChild);
        record = child->execute(model);
        if (child->hasMissed())
        {
            // The rest would act on a state the step never had: stop here; undo takes back the
            // children that ran.
            setMissed(true);
            m_missedChild = nested && nested->m_missedChild ? nested->m_missedChild : child;
            if (nested)
                m_executedCount = i + 1;
            return nullptr;
        }
        m_executedCount = i + 1;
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

std::string CNestedCommands::describe() const
{
    if (m_missedChild)
        return m_missedChild->describe();
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
        if (std::string text = (*it)->describe(); !text.empty())
            return text;
    return std::string();
}

ActionDetails* CNestedCommands::undo(IModel* model)
{
    m_undone = true;
    IController* controller = getController();
    if (hasMissed())
    {
        // Only the children before the one that missed ran; they go back silently, newest first.
        const bool notify = m_notifyPerChild;
        for (size_t i = std::min(m_executedCount, m_children.size()); i-- > 0;)
        {
            if (CNestedCommands* nested = exactly(m_children[i]))
                nested->setNotifyPerChild(false);
            m_children[i]->undo(model);
        }
        m_notifyPerChild = notify;
        m_executedCount = 0;
        setMissed(false);
        return nullptr;
    }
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
