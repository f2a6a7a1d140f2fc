// Selection levels, highlights and the ray pick by selection mode.
#include "renderwindow/engine/SelectionManager.h"

#include "renderwindow/engine/ISceneObject.h"
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/engine/ViewMode.h"

#include <OGRE/OgreEntity.h>

#include <algorithm>

namespace
{
SelectionManager* g_selectionManager = nullptr;

// The object itself or its nearest ancestor of that object kind.
ISceneObject* findUpwards(ISceneObject* object, ObjectKind kind)
{
    for (ISceneObject* o = object; o; o = o->getParent())
        if (o->getObjectKind() == kind)
            return o;
    return nullptr;
}
} // namespace

SelectionManager::SelectionManager()
    : m_levelColours{Ogre::ColourValue(0.11f, 0.67f, 0.25f, 1.0f), Ogre::ColourValue(0.5f, 0.5f, 1.0f, 1.0f),
                     Ogre::ColourValue(0.41f, 0.55f, 0.97f, 1.0f)}
{
    qRegisterMetaType<SelectionManager::ActionData>();
    g_selectionManager = this;
}

SelectionManager::~SelectionManager()
{
    if (g_selectionManager == this)
        g_selectionManager = nullptr;
}

SelectionManager* SelectionManager::getInstance()
{
    return g_selectionManager;
}

int SelectionManager::levelIndex(int level)
{
    return std::clamp(level, 0, LevelCount - 1);
}

void SelectionManager::setCurrentLevel(int level)
{
    m_currentLevel = levelIndex(level);
}

void SelectionManager::setSelectionMode(int mode)
{
    m_selectionMode = mode;
    for (const auto& list : m_lists)
        for (const SelectionItem& item : list)
            if (item.kind == SelectionItem::AssemblyKind && item.object)
                item.object->setContourHighlight(mode != viewmode::Project);
}

const Ogre::ColourValue& SelectionManager::getLevelColour(int level) const
{
    return m_levelColours[static_cast<size_t>(levelIndex(level))];
}

std::vector<SelectionItem>& SelectionManager::getSelectionList(int level)
{
    return m_lists[static_cast<size_t>(levelIndex(level))];
}

int SelectionManager::findItem(int level, const SelectionItem& item) const
{
    const auto& list = m_lists[static_cast<size_t>(levelIndex(level))];
    auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void SelectionManager::setItemSelectedAtLevel(int level, const SelectionItem& item, bool on)
{
    applyHighlight(item, on, getLevelColour(level));
    auto& list = getSelectionList(level);
    if (on)
    {
        list.push_back(item);
        return;
    }
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end())
        list.erase(it);
}

void SelectionManager::setItemSelected(const SelectionItem& item, bool on)
{
    setItemSelectedAtLevel(m_currentLevel, item, on);
}

int SelectionManager::deselectAt(int position)
{
    auto& list = getSelectionList(m_currentLevel);
    if (position < 0 || position >= static_cast<int>(list.size()))
        return position;
    applyHighlight(list[static_cast<size_t>(position)], false, Ogre::ColourValue::White);
    list.erase(list.begin() + position);
    return position;
}

void SelectionManager::applyHighlight(const SelectionItem& item, bool on, const Ogre::ColourValue& colour)
{
    if (!item.object)
        return;
    if (item.kind == SelectionItem::AssemblyKind)
        item.object->setContourHighlight(m_selectionMode != viewmode::Project);

    switch (item.kind)
    {
    case SelectionItem::AssemblyKind:
    case SelectionItem::DoorKind:
    case SelectionItem::DrawerKind:
    case SelectionItem::HardwareKind:
    case SelectionItem::BoardKind:
    case SelectionItem::Kind64Object:
    case SelectionItem::Kind128Object:
        item.object->setSelected(on, colour);
        break;
    case SelectionItem::ProjectPart:
        item.object->setPartHighlight(item.index, on, colour);
        break;
    case SelectionItem::BoardEdge:
        item.object->setEdgeHighlight(item.index, on, colour);
        break;
    case SelectionItem::BoardSurface:
        // A surface shows in the level-2 colour whichever level holds it.
        item.object->setSurfaceHighlight(item.index, on, m_levelColours[2]);
        break;
    default:
        break;
    }
}

bool SelectionManager::clear(bool allLevels, ActionData* record)
{
    bool changed = false;
    for (int level = 0; level < LevelCount; ++level)
    {
        if (!allLevels && level != m_currentLevel)
            continue;
        auto& list = m_lists[static_cast<size_t>(level)];
        for (const SelectionItem& item : list)
        {
            if (item.kind == SelectionItem::None)
                continue;
            if (record)
                record->deselected[level].push_back(item);
            applyHighlight(item, false, Ogre::ColourValue::White);
            changed = true;
        }
        list.clear();
    }
    m_lastItem = SelectionItem();
    return changed;
}

void SelectionManager::clearSelection(bool allLevels)
{
    clear(allLevels, nullptr);
}

bool SelectionManager::isObjectSelected(const ISceneObject* object) const
{
    if (!object)
        return false;
    for (const auto& list : m_lists)
        for (const SelectionItem& item : list)
            if (item.object == object)
                return true;
    return false;
}

void SelectionManager::refreshHighlight(ISceneObject* object)
{
    for (int level = 0; level < LevelCount; ++level)
        for (const SelectionItem& item : m_lists[static_cast<size_t>(level)])
            if (item.object == object)
                applyHighlight(item, true, getLevelColour(level));
}

ISceneObject* SelectionManager::hitByRay(const Ogre::Ray& ray, int mode, Ogre::Vector3* hitPoint, int& triangle,
                                         int& subMesh) const
{
    // The scene's entities carry their object's kind as query flags.
    Ogre::uint32 mask = 255;
    if (mode == viewmode::Object || mode == viewmode::AutoFit || mode == viewmode::AutoAdjust)
        mask &= ~objectKindBits(ObjectKind::Assembly);
    if (!isSelectable(SelectionItem::HardwareKind))
        mask &= ~objectKindBits(ObjectKind::Hardware);
    if (!isSelectable(SelectionItem::DoorKind))
        mask &= ~objectKindBits(ObjectKind::Door);
    if (!isSelectable(SelectionItem::DrawerKind))
        mask &= ~objectKindBits(ObjectKind::Drawer);
    mask &= ~objectKindBits(ObjectKind::Project);

    OgreEngine* engine = OgreEngine::getInstance();
    Ogre::Entity* entity =
        engine ? engine->pickEntityByRay(ray, mask, hitPoint, nullptr, &triangle, &subMesh) : nullptr;
    return entity ? ISceneObject::fromMovable(entity) : nullptr;
}

SelectionItem SelectionManager::itemForHit(ISceneObject* hit, int triangle, int subMesh, int mode,
                                           ISceneObject* root) const
{
    SelectionItem item;
    auto pickBoardFace = [&]()
    {
        ISceneObject* board = findUpwards(hit, ObjectKind::Board);
        if (!board)
            return;
        const int edge = board->getEdgeAtTriangle(triangle, subMesh);
        if (edge >= 0 && isSelectable(SelectionItem::BoardEdge))
        {
            item = SelectionItem(edge, board, SelectionItem::BoardEdge);
            return;
        }
        const int surface = board->getSurfaceAtTriangle(triangle, subMesh);
        if (surface >= 0 && isSelectable(SelectionItem::BoardSurface))
            item = SelectionItem(surface, board, SelectionItem::BoardSurface);
    };
    // Takes the nearest object of that kind upwards as an item of that selection bit.
    auto tryKind = [&](ObjectKind objectKind, int bit, bool allowRoot)
    {
        if (item.kind != SelectionItem::None || !isSelectable(bit))
            return;
        ISceneObject* found = findUpwards(hit, objectKind);
        if (found && (allowRoot || found != root))
            item = SelectionItem(-1, found, bit);
    };

    switch (mode)
    {
    case viewmode::Project:
        if (hit->getObjectKind() == ObjectKind::Project)
        {
            if (isSelectable(SelectionItem::ProjectPart))
            {
                const int part = hit->getPartIndex(subMesh);
                if (part != ISceneObject::NoPart)
                    item = SelectionItem(part, hit, SelectionItem::ProjectPart);
            }
        }
        else if (isSelectable(SelectionItem::AssemblyKind))
        {
            if (ISceneObject* assembly = findUpwards(hit, ObjectKind::Assembly))
                item = SelectionItem(-1, assembly, SelectionItem::AssemblyKind);
        }
        break;
    case viewmode::Object:
        tryKind(ObjectKind::Drawer, SelectionItem::DrawerKind, false);
        tryKind(ObjectKind::Door, SelectionItem::DoorKind, false);
        tryKind(ObjectKind::Hardware, SelectionItem::HardwareKind, false);
        tryKind(ObjectKind::Board, SelectionItem::BoardKind, true);
        break;
    case viewmode::AutoFit:
    case viewmode::AutoAdjust:
        pickBoardFace();
        break;
    case viewmode::Board:
    case viewmode::OutlineEditing:
        tryKind(ObjectKind::BoardEdge, SelectionItem::Kind64Object, false);
        tryKind(ObjectKind::BoardSurface, SelectionItem::Kind128Object, false);
        if (item.kind == SelectionItem::None)
            pickBoardFace();
        break;
    default:
        break;
    }

    return item;
}

SelectionItem SelectionManager::itemAtRay(const Ogre::Ray& ray, int mode, ISceneObject* root) const
{
    int triangle = 0;
    int subMesh = 0;
    ISceneObject* hit = hitByRay(ray, mode, nullptr, triangle, subMesh);
    if (!hit || hit->getObjectKind() == ObjectKind::None)
        return SelectionItem();
    return itemForHit(hit, triangle, subMesh, mode, root);
}

bool SelectionManager::pickByRay(const Ogre::Ray& ray, int mode, ISceneObject* root, bool additive,
                                 Ogre::Vector3* hitPoint)
{
    int triangle = 0;
    int subMesh = 0;
    ISceneObject* hit = hitByRay(ray, mode, hitPoint, triangle, subMesh);

    const bool alreadySelected =
        (mode == viewmode::Board || mode == viewmode::OutlineEditing) ? false : isObjectSelected(hit);

    ActionData change;
    bool changed = false;
    if (!(m_multiSelection && additive && !alreadySelected))
        changed = clear(false, &change);

    if (!hit || hit->getObjectKind() == ObjectKind::None || alreadySelected)
    {
        if (!change.deselected.empty())
            emit selectionChanged(change);
        return changed;
    }

    SelectionItem item = itemForHit(hit, triangle, subMesh, mode, root);
    applyHighlight(item, true, getLevelColour(m_currentLevel));

    if (m_multiSelection)
    {
        const int position = findItem(m_currentLevel, item);
        if (item.kind != SelectionItem::None && position >= 0)
        {
            // Clicked a second time: the click takes the item out again.
            change.deselected[m_currentLevel].push_back(
                getSelectionList(m_currentLevel)[static_cast<size_t>(position)]);
            deselectAt(position);
            m_lastItem = SelectionItem();
            item = SelectionItem();
            changed = true;
        }
    }
    else
    {
        m_lastItem = item;
    }

    if (item.kind != SelectionItem::None)
    {
        change.selected[m_currentLevel].push_back(item);
        getSelectionList(m_currentLevel).push_back(item);
        m_lastItem = item;
        changed = true;
    }

    if (!change.selected.empty() || !change.deselected.empty())
        emit selectionChanged(change);
    return changed;
}

void SelectionManager::notifyChanged()
{
    emit selectionChanged(ActionData());
}
