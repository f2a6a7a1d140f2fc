// The project's one selection, kept in line with the model after every controller operation.
#include "commands/ProjectSelection.h"

#include "commands/ActionDetails.h"
#include "commands/IController.h"
#include "model/ElementChangeSource.h"
#include "model/IModel.h"

namespace
{
ProjectSelection* theInstance = nullptr;

// The item part of an identifier (a face or hole identifier names its board first).
ItemIdentifier itemPart(const ItemIdentifier& identifier)
{
    ItemIdentifier item;
    item.path = identifier.path;
    if (identifier.itemLevelCount > 0 && static_cast<std::size_t>(identifier.itemLevelCount) < item.path.size())
        item.path.resize(static_cast<std::size_t>(identifier.itemLevelCount));
    item.itemLevelCount = static_cast<int>(item.path.size());
    item.itemKind = identifier.itemKind;
    return item;
}

IModel* currentModel()
{
    IController* controller = getController();
    return controller ? controller->getModel() : nullptr;
}
} // namespace

ProjectSelection::ProjectSelection()
{
    theInstance = this;
}

ProjectSelection::~ProjectSelection()
{
    if (theInstance == this)
        theInstance = nullptr;
}

ProjectSelection* ProjectSelection::instance()
{
    return theInstance;
}

ItemIdentifier ProjectSelection::current() const
{
    IModel* model = currentModel();
    return model ? itemPart(model->getCurrentIdentifier()) : ItemIdentifier();
}

bool ProjectSelection::exists(IModel* model, const ItemIdentifier& item) const
{
    return model && model->getProject() && !item.path.empty() && model->getEntityFromId(&item) != nullptr;
}

QList<ItemIdentifier> ProjectSelection::existing(IModel* model, const QList<ItemIdentifier>& items) const
{
    QList<ItemIdentifier> kept;
    for (const ItemIdentifier& item : items)
    {
        const ItemIdentifier plain = itemPart(item);
        if (exists(model, plain) && !kept.contains(plain))
            kept << plain;
    }
    return kept;
}

ItemIdentifier ProjectSelection::atLevel(const ItemIdentifier& item, EditingLevel level)
{
    if (isBoardLevel(level))
        return isBoardKind(item.itemKind) ? item : ItemIdentifier();
    ItemIdentifier walked = item;
    for (int steps = 0; steps < 4 && !walked.path.empty(); ++steps)
    {
        if (containerLevelOf(walked.itemKind) == level)
            return walked;
        const ItemKind before = walked.itemKind;
        walked.moveToParent();
        if (walked.itemKind == before || walked.itemKind == ItemKind::None)
            break;
    }
    return ItemIdentifier();
}

void ProjectSelection::setPicked(const QList<ItemIdentifier>& items)
{
    m_picked = existing(currentModel(), items);
    settle();
}

void ProjectSelection::settle()
{
    if (m_settling || m_operationRunning)
        return;
    m_settling = true;
    IModel* model = currentModel();
    if (!model || !model->getProject() || model != m_seenModel)
    {
        // Another model (or none): nothing of the last one stays picked.
        m_picked.clear();
        m_seenCurrent = ItemIdentifier();
        m_seenModel = model;
    }
    if (model && model->getProject())
    {
        const ItemIdentifier current = itemPart(model->getCurrentIdentifier());
        m_picked = existing(model, m_picked);
        const EditingLevel level = model->getLevel();
        // A new current item is what is picked, unless the picker already put it among the picked; a
        // current item taken away while it still exists leaves nothing picked.
        if (current != m_seenCurrent && exists(model, current) && !m_picked.contains(current))
            m_picked = {current};
        else if (current.path.empty() && exists(model, m_seenCurrent))
            m_picked.clear();
        if (level != m_seenLevel)
        {
            QList<ItemIdentifier> shown;
            for (const ItemIdentifier& item : m_picked)
                if (const ItemIdentifier mapped = atLevel(item, level);
                    !mapped.path.empty() && !shown.contains(mapped))
                    shown << mapped;
            // Nothing of the level picked: the current item's own at this level, when it has one.
            if (const ItemIdentifier own = atLevel(current, level); shown.isEmpty() && !own.path.empty())
                shown << own;
            m_picked = shown;
        }
        // The current item is one of the picked ones (or inside the one the level shows for it), or, with
        // nothing picked, an item that exists: a current item that is gone (its insert undone, it or its
        // container deleted) gives way to its nearest existing container, so that no panel shows a
        // removed item.
        ItemIdentifier wanted = current;
        if (!m_picked.isEmpty() && !m_picked.contains(current) && !m_picked.contains(atLevel(current, level)))
            wanted = m_picked.back();
        else if (m_picked.isEmpty() && (current.path.empty() ? !m_seenCurrent.path.empty() && !exists(model, m_seenCurrent)
                                                            : !exists(model, current)))
        {
            wanted = current.path.empty() ? m_seenCurrent : current;
            while (!wanted.path.empty() && !exists(model, wanted))
            {
                const ItemKind before = wanted.itemKind;
                wanted.moveToParent();
                if (wanted.itemKind == before || wanted.itemKind == ItemKind::None)
                    wanted = ItemIdentifier();
            }
        }
        m_seenCurrent = wanted;
        m_seenLevel = level;
        if (wanted != current)
        {
            if (wanted.path.empty())
                model->setCurrentEntity(nullptr);
            else
                model->setCurrentItem(wanted);
            // The panels, the level selector and the scene follow the current item made here.
            ActionDetails details(ActionDetails::CurrentChanged, wanted.path.empty() ? nullptr : &wanted);
            getController()->notifyModelChanged(wanted.path.empty() ? eElementChangeSource::ecsNone
                                                                    : changeSourceOf(wanted.itemKind),
                                                &details);
        }
    }
    m_settling = false;
    emit changed();
}
