// The 3D views' context menu: the design operations that fit the editing level and the selection,
// each forwarded to the General Spreadsheet's view, which shares the selection with the 3D views.
#include "mainframe/CMainWindow.h"

#include "commands/CRotateItemCommand.h"
#include "commands/IController.h"
#include "model/CBoard.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewPanel.h"
#include "spreadsheets/ISHView.h"
#include "spreadsheets/SpreadsheetForm.h"

#include <QMenu>

namespace
{
bool isOrdinaryLevel(EditingLevel level)
{
    switch (level)
    {
    case EditingLevel::Project:
    case EditingLevel::Assembly:
    case EditingLevel::Door:
    case EditingLevel::Drawer:
    case EditingLevel::HardwareInAssembly:
    case EditingLevel::HardwareInDoor:
    case EditingLevel::HardwareInDrawer:
        return true;
    default:
        return false;
    }
}

struct InsertEntry
{
    const char* text;
    ItemKind kind;
};

std::vector<InsertEntry> insertEntriesFor(EditingLevel level)
{
    switch (level)
    {
    case EditingLevel::Project:
        return {{"Insert Assembly", ItemKind::Assembly}};
    case EditingLevel::Assembly:
        return {{"Insert Board", ItemKind::BoardInAssembly},
                {"Insert Hardware", ItemKind::HardwareInAssembly},
                {"Insert Door", ItemKind::DoorInAssembly},
                {"Insert Drawer", ItemKind::DrawerInAssembly}};
    case EditingLevel::Door:
        return {{"Insert Door Board", ItemKind::BoardInDoor},
                {"Insert Door Hardware", ItemKind::HardwareInDoor}};
    case EditingLevel::Drawer:
        return {{"Insert Drawer Board", ItemKind::BoardInDrawer},
                {"Insert Drawer Hardware", ItemKind::HardwareInDrawer}};
    case EditingLevel::HardwareInAssembly:
        return {{"Insert Hardware Board", ItemKind::BoardInHardware}};
    case EditingLevel::HardwareInDoor:
        return {{"Insert Hardware Board", ItemKind::BoardInHardwareInDoor}};
    case EditingLevel::HardwareInDrawer:
        return {{"Insert Hardware Board", ItemKind::BoardInHardwareInDrawer}};
    default:
        return {};
    }
}

// The three rotation entries: "Rotate left 90°", "Rotate 180°", "Rotate right 90°".
void addRotationEntries(QMenu* submenu, CMainWindow* window, const char* iconPrefix)
{
    const QString degree(QChar(176));
    const QString icons = QStringLiteral(":/TW_V21/Resources/") + QLatin1String(iconPrefix);
    QAction* left = submenu->addAction(QIcon(icons + QStringLiteral("-90CCW.png")),
                                       QStringLiteral("Rotate left 90") + degree);
    QObject::connect(left, &QAction::triggered, window, &CMainWindow::onContextRotateAction_90);
    QAction* half =
        submenu->addAction(QIcon(icons + QStringLiteral("-180.png")), QStringLiteral("Rotate 180") + degree);
    QObject::connect(half, &QAction::triggered, window, &CMainWindow::onContextRotateAction_180);
    QAction* right = submenu->addAction(QIcon(icons + QStringLiteral("-90CW.png")),
                                        QStringLiteral("Rotate right 90") + degree);
    QObject::connect(right, &QAction::triggered, window, &CMainWindow::onContextRotateAction_270);
}
} // namespace

void CMainWindow::connectViewSignals()
{
    OgreViewLayout* layout = m_centralFrame->getOrgeForm()->getViewLayout();
    for (const ViewType type : viewtypes::ModelViews)
    {
        OgreView* view = layout->findViewByType(type, false, false);
        if (!view)
            continue;
        connect(view, &OgreView::viewContextMenuCall, this, &CMainWindow::initViewsContextMenu);
        connect(view, &OgreView::printView, this, &CMainWindow::onPrintView);
    }
}

ISHView* CMainWindow::generalView() const
{
    return m_fullSpreadsheet ? m_fullSpreadsheet->view() : nullptr;
}

ISHView* CMainWindow::objectView() const
{
    return m_objectSpreadsheet ? m_objectSpreadsheet->view() : nullptr;
}

void CMainWindow::initViewsContextMenu(View*, QMenu* menu)
{
    buildViewsContextMenu(menu);
}

QMenu* CMainWindow::buildViewsContextMenu(QMenu* menu)
{
    if (!menu)
        menu = new QMenu(this);
    IModel* model = m_controller->getModel();
    const CProject* project = model->getProject();
    if (project && project->isShrinkStretchMode())
    {
        menu->clear();
        return menu;
    }
    if (project && project->isEditSlantingMode())
        return menu;
    const EditingLevel level = model->getLevel();
    const bool ordinary = isOrdinaryLevel(level);

    ISHView* view = generalView();
    const int selected = view ? view->selectedIndexCount() : 0;
    const int boards = view ? view->selectedBoardCount() : 0;
    const int hiddenBoards = view ? view->selectedHiddenBoardCount() : 0;
    const int containers = view ? view->selectedContainerCount() : 0;
    const int originContainers = view ? view->selectedOriginContainerCount() : 0;
    const CBoard* board = model->getCurrentBoard();

    QMenu* insert = nullptr;
    if (ordinary)
    {
        insert = new QMenu(tr("Insert"), menu);
        for (const InsertEntry& entry : insertEntriesFor(level))
        {
            QAction* action = insert->addAction(tr(entry.text));
            action->setData(static_cast<int>(entry.kind));
        }
    }

    const bool boardLevel = ordinary && level != EditingLevel::Project;
    if (boardLevel && boards > 0 && hiddenBoards == 0)
    {
        addRotationEntries(menu->addMenu(tr("Rotate board")), this, "board");

        QMenu* orientation = menu->addMenu(tr("Orientation"));
        const int current = board ? board->getThicknessDirection() : -1;
        QAction* vertical =
            orientation->addAction(QIcon(QStringLiteral(":/TW_V21/Resources/vert.png")), tr("Vertical"));
        vertical->setEnabled(current != eDimensionNames::Vertical);
        connect(vertical, &QAction::triggered, this, &CMainWindow::onContextOrientationVertical);
        QAction* horizontal =
            orientation->addAction(QIcon(QStringLiteral(":/TW_V21/Resources/horiz.png")), tr("Horizontal"));
        horizontal->setEnabled(current != eDimensionNames::Horizontal);
        connect(horizontal, &QAction::triggered, this, &CMainWindow::onContextOrientationHorizontal);
        QAction* flat =
            orientation->addAction(QIcon(QStringLiteral(":/TW_V21/Resources/flat.png")), tr("Flat"));
        flat->setEnabled(current != eDimensionNames::Flat);
        connect(flat, &QAction::triggered, this, &CMainWindow::onContextOrientationFlat);

        QAction* hide = menu->addAction(tr("Hide selected"));
        connect(hide, &QAction::triggered, this, &CMainWindow::onContextHideAction);

        QMenu* colours = menu->addMenu(tr("Board Color"));
        const QColor reference = board ? board->getColor() : QColor(Qt::white);
        const auto addColour = [&](const QString& text, void (CMainWindow::*slot)(), const QColor& colour)
        {
            QAction* action = colours->addAction(text);
            connect(action, &QAction::triggered, this, slot);
            if (colour.isValid() && reference == colour)
            {
                action->setCheckable(true);
                action->setChecked(true);
            }
            return action;
        };
        const QAction* red = addColour(tr("Red"), &CMainWindow::onColorBoardRedAction, QColor(Qt::red));
        const QAction* blue = addColour(tr("Blue"), &CMainWindow::onColorBoardBlueAction, QColor(Qt::blue));
        const QAction* yellow =
            addColour(tr("Yellow"), &CMainWindow::onColorBoardYellowAction, QColor(Qt::yellow));
        QAction* standard = addColour(tr("Default"), &CMainWindow::onColorBoardDefaultAction, QColor());
        if (!red->isChecked() && !blue->isChecked() && !yellow->isChecked() && boards == 1)
        {
            standard->setCheckable(true);
            standard->setChecked(true);
        }
    }

    if ((level == EditingLevel::Project || level == EditingLevel::Assembly) && containers > 0)
    {
        if (originContainers == 0 || originContainers == containers)
        {
            QAction* origin = menu->addAction(tr("Show origin of selected"));
            origin->setCheckable(true);
            origin->setChecked(originContainers == containers);
            connect(origin, &QAction::triggered, this, &CMainWindow::onContextShowOriginAction);
        }
        if (level == EditingLevel::Project)
        {
            addRotationEntries(menu->addMenu(tr("Rotate Assembly")), this, "assembly");
            QAction* mirror = menu->addAction(tr("Clone and mirror"));
            connect(mirror, &QAction::triggered, this, &CMainWindow::onContextCloneAndMirrorAction);
            QAction* merge = menu->addAction(tr("Merge this assembly with another"));
            connect(merge, &QAction::triggered, this, &CMainWindow::onContextAssemblyMergeAction);
        }
    }

    if (ordinary && selected > 0 && hiddenBoards == 0)
    {
        QAction* clone = menu->addAction(QStringLiteral("Clone selected"));
        connect(clone, &QAction::triggered, this, &CMainWindow::onContextCloneAction);
        QAction* remove = menu->addAction(QStringLiteral("Delete selected"));
        connect(remove, &QAction::triggered, this, &CMainWindow::onContextDeleteAction);
    }

    if (insert)
    {
        menu->addMenu(insert);
        connect(insert, &QMenu::triggered, this, &CMainWindow::onContextInsertItem);
    }
    return menu;
}

void CMainWindow::onContextInsertItem(QAction* action)
{
    if (ISHView* view = generalView())
        view->onInsertItem(action);
}

void CMainWindow::onContextDeleteAction()
{
    if (ISHView* view = generalView())
        view->onItemDeleteAction();
}

void CMainWindow::onContextCloneAction()
{
    if (ISHView* view = generalView())
        view->onItemCloneAction();
}

void CMainWindow::onContextCloneAndMirrorAction()
{
    if (ISHView* view = generalView())
        view->onItemCloneAndMirrorAction();
}

void CMainWindow::onContextAssemblyMergeAction()
{
    if (ISHView* view = generalView())
        view->onItemAssemblyMergeAction();
}

void CMainWindow::onContextRotateAction_90()
{
    if (ISHView* view = generalView())
        view->onItemRotateAction(raLeft90);
}

void CMainWindow::onContextRotateAction_180()
{
    if (ISHView* view = generalView())
        view->onItemRotateAction(ra180);
}

void CMainWindow::onContextRotateAction_270()
{
    if (ISHView* view = generalView())
        view->onItemRotateAction(raRight90);
}

void CMainWindow::onContextOrientationVertical()
{
    if (ISHView* view = generalView())
        view->onItemOrientationAction(eDimensionNames::Vertical);
}

void CMainWindow::onContextOrientationHorizontal()
{
    if (ISHView* view = generalView())
        view->onItemOrientationAction(eDimensionNames::Horizontal);
}

void CMainWindow::onContextOrientationFlat()
{
    if (ISHView* view = generalView())
        view->onItemOrientationAction(eDimensionNames::Flat);
}

void CMainWindow::onContextHideAction()
{
    if (ISHView* view = generalView())
        view->onItemHideAction();
}

void CMainWindow::onContextShowOriginAction()
{
    if (ISHView* view = generalView())
        view->onItemShowOriginAction();
}

void CMainWindow::onContextShrinkStretchAssemblyAction()
{
    if (ISHView* view = generalView())
        view->onItemShrinkStretchAssemblyAction();
}

void CMainWindow::colourSelectedBoards(const QColor& colour)
{
    // Selections are mirrored between the spreadsheets: the first one holding rows colours them, as one
    // step. Only when neither holds any does the General Spreadsheet say that nothing is selected.
    ISHView* general = generalView();
    ISHView* object = objectView();
    if (general && general->selectedIndexCount() > 0)
        general->onColorBoardAction(colour);
    else if (object && object->selectedIndexCount() > 0)
        object->onColorBoardAction(colour);
    else if (general)
        general->onColorBoardAction(colour);
}

void CMainWindow::onColorBoardRedAction()
{
    colourSelectedBoards(QColor(255, 0, 0, 255));
}

void CMainWindow::onColorBoardBlueAction()
{
    colourSelectedBoards(QColor(0, 0, 255, 255));
}

void CMainWindow::onColorBoardYellowAction()
{
    colourSelectedBoards(QColor(255, 255, 0, 255));
}

void CMainWindow::onColorBoardDefaultAction()
{
    colourSelectedBoards(QColor(0, 0, 0, 0));
}
