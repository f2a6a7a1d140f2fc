// Picture report helpers.
#include "reporting/ui/PictureReportSupport.h"

#include "appcore/WorkFiles.h"
#include "codes/ItemKind.h"
#include "commands/IController.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/EditingLevel.h"
#include "model/IModel.h"
#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"

#include <QDebug>
#include <QDir>
#include <QTemporaryDir>

namespace reporting
{
// Links model entities to what a picture report needs of them: their scene objects, names,
// location paths, drawing captions and a folder for files. The entity helpers accept null and
// answer with null or empty text, so their results have to be checked. RenderViewLoan sets a
// render view up for a picture for as long as it lives and hands it back in its destructor, so its
// scope has to enclose the work done with that view.
bool CollectContainersDelegate::visit(IEntity* entity)
{
    if (entity && isObjectKind(entity->getItemKind()))
        m_list->push_back(entity);
    // The result is the same for collected and skipped entities, so it says nothing about whether
    // the list grew.
    return true;
}

Object* containerSceneObject(IEntity* entity)
{
    if (!entity)
        return nullptr;
    // The project is not looked up by identifier; its scene object is the layout's root, which is
    // null while there is no layout.
    if (entity->getItemKind() == ItemKind::Project)
    {
        OgreViewLayout* layout = OgreViewLayout::getInstance();
        return layout ? layout->getRootObject() : nullptr;
    }
    ItemIdentifier identifier;
    if (!entity->makeIdentifier(&identifier))
        return nullptr;
    return SceneRegistry::getInstance().findObject(identifier);
}

QString containerDisplayName(const IEntity* entity)
{
    if (!entity)
        return QString();
    // Stays empty when a cast below fails, so an entity whose class does not fit its kind gets an
    // empty name.
    std::string name;
    switch (entity->getItemKind())
    {
    case ItemKind::Project:
        if (auto* project = dynamic_cast<const CProject*>(entity))
            name = project->getName();
        break;
    case ItemKind::Assembly:
        if (auto* assembly = dynamic_cast<const CAssembly*>(entity))
            name = assembly->getName();
        break;
    case ItemKind::HardwareInAssembly:
    case ItemKind::HardwareInDoor:
    case ItemKind::HardwareInDrawer:
        if (auto* hardware = dynamic_cast<const CHardware*>(entity))
            name = hardware->getName();
        break;
    case ItemKind::DoorInAssembly:
        if (auto* door = dynamic_cast<const CDoor*>(entity))
            name = door->getName();
        break;
    case ItemKind::DrawerInAssembly:
        if (auto* drawer = dynamic_cast<const CDrawer*>(entity))
            name = drawer->getName();
        break;
    // Every kind not listed above is tried as a board; one that is not a board ends with an empty
    // name.
    default:
        if (auto* board = dynamic_cast<const CBoard*>(entity))
            name = board->getName();
        break;
    }
    return QString::fromStdString(name);
}

QStringList containerLocationPath(const IEntity* entity)
{
    QStringList path;
    // Starts at the parent, so the entity itself is left out and the nearest container comes
    // first: a board in a drawer of an assembly gives drawer, assembly, then whatever holds the
    // assembly. An unnamed container still adds an empty entry, which keeps one entry per level.
    for (const IEntity* up = entity ? entity->getParent() : nullptr; up; up = up->getParent())
        path << containerDisplayName(up);
    return path;
}

QString reportViewSideName(ViewType viewKind)
{
    switch (viewKind)
    {
    case View::Back:
        return QStringLiteral("back");
    case View::Front:
        return QStringLiteral("front");
    case View::Top:
        return QStringLiteral("top");
    case View::Bottom:
        return QStringLiteral("bottom");
    case View::Left:
        return QStringLiteral("left");
    case View::Right:
        return QStringLiteral("right");
    // Other view kinds have no side name, so drawingCaption can also return empty text for them.
    default:
        return QString();
    }
}

QString drawingCaption(const CDimensionDrawing* drawing, ViewType viewKind)
{
    const QString name = drawing ? QString::fromStdString(drawing->getName()).trimmed() : QString();
    // The name is trimmed before this test, so a drawing named with blanks only gets the side
    // name, such as "front".
    return name.isEmpty() ? reportViewSideName(viewKind) : name;
}

const CDimensionDrawing* drawingOpenInView(int viewNumber)
{
    IModel* model = getController()->getModel();
    const CDimensionDrawingMixinCollection* drawings = model ? getLevelDimensionDrawings(*model) : nullptr;
    // The view number is a position in the collection of the current level; it is turned into an
    // id first, and the drawing is then found by that id.
    return drawings ? drawings->getById(drawings->getIdAt(viewNumber)) : nullptr;
}

QString getReportTempFolder()
{
    // A work folder of this run, readable by the user alone: a folder of a fixed name in the shared
    // temporary folder could belong to another account, which would then see or supply the pictures.
    // Removed at exit; the next start removes the one a killed run left.
    static const QTemporaryDir folder(workfiles::folderTemplate());
    // The folder is static and made once, on the first call. If that failed, later calls do not
    // try again: each one logs the warning and returns empty text, which callers must not use as a
    // path prefix.
    if (!folder.isValid())
    {
        qWarning().noquote() << "Cannot make the report work folder -" << folder.errorString();
        return QString();
    }
    // The trailing slash lets callers append a file name directly.
    return folder.path() + QLatin1Char('/');
}

IEntity* currentLevelEntity()
{
    IModel* model = getController()->getModel();
    if (!model)
        return nullptr;
    // The current object is chosen by editing level, because the model keeps a separate current
    // assembly, door, drawer, board and hardware.
    switch (model->getLevel())
    {
    case EditingLevel::Project:
        return model->getProject();
    case EditingLevel::Assembly:
        return model->getCurrentAssembly();
    case EditingLevel::Door:
        return model->getCurrentDoor();
    case EditingLevel::Drawer:
        return model->getCurrentDrawer();
    case EditingLevel::BoardInAssembly:
    case EditingLevel::BoardInDoor:
    case EditingLevel::BoardInDrawer:
    case EditingLevel::BoardInHardware:
        return model->getCurrentBoard();
    case EditingLevel::HardwareInAssembly:
    case EditingLevel::HardwareInDoor:
    case EditingLevel::BoardInHardwareInDoor:
    case EditingLevel::HardwareInDrawer:
    case EditingLevel::BoardInHardwareInDrawer:
        return model->getCurrentHardware();
    }
    // Reached only for a level that has no case above.
    return nullptr;
}

// The focused object is recorded in the initialiser list, before the body shows another one; read
// any later, it would be the loaned object and the destructor could not bring the earlier one
// back. A null view makes both constructor and destructor do nothing.
RenderViewLoan::RenderViewLoan(OgreView* renderView, ViewType viewKind, Object* object)
    : m_view(renderView), m_previous(renderView ? renderView->getFocusedObject() : nullptr)
{
    if (!m_view)
        return;
    m_view->setViewType(viewKind, true);
    showObjectInView(m_view, object);
    m_view->setShowGrid(false);
    m_view->setShowHints(false);
    m_view->setShowTitle(false);
    m_view->setShowDimLines(true);
}

RenderViewLoan::~RenderViewLoan()
{
    if (!m_view)
        return;
    if (m_previous)
        showObjectInView(m_view, m_previous);
    // The view type is set to a fixed value here, not to one remembered by the constructor, which
    // records only the focused object.
    m_view->setViewType(View::Image, true);
}
} // namespace reporting
