// The design panel's set-up, the dispatch of model changes and the scene nodes per item kind.
#include "renderwindow/designpanel/OrgeForm.h"

#include "commands/CChangeCurrentElement.h"
#include "commands/CChangeCurrentFace.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "commands/ProjectSelection.h"
#include "geometryrules/ContainerFit.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/CWall.h"
#include "model/EditingLevel.h"
#include "model/IModel.h"
#include "platform/BusyStep.h"
#include "platform/DeferredUpdates.h"
#include "renderwindow/designpanel/DesignViews.h"
#include "renderwindow/dimensioning/DimensioningInstall.h"
#include "renderwindow/engine/ViewMode.h"
#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Hardware.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/shapegui/OutlineEditing.h"
#include "renderwindow/slantinggui/SlantingEditing.h"
#include "renderwindow/views/OgreViewLayout.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
bool sameWalls(const std::vector<Project::ModelWall>& a, const std::vector<Project::ModelWall>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].start != b[i].start || a[i].size != b[i].size || a[i].angle != b[i].angle)
            return false;
    return true;
}

constexpr int SelectAssembly = 2;
constexpr int SelectDoor = 4;
constexpr int SelectDrawer = 8;
constexpr int SelectHardware = 16;
constexpr int SelectBoard = 32;
constexpr int SelectEdge = 64;
constexpr int SelectSurface = 128;

// The selection kind that picks an element of the item kind; none for the kinds that are no elements.
int selectionKindOf(ItemKind kind)
{
    if (kind == ItemKind::Assembly)
        return SelectAssembly;
    if (kind == ItemKind::DoorInAssembly)
        return SelectDoor;
    if (kind == ItemKind::DrawerInAssembly)
        return SelectDrawer;
    if (isHardwareKind(kind))
        return SelectHardware;
    if (isBoardKind(kind))
        return SelectBoard;
    return SelectionItem::None;
}

SceneRegistry& registry()
{
    return SceneRegistry::getInstance();
}

float atLeastTiny(double v)
{
    return v > 1e-6 ? float(v) : 1e-6f;
}

// Model boxes are kept as (height, width, depth); scene nodes take them as (width, depth, height).
void placeNode(Object* node, const double* dimensions, const double* location)
{
    node->setSize(
        Ogre::Vector3(atLeastTiny(dimensions[1]), atLeastTiny(dimensions[2]), atLeastTiny(dimensions[0])));
    node->setPosition(float(location[1]), float(location[2]), float(location[0]));
}

// Places a node from its model box and rebuilds it; false when there is no box.
bool placeAndRebuild(Object* node, const double* dimensions, const double* location)
{
    if (!dimensions)
        return false;
    placeNode(node, dimensions, location);
    node->rebuild(0xffff);
    return true;
}

// What each editing level shows and lets the user pick.
struct LevelView
{
    int mask;
    ItemKind kind;
    bool board;
};

bool levelView(EditingLevel level, LevelView& out)
{
    switch (level)
    {
    case EditingLevel::Project:
        out = {2, ItemKind::Project, false};
        return true;
    case EditingLevel::Assembly:
        out = {60, ItemKind::Assembly, false};
        return true;
    case EditingLevel::BoardInAssembly:
        out = {192, ItemKind::BoardInAssembly, true};
        return true;
    case EditingLevel::Door:
        out = {48, ItemKind::DoorInAssembly, false};
        return true;
    case EditingLevel::Drawer:
        out = {48, ItemKind::DrawerInAssembly, false};
        return true;
    case EditingLevel::HardwareInAssembly:
        out = {32, ItemKind::HardwareInAssembly, false};
        return true;
    case EditingLevel::BoardInDoor:
        out = {192, ItemKind::BoardInDoor, true};
        return true;
    case EditingLevel::HardwareInDoor:
        out = {32, ItemKind::HardwareInDoor, false};
        return true;
    case EditingLevel::BoardInHardwareInDoor:
        out = {192, ItemKind::BoardInHardwareInDoor, true};
        return true;
    case EditingLevel::BoardInDrawer:
        out = {192, ItemKind::BoardInDrawer, true};
        return true;
    case EditingLevel::HardwareInDrawer:
        out = {32, ItemKind::HardwareInDrawer, false};
        return true;
    case EditingLevel::BoardInHardwareInDrawer:
        out = {192, ItemKind::BoardInHardwareInDrawer, true};
        return true;
    case EditingLevel::BoardInHardware:
        out = {192, ItemKind::BoardInHardware, true};
        return true;
    }
    return false;
}

ItemIdentifier parentOf(ItemIdentifier id)
{
    id.moveToParent();
    return id;
}

IModel* currentModel()
{
    return getController() ? getController()->getModel() : nullptr;
}
} // namespace

OrgeForm::OrgeForm(QWidget* parent)
    : ViewPanel(parent), m_project(std::make_unique<Project>()), m_views(m_layout)
{
    if (auto* box = qobject_cast<QHBoxLayout*>(layout()))
        box->setContentsMargins(6, 6, 6, 6);
    if (SelectionManager* selection = SelectionManager::getInstance())
        connect(selection, &SelectionManager::selectionChanged, this, &OrgeForm::onSelectionChanged);
    if (ProjectSelection* picked = ProjectSelection::instance())
        connect(picked, &ProjectSelection::changed, this, &OrgeForm::showSelection);
    createDimensioningToolbars();
    if (OgreViewLayout* layout = getViewLayout())
    {
        connect(layout, &ViewLayout::contourChanged, this, &OrgeForm::onShapeChanged);
        connect(layout, &ViewLayout::slantingChanged, this, &OrgeForm::onSlantingChanged);
    }
}

OrgeForm::~OrgeForm()
{
    // The scene's nodes go with the panel; the registry keeps no pointer to its project node.
    clearScene();
}

void OrgeForm::install()
{
    ViewPanel::setMaker([](QWidget* parent) -> ViewPanel* { return new OrgeForm(parent); });
    // The in-view editors the panel's views open.
    installOutlineEditing();
    installSlantingEditing();
    installDimensioning();
}

void OrgeForm::onModelChanged(eElementChangeSource source, ActionDetails* details)
{
    // The notification of the panel's own selection command: the views already show it.
    if (m_applying)
    {
        m_applying = false;
        return;
    }
    ViewPanel::onModelChanged(source, details);
    refreshFromModel(currentModel(), source, details);
}

void OrgeForm::refreshFromModel(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    if (!model)
        return;
    setEnabled(model->getProject() != nullptr);
    const ItemIdentifier itemId = details && details->getItemIdentifier()
                                      ? ItemIdentifier::fromItemPart(*details->getItemIdentifier())
                                      : ItemIdentifier();
    if (source != eElementChangeSource::ecsCurrentLevel && source != eElementChangeSource::ecsGeneralRefresh)
        m_projectJustShown = false;
    switch (source)
    {
    case eElementChangeSource::ecsCurrentLevel:
        applyCurrentLevel(model);
        QApplication::restoreOverrideCursor();
        break;
    case eElementChangeSource::ecsProject:
        updateProjectInScene(model);
        break;
    case eElementChangeSource::ecsAssembly:
        if (details)
            updateAssemblyInScene(model, details);
        break;
    case eElementChangeSource::ecsBoardInAssembly:
    case eElementChangeSource::ecsBoardInDoor:
    case eElementChangeSource::ecsBoardInDrawer:
    case eElementChangeSource::ecsBoardInHardware:
    case eElementChangeSource::ecsBoardInHardwareInDoor:
    case eElementChangeSource::ecsBoardInHardwareInDrawer:
        if (details)
            updateBoardInScene(model, itemId, details);
        break;
    case eElementChangeSource::ecsHardwareInAssembly:
    case eElementChangeSource::ecsHardwareInDoor:
    case eElementChangeSource::ecsHardwareInDrawer:
        if (details)
            updateHardwareInScene(model, itemId, details);
        break;
    case eElementChangeSource::ecsDoor:
    case eElementChangeSource::ecsDrawer:
        if (details && details->getItemIdentifier())
            updateDoorOrDrawerInScene(model, itemId, details);
        break;
    case eElementChangeSource::ecsEdge:
    case eElementChangeSource::ecsSurface:
        if (details)
            updateCurrentFace(model, details, source == eElementChangeSource::ecsEdge);
        break;
    case eElementChangeSource::ecsHoleInEdge:
    case eElementChangeSource::ecsHoleInSurface:
        applyHoleChange(model, details);
        break;
    case eElementChangeSource::ecsEditSurfaceMode:
        applyOutlineEditMode(model);
        break;
    case eElementChangeSource::ecsShapeEdit:
        applyOutlineChange(model, details);
        break;
    case eElementChangeSource::ecsEditSlantingMode:
        applySlantingEditMode(model);
        break;
    case eElementChangeSource::ecsSlant:
        applySlantChange(model, details);
        break;
    case eElementChangeSource::ecsDimInsertMode:
        if (details && details->getEffectiveAction() == ActionDetails::Updated)
            showDrawingInView(model, details);
        break;
    case eElementChangeSource::ecsDimLine:
        applyDimensionLineChange(model, details);
        break;
    case eElementChangeSource::ecsGraphicalOptions:
        // A new explosion distance lays the exploded assembly out again at once.
        if (OgreViewLayout* layout = getViewLayout())
            layout->reapplyExplosion();
        applyExplodeMode(model);
        break;
    case eElementChangeSource::ecsExplodeMode:
        applyExplodeMode(model);
        break;
    case eElementChangeSource::ecsModelReplaced:
        QApplication::setOverrideCursor(Qt::WaitCursor);
        clearScene();
        break;
    case eElementChangeSource::ecsProjectLoaded:
        buildScene(model);
        m_views.requestRepaint(true);
        break;
    default:
        break;
    }
}

void OrgeForm::repaintViews()
{
    m_views.requestRepaint(true);
}

void OrgeForm::clearScene()
{
    m_drawnSelection.clear();
    if (SelectionManager* selection = SelectionManager::getInstance())
        selection->clearSelection(true);
    if (m_project)
    {
        m_views.releaseObject(m_project.get());
        // The room stays in the scene between projects: without a project no floor is shown.
        m_project->setVisible(false, false);
    }
    // The registry deletes the nodes: no view may keep focusing one (a board at the board level).
    if (OgreViewLayout* layout = getViewLayout())
        for (View* view : layout->getViews())
            view->releaseObject(view->getFocusedObject());
    registry().clear();
}

void OrgeForm::suspend(bool on)
{
    // Handlers nest (a whole build places the project too): only the outermost pair counts.
    m_suspended += on ? 1 : -1;
    if ((on && m_suspended == 1) || (!on && m_suspended == 0))
        m_views.setRenderingSuspended(on);
}

void OrgeForm::rebuildBoard(Board* board, uint32_t flags)
{
    if (!board)
        return;
    if (!platform::DeferredUpdates::isActive())
    {
        board->rebuild(flags);
        return;
    }
    const auto place = m_batchBoardPlaces.find(board);
    if (place != m_batchBoardPlaces.end() && m_batchBoards[place->second].first == board)
    {
        // Pending stands for every pending change; explicit flags add to each other.
        uint32_t& keptFlags = m_batchBoards[place->second].second;
        keptFlags =
            keptFlags == Object::Pending || flags == Object::Pending ? Object::Pending : keptFlags | flags;
    }
    else
    {
        m_batchBoardPlaces[board] = m_batchBoards.size();
        m_batchBoards.emplace_back(board, flags);
    }
    QPointer<OrgeForm> self(this);
    platform::DeferredUpdates::run(&m_batchBoards,
                                   [self]
                                   {
                                       if (self)
                                           self->rebuildBatchBoards();
                                   });
}

void OrgeForm::rebuildBatchBoards()
{
    std::vector<std::pair<QPointer<Board>, uint32_t>> taken;
    taken.swap(m_batchBoards);
    m_batchBoardPlaces.clear();
    // The boards with nothing but pending work are built together, on all cores.
    std::vector<Board*> pending;
    suspend(true);
    for (auto& [board, flags] : taken)
        if (board && flags == Object::Pending)
            pending.push_back(board);
        else if (board)
            board->rebuild(flags);
    Board::rebuildAll(pending, Object::Pending);
    suspend(false);
    m_views.requestRepaint(true);
}

void OrgeForm::forgetSelected(Object* node)
{
    m_drawnSelection.clear();
    SelectionManager* selection = SelectionManager::getInstance();
    if (!selection || !node)
        return;
    const auto under = [node](ISceneObject* object)
    {
        for (auto* walked = dynamic_cast<Object*>(object); walked; walked = walked->getParent())
            if (walked == node)
                return true;
        return false;
    };
    for (int level = 0; level < SelectionManager::LevelCount; ++level)
    {
        std::vector<SelectionItem>& items = selection->getSelectionList(level);
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [&](const SelectionItem& item) { return under(item.object); }),
                    items.end());
    }
}

void OrgeForm::showSelection()
{
    SelectionManager* selection = SelectionManager::getInstance();
    ProjectSelection* picked = ProjectSelection::instance();
    IModel* model = currentModel();
    if (!selection || !picked || !model || !model->getProject())
        return;
    // The picks of whole elements; the details levels and the edit modes show their edges and
    // surfaces themselves.
    const int mode = selection->getSelectionMode();
    if (isBoardLevel(model->getLevel()) || (mode != viewmode::Project && mode != viewmode::Object))
        return;
    std::vector<SelectionItem> wanted;
    for (const ItemIdentifier& item : picked->picked())
    {
        Object* node = registry().findObject(item);
        const int kind = selectionKindOf(item.itemKind);
        if (node && kind != SelectionItem::None)
            wanted.emplace_back(-1, node, kind);
    }
    // Unchanged highlights are left alone; a change is drawn in every shown view at once.
    const std::vector<SelectionItem>& shown = selection->getSelectionList(selection->getCurrentLevel());
    const auto sameItems = [](const std::vector<SelectionItem>& a, const std::vector<SelectionItem>& b)
    {
        return a.size() == b.size() && std::all_of(a.begin(), a.end(),
                                                   [&b](const SelectionItem& item)
                                                   { return std::find(b.begin(), b.end(), item) != b.end(); });
    };
    const bool lit = sameItems(shown, wanted);
    // A pick in one view has already lit its item there: the other views still need drawing.
    if (lit && sameItems(m_drawnSelection, wanted))
        return;
    if (!lit)
    {
        selection->clearSelection(false);
        for (const SelectionItem& item : wanted)
            selection->setItemSelected(item, true);
    }
    m_drawnSelection = wanted;
    m_views.requestRepaint(true);
}

Object* OrgeForm::findCurrentObject(IModel* model, ItemKind kind) const
{
    IEntity* entity = nullptr;
    if (kind == ItemKind::Project)
        return m_project.get();
    if (kind == ItemKind::Assembly)
        entity = model->getCurrentAssembly();
    else if (kind == ItemKind::DoorInAssembly)
        entity = model->getCurrentDoor();
    else if (kind == ItemKind::DrawerInAssembly)
        entity = model->getCurrentDrawer();
    else if (isHardwareKind(kind))
        entity = model->getCurrentHardware();
    else if (isBoardKind(kind))
        entity = model->getCurrentBoard();
    ItemIdentifier id;
    if (!entity || !entity->makeIdentifier(&id))
        return nullptr;
    return registry().findObject(id);
}

Board* OrgeForm::currentBoardNode(IModel* model) const
{
    CBoard* board = model->getCurrentBoard();
    ItemIdentifier id;
    if (!board || !board->makeIdentifier(&id))
        return nullptr;
    return registry().findBoard(id);
}

void OrgeForm::applyExplodeMode(IModel* model)
{
    OgreViewLayout* layout = getViewLayout();
    const CAssembly* assembly = model->getCurrentAssembly();
    if (layout && assembly && assembly->isExploded() != layout->isExploded())
        layout->setExploded(assembly->isExploded());
}

void OrgeForm::applyCurrentLevel(IModel* model)
{
    LevelView view;
    if (!levelView(model->getLevel(), view))
        return;
    HideHoleSelection();
    suspend(true);
    if (SelectionManager* selection = SelectionManager::getInstance())
        selection->setSelectableMask(view.mask);
    suspend(false);
    focusCurrentElement(model);
    if (SelectionManager* selection = SelectionManager::getInstance())
        selection->clearSelection(true);
    // The explosion is laid out again for the assembly now in focus.
    const CAssembly* assembly = model->getCurrentAssembly();
    if (model->getLevel() == EditingLevel::Assembly && assembly && assembly->isExploded())
        if (OgreViewLayout* layout = getViewLayout())
        {
            layout->setExploded(false);
            layout->setExploded(true);
        }
}

void OrgeForm::focusCurrentElement(IModel* model)
{
    LevelView view;
    if (!model || !levelView(model->getLevel(), view))
        return;
    Object* node = findCurrentObject(model, view.kind);
    const bool shown = m_projectJustShown;
    m_projectJustShown = false;
    if (view.kind == ItemKind::Project)
    {
        // Without a project the views show nothing, not the last project's room.
        if (!shown || !model->getProject())
            m_views.setRootObject(model->getProject() ? m_project.get() : nullptr);
    }
    else if (node && view.board)
        m_views.focusBoard(node);
    else if (node)
        m_views.focusObject(node);
    m_views.requestRepaint(true);
}

void OrgeForm::updateProjectInScene(IModel* model)
{
    CProject* project = model->getProject();
    if (!project)
        return;
    suspend(true);
    ItemIdentifier projectId;
    projectId.itemKind = ItemKind::Project;
    registry().addObject(projectId, m_project.get());
    m_project->setVisible(true, false);
    const double* r = project->getSize();
    if (r[0] != 0 && r[1] != 0 && r[2] != 0)
    {
        m_project->setSize(Ogre::Vector3(float(r[1]), float(r[2]), float(r[0])));
        const std::vector<Project::ModelWall> before = m_project->getWalls();
        // The walls stand where the assembly-against-wall test takes them, as thick.
        const float thickness = float(project->getWallTolerance());
        m_project->setWallThickness(thickness);
        m_project->clearWalls();
        std::vector<const IWall*> walls;
        for (int w = 0; w < project->CWallMixinCollection::getCount(); ++w)
            walls.push_back(project->CWallMixinCollection::getAt(w, nullptr));
        const double room[2] = {r[1], r[2]};
        for (const helpers::WallLine& line : helpers::wallLines(walls, thickness, room))
        {
            const Ogre::Vector2 s(float(line.startWidth), float(line.startDepth));
            const Ogre::Vector2 e(float(line.endWidth), float(line.endDepth));
            m_project->addWall(Ogre::Vector3(s.x, s.y, 0), Ogre::Vector3(thickness, (e - s).length(), float(r[0])),
                               -std::atan2(e.x - s.x, e.y - s.y));
        }
        // New or changed walls are shown as entered; a project without walls shows none. Walls that
        // stay as they were keep the user's choice.
        if (!sameWalls(before, m_project->getWalls()))
            m_project->setWallsVisible(!m_project->getWalls().empty());
        m_project->rebuild(0xffff);
    }
    suspend(false);
    m_views.requestRepaint(true);
}

void OrgeForm::buildScene(IModel* model)
{
    CProject* project = model->getProject();
    if (!project)
        return;
    // A project announced again replaces the nodes shown: each identifier has one node.
    if (!registry().isEmpty())
        clearScene();
    suspend(true);
    updateProjectInScene(model);
    m_deferredBoards.clear();
    m_deferringBoards = true;
    for (int a = 0; a < project->CAssemblyMixinCollection::getCount(); ++a)
    {
        CAssembly* assembly = project->CAssemblyMixinCollection::getAt(a, nullptr);
        ItemIdentifier id;
        if (assembly && assembly->makeIdentifier(&id))
            createAssembly(assembly, id, true);
        platform::busyTick();
    }
    m_deferringBoards = false;
    Board::rebuildAll(m_deferredBoards, Object::Pending);
    m_deferredBoards.clear();
    m_views.setRootObject(m_project.get());
    if (model->getLevel() == EditingLevel::Project)
        if (SelectionManager* selection = SelectionManager::getInstance())
            selection->clearSelection(true);
    suspend(false);
    m_views.reapplyExplosion();
    m_projectJustShown = true;
    QTimer::singleShot(0, this, [this] { m_projectJustShown = false; });
}

Assembly* OrgeForm::createAssembly(CAssembly* entity, const ItemIdentifier& id, bool withChildren)
{
    auto* node = new Assembly(m_project.get(), ObjectKind::Assembly);
    registry().addObject(id, node);
    placeNode(node, entity->getDimensions(), entity->getLocation());
    node->rebuild(0xffff);
    if (!withChildren)
        return node;
    createBoardsAndHardware(entity);
    ItemIdentifier child;
    for (int i = 0; i < entity->CDoorMixinCollection::getCount(); ++i)
        if (CDoor* door = entity->CDoorMixinCollection::getAt(i, nullptr);
            door && door->makeIdentifier(&child))
            createDoorOrDrawer(door, child, ObjectKind::Door, ItemKind::BoardInDoor,
                               ItemKind::HardwareInDoor);
    for (int i = 0; i < entity->CDrawerMixinCollection::getCount(); ++i)
        if (CDrawer* drawer = entity->CDrawerMixinCollection::getAt(i, nullptr);
            drawer && drawer->makeIdentifier(&child))
            createDoorOrDrawer(drawer, child, ObjectKind::Drawer, ItemKind::BoardInDrawer,
                               ItemKind::HardwareInDrawer);
    return node;
}

template <typename T> void OrgeForm::createBoardsAndHardware(T* entity)
{
    ItemIdentifier child;
    for (int i = 0; i < entity->CBoardMixinCollection::getCount(); ++i)
        if (CBoard* board = entity->CBoardMixinCollection::getAt(i, nullptr);
            board && board->makeIdentifier(&child))
            createBoard(board, child);
    for (int i = 0; i < entity->CHardwareMixinCollection::getCount(); ++i)
        if (CHardware* hw = entity->CHardwareMixinCollection::getAt(i, nullptr);
            hw && hw->makeIdentifier(&child))
            createHardware(hw, child, true);
}

template <typename T>
Assembly* OrgeForm::createDoorOrDrawer(T* entity, const ItemIdentifier& id, ObjectKind objectKind, ItemKind,
                                       ItemKind)
{
    auto* node = new Assembly(registry().findAssembly(parentOf(id)), objectKind);
    registry().addObject(id, node);
    placeNode(node, entity->getDimensions(), entity->getLocation());
    node->rebuild(0xffff);
    createBoardsAndHardware(entity);
    return node;
}

Hardware* OrgeForm::createHardware(CHardware* entity, const ItemIdentifier& id, bool withChildren)
{
    Object* parent = registry().findObject(parentOf(id));
    if (!parent)
        return nullptr;
    auto* node = new Hardware(parent);
    registry().addObject(id, node);
    placeNode(node, entity->getDimensions(), entity->getLocation());
    node->rebuild(0xffff);
    ItemIdentifier child;
    if (withChildren)
        for (int i = 0; i < entity->CBoardMixinCollection::getCount(); ++i)
            if (CBoard* board = entity->CBoardMixinCollection::getAt(i, nullptr);
                board && board->makeIdentifier(&child))
                createBoard(board, child);
    return node;
}

Board* OrgeForm::createBoard(CBoard* entity, const ItemIdentifier& id)
{
    Object* parent = registry().findObject(parentOf(id));
    if (!parent)
        return nullptr;
    auto* node = new Board(parent);
    registry().addObject(id, node);
    initEdges(entity, node);
    initSurfaces(entity, node);
    const bool creating = m_creatingBoard;
    m_creatingBoard = true;
    buildBoard(entity, node, false);
    m_creatingBoard = creating;
    return node;
}

void OrgeForm::removeNode(Object* node, const ItemIdentifier& id)
{
    // Children first; the child list changes while they go.
    const std::list<Object*> children = node->getChildren();
    for (Object* child : children)
    {
        ItemIdentifier childId;
        if (registry().findIdentifier(child, childId))
            removeNode(child, childId);
    }
    Object* taken = nullptr;
    if (node->getObjectKind() == ObjectKind::Board)
    {
        forgetFaces(node, ItemKind::None);
        registry().removeObjectHoles(node);
        taken = registry().takeBoard(id);
    }
    else if (node->getObjectKind() == ObjectKind::Hardware)
        taken = registry().takeHardware(id);
    else
        taken = registry().takeAssembly(id);
    if (!taken)
        return;
    m_views.releaseObject(taken);
    delete taken;
}

void OrgeForm::forgetFaces(Object* board, ItemKind faceKind)
{
    if (faceKind == ItemKind::None)
        registry().removeObjectFaces(board);
    else
        registry().removeFacesOfKind(board, faceKind);
}

void OrgeForm::applySceneChange(ActionDetails* details, const SceneSteps& steps)
{
    bool changed = false;
    suspend(true);
    switch (details->getEffectiveAction())
    {
    case ActionDetails::Inserted:
    case ActionDetails::Cloned:
        if (steps.create())
        {
            m_views.reapplyExplosion();
            changed = true;
        }
        break;
    case ActionDetails::Removed:
        if (Object* node = steps.find())
        {
            forgetSelected(node);
            removeNode(node, steps.id);
        }
        changed = true;
        break;
    case ActionDetails::Updated:
        if (details->needsRebuild)
        {
            if (Object* node = steps.find())
                steps.rebuild(node);
            changed = true;
        }
        break;
    case ActionDetails::CurrentChanged:
        changed = true;
        break;
    default:
        break;
    }
    suspend(false);
    if (changed)
        m_views.requestRepaint(true);
}

void OrgeForm::updateAssemblyInScene(IModel* model, ActionDetails* details)
{
    CProject* project = model->getProject();
    if (!project || !details->getItemIdentifier())
        return;
    const ItemIdentifier id = ItemIdentifier::fromItemPart(*details->getItemIdentifier());
    SceneSteps steps{model, id, ItemKind::Assembly};
    steps.create = [&]() -> Object*
    {
        auto* entity = dynamic_cast<CAssembly*>(model->getEntityFromId(&id));
        return entity ? createAssembly(entity, id, true) : nullptr;
    };
    steps.find = [&]() -> Object* { return registry().findAssembly(id); };
    steps.rebuild = [&](Object* node)
    {
        auto* entity = dynamic_cast<CAssembly*>(model->getEntityFromId(&id));
        return entity && placeAndRebuild(node, entity->getDimensions(), entity->getLocation());
    };
    applySceneChange(details, steps);
}

void OrgeForm::updateDoorOrDrawerInScene(IModel* model, const ItemIdentifier& id, ActionDetails* details)
{
    const bool door = id.itemKind == ItemKind::DoorInAssembly;
    IEntity* entity = model->getEntityFromId(&id);
    SceneSteps steps{model, id, id.itemKind};
    steps.create = [&]() -> Object*
    {
        if (auto* d = dynamic_cast<CDoor*>(entity); d && door)
            return createDoorOrDrawer(d, id, ObjectKind::Door, ItemKind::BoardInDoor,
                                      ItemKind::HardwareInDoor);
        if (auto* w = dynamic_cast<CDrawer*>(entity); w && !door)
            return createDoorOrDrawer(w, id, ObjectKind::Drawer, ItemKind::BoardInDrawer,
                                      ItemKind::HardwareInDrawer);
        // An entity of the other kind adds nothing, but the explosion is laid out again all the same.
        m_views.reapplyExplosion();
        return nullptr;
    };
    steps.find = [&]() -> Object* { return registry().findAssembly(id); };
    steps.rebuild = [&](Object* node)
    {
        const double* d = nullptr;
        const double* l = nullptr;
        if (auto* e = dynamic_cast<CDoor*>(entity))
            d = e->getDimensions(), l = e->getLocation();
        else if (auto* e2 = dynamic_cast<CDrawer*>(entity))
            d = e2->getDimensions(), l = e2->getLocation();
        return placeAndRebuild(node, d, l);
    };
    applySceneChange(details, steps);
}

void OrgeForm::updateHardwareInScene(IModel* model, const ItemIdentifier& id, ActionDetails* details)
{
    auto* entity = dynamic_cast<CHardware*>(model->getEntityFromId(&id));
    SceneSteps steps{model, id, id.itemKind};
    steps.create = [&]() -> Object*
    {
        if (!entity || !registry().findObject(parentOf(id)))
            return nullptr;
        return createHardware(entity, id, true);
    };
    steps.find = [&]() -> Object* { return registry().findHardware(id); };
    steps.rebuild = [&](Object* node)
    { return entity && placeAndRebuild(node, entity->getDimensions(), entity->getLocation()); };
    applySceneChange(details, steps);
}

void OrgeForm::updateBoardInScene(IModel* model, const ItemIdentifier& id, ActionDetails* details)
{
    auto* entity = dynamic_cast<CBoard*>(model->getEntityFromId(&id));
    SceneSteps steps{model, id, id.itemKind};
    steps.create = [&]() -> Object*
    {
        if (!entity || !registry().findObject(parentOf(id)))
            return nullptr;
        return createBoard(entity, id);
    };
    steps.find = [&]() -> Object* { return registry().findBoard(id); };
    steps.rebuild = [&](Object* node)
    {
        if (!entity)
            return false;
        buildBoard(entity, static_cast<Board*>(node), false);
        return true;
    };
    applySceneChange(details, steps);
}

void OrgeForm::updateCurrentFace(IModel* model, ActionDetails* details, bool edge)
{
    if (details->getEffectiveAction() != ActionDetails::CurrentChanged || !details->getItemIdentifier())
        return;
    const FaceIdentifier face = FaceIdentifier::fromFacePart(*details->getItemIdentifier());
    int index = -1;
    registry().findEdge(face, index);
    if (index < 0)
        return;
    Object* board = findCurrentObject(model, face.itemKind);
    SelectionManager* selection = SelectionManager::getInstance();
    if (!board || !selection)
        return;
    selection->clearSelection(true);
    selection->setItemSelected(SelectionItem(index, board, edge ? SelectEdge : SelectSurface), true);
    m_views.requestRepaint(true);
}

ItemKind OrgeForm::itemKindOfObject(Object* object)
{
    if (!object)
        return ItemKind::None;
    const Object* parent = object->getParent();
    const Object* grandparent = parent ? parent->getParent() : nullptr;
    return ::itemKindOfObject(object->getObjectKind(), parent ? parent->getObjectKind() : ObjectKind::None,
                              grandparent ? grandparent->getObjectKind() : ObjectKind::None);
}

void OrgeForm::onSelectionChanged(const SelectionManager::ActionData& data)
{
    HideHoleSelection();
    const bool nothingSelected = data.selected.empty() || data.selected.begin()->second.empty();
    if (nothingSelected)
        emit deselectAll();
    IController* controller = getController();
    if (!controller || !controller->getModel())
        return;
    IModel* model = controller->getModel();
    auto nested = std::make_unique<CNestedCommands>();
    bool added = false;

    // The face that lost the selection: its board has no current edge or surface any more.
    if (!data.deselected.empty() && !data.deselected.begin()->second.empty())
    {
        const SelectionItem& gone = data.deselected.begin()->second.front();
        if (gone.kind == SelectEdge || gone.kind == SelectSurface)
        {
            FaceIdentifier face;
            if (registry().findFaceIdentifier(dynamic_cast<Object*>(gone.object), gone.index,
                                              gone.kind == SelectEdge ? ItemKind::Edge : ItemKind::Surface, face))
            {
                face.path.back() = -1;
                nested->addCommand(createChangeCurrentFaceCommand(face));
                added = true;
            }
        }
    }

    // The new pick: the manager's last pick, else the first item the change selected.
    SelectionManager* selection = SelectionManager::getInstance();
    SelectionItem pick = selection ? selection->getLastItem() : SelectionItem();
    if (!pick.object && !nothingSelected)
        pick = data.selected.begin()->second.front();
    auto* picked = dynamic_cast<Object*>(pick.object);
    ItemIdentifier pickedElement;
    bool elementPicked = false;
    if (picked)
    {
        switch (pick.kind)
        {
        case SelectAssembly:
        case SelectDoor:
        case SelectDrawer:
        case SelectHardware:
        case SelectBoard:
        {
            if (registry().findIdentifier(picked, pickedElement))
            {
                nested->addCommand(createChangeCurrentElementCommand(pickedElement, false));
                added = true;
                elementPicked = true;
            }
            break;
        }
        case SelectEdge:
        case SelectSurface:
        {
            int index = pick.index;
            if (selection && !selection->getSelectionList(0).empty())
                index = selection->getSelectionList(0).front().index;
            const ItemKind kind = itemKindOfObject(picked);
            Object* board = kind == ItemKind::None ? nullptr : findCurrentObject(model, kind);
            FaceIdentifier face;
            if (board && registry().findFaceIdentifier(board, index,
                                                       pick.kind == SelectEdge ? ItemKind::Edge : ItemKind::Surface,
                                                       face))
            {
                nested->addCommand(createChangeCurrentFaceCommand(face));
                added = true;
            }
            break;
        }
        default:
            break;
        }
    }
    if (added)
    {
        // The notification of the command's first step is the one the views already show.
        m_applying = true;
        if (!controller->executeCommand(nested.release(), nullptr))
            m_applying = false;
    }
    // A pick of a whole element (or of nothing) is the project's selection; the picks of edges and
    // surfaces stay the details levels' own.
    ProjectSelection* projectSelection = ProjectSelection::instance();
    const int mode = selection ? selection->getSelectionMode() : viewmode::Nothing;
    if (!projectSelection || (mode != viewmode::Project && mode != viewmode::Object))
        return;
    if (elementPicked)
        projectSelection->setPicked({pickedElement});
    else if (nothingSelected)
        projectSelection->clear();
}
