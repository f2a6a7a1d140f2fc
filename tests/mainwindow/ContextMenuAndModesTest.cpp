// The 3D views' context menu by level, selection and mode, the edit modes switched from the window, and
// the Delete key.
#include "MainWindowFixture.h"

#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CMaterialService.h"
#include "model/CHole.h"
#include "model/CMaterial.h"
#include "model/CSlantingData.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewPanel.h"
#include "spreadsheets/SHItem.h"
#include "spreadsheets/SHModel.h"
#include "spreadsheets/SpreadsheetForm.h"

#include "commands/CChangeCurrentElement.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTest>

namespace
{
QStringList entries(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

const QAction* find(const QMenu& menu, const QString& text)
{
    for (const QAction* action : menu.actions())
    {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (const QAction* inner = find(*action->menu(), text))
                return inner;
    }
    return nullptr;
}
} // namespace

class ContextMenu : public MainWindowTest
{
  protected:
    // Selects the elements' rows in the General Spreadsheet, as a pick in a 3D view would.
    void select(std::initializer_list<const IEntity*> elements)
    {
        SpreadsheetForm* sheet = window->generalSpreadsheet();
        sheet->updateForCurrentItem();
        auto* view = qobject_cast<QAbstractItemView*>(sheet->viewWidget());
        ASSERT_NE(view, nullptr);
        view->selectionModel()->clearSelection();
        for (const IEntity* element : elements)
        {
            ItemIdentifier identifier;
            element->makeIdentifier(&identifier);
            SHItem* row = sheet->model()->findRow(identifier);
            ASSERT_NE(row, nullptr);
            view->selectionModel()->select(row->index(), QItemSelectionModel::Select);
        }
    }
    // The elements whose rows the General Spreadsheet has selected, each once.
    std::vector<ItemIdentifier> generalSelection()
    {
        SpreadsheetForm* sheet = window->generalSpreadsheet();
        auto* view = qobject_cast<QAbstractItemView*>(sheet->viewWidget());
        std::vector<ItemIdentifier> selected;
        for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
        {
            ISHItem* item = sheet->model()->itemAt(index);
            SHItem* row = item ? item->getOwnerRow() : nullptr;
            if (row && std::find(selected.begin(), selected.end(), row->getIdentifier()) == selected.end())
                selected.push_back(row->getIdentifier());
        }
        return selected;
    }
    std::unique_ptr<QMenu> menu()
    {
        auto built = std::make_unique<QMenu>();
        window->buildViewsContextMenu(built.get());
        return built;
    }
};

TEST_F(ContextMenu, BoardsAtTheAssemblyLevelGetTheBoardEntriesAndInserts)
{
    openKitchen();
    goTo(*board(), EditingLevel::Assembly);
    select({board()});
    const std::unique_ptr<QMenu> built = menu();
    EXPECT_EQ(entries(*built), (QStringList{"Rotate board", "Orientation", "Hide selected", "Board Color",
                                            "Clone selected", "Delete selected", "Insert"}));
    const QAction* insert = find(*built, "Insert Door");
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(insert->data().toInt(), static_cast<int>(ItemKind::DoorInAssembly));
    ASSERT_NE(find(*built, QStringLiteral("Rotate left 90") + QChar(176)), nullptr);
    // The kitchen's boards stand vertical: that orientation is not offered again.
    const QAction* vertical = find(*built, "Vertical");
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(vertical->isEnabled(), board()->getThicknessDirection() != 1);
    // One board of the default colour: "Default" is checked.
    EXPECT_TRUE(find(*built, "Default")->isChecked());
}

TEST_F(ContextMenu, AssembliesAtTheProjectLevelGetRotationMirrorAndMerge)
{
    openKitchen();
    select({assembly(0), assembly(1)});
    const std::unique_ptr<QMenu> built = menu();
    EXPECT_EQ(entries(*built), (QStringList{"Show origin of selected", "Rotate Assembly", "Clone and mirror",
                                            "Merge this assembly with another", "Clone selected",
                                            "Delete selected", "Insert"}));
    EXPECT_FALSE(find(*built, "Show origin of selected")->isChecked());
}

TEST_F(ContextMenu, DetailsLevelsShrinkModeAndHiddenBoardsCutTheMenuDown)
{
    openKitchen();
    goTo(*board(), EditingLevel::Assembly);
    goTo(*board(), EditingLevel::BoardInAssembly);
    EXPECT_TRUE(entries(*menu()).isEmpty());

    goTo(*board(), EditingLevel::Assembly);
    project()->setShrinkStretchMode(true);
    QMenu viewMenu;
    viewMenu.addAction(QStringLiteral("Fit all"));
    window->buildViewsContextMenu(&viewMenu);
    EXPECT_TRUE(viewMenu.actions().isEmpty());
    project()->setShrinkStretchMode(false);
}

TEST_F(ContextMenu, InsertFromTheMenuRunsThroughTheSpreadsheet)
{
    openKitchen();
    const int assemblies = project()->CAssemblyMixinCollection::getCount();
    const std::unique_ptr<QMenu> built = menu();
    QAction* insert = const_cast<QAction*>(find(*built, "Insert Assembly"));
    ASSERT_NE(insert, nullptr);
    insert->trigger();
    EXPECT_EQ(project()->CAssemblyMixinCollection::getCount(), assemblies + 1);
}

TEST_F(MainWindowTest, ShapeAndSlantingModesAreRefusedWhereTheBoardCannotEnterThem)
{
    // Without a project or board nothing happens beyond a word why.
    window->ui.miViewSlanting->setChecked(true);
    EXPECT_FALSE(window->ui.miViewSlanting->isChecked());
    ASSERT_EQ(boxes.size(), 1u);
    window->ui.miViewAttributesShape->setChecked(true);
    EXPECT_FALSE(window->ui.miViewAttributesShape->isChecked());
    window->onStartChangeMaterials();
    EXPECT_EQ(boxes.size(), 3u);

    openKitchen();
    goTo(*board(), EditingLevel::Assembly);
    goTo(*board(), EditingLevel::BoardInAssembly);
    // The first board carries holes: slanting is refused, and a second try reacts again.
    boxes.clear();
    window->ui.miViewSlanting->setChecked(true);
    EXPECT_FALSE(window->ui.miViewSlanting->isChecked());
    EXPECT_FALSE(project()->isEditSlantingMode());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Can't enter slanting mode because the board has attributes applied.");
    window->ui.miViewSlanting->setChecked(true);
    EXPECT_EQ(boxes.size(), 2u);

    // A board without attributes enters shape mode and leaves it again.
    goTo(*board(1), EditingLevel::Assembly);
    goTo(*board(1), EditingLevel::BoardInAssembly);
    window->ui.miViewAttributesShape->setChecked(true);
    EXPECT_TRUE(project()->isEditSurfaceMode());
    window->ui.miViewAttributesShape->setChecked(false);
    EXPECT_FALSE(project()->isEditSurfaceMode());
}

TEST_F(MainWindowTest, DeleteNeedsTheItemAtItsOwnLevel)
{
    openKitchen();
    goTo(*assembly(), EditingLevel::Assembly);
    ItemIdentifier identifier;
    assembly()->makeIdentifier(&identifier);
    model()->setCurrentItem(identifier);
    const int assemblies = project()->CAssemblyMixinCollection::getCount();
    window->onDeleteCurrentItem();
    EXPECT_EQ(project()->CAssemblyMixinCollection::getCount(), assemblies);

    // At the project level the level panel deletes the current assembly.
    goTo(*assembly(), EditingLevel::Project);
    answers = {platform::Yes};
    window->onDeleteCurrentItem();
    EXPECT_EQ(project()->CAssemblyMixinCollection::getCount(), assemblies - 1);
}

// Picking a door in a 3D view, then Ctrl+Z and Ctrl+Y: the view's own current-cell change read the held
// Ctrl and toggled rows in and out, so the General Spreadsheet ended with the cabinet's row selected
// while the views showed the door, and "Delete selected" deleted the whole cabinet.
TEST_F(ContextMenu, AfterUndoAndRedoDeleteSelectedTakesThePickedDoorOnly)
{
    openKitchen();
    goTo(*assembly(), EditingLevel::Assembly);
    ItemIdentifier doorId;
    door()->makeIdentifier(&doorId);
    ASSERT_TRUE(controller->executeCommand(createChangeCurrentElementCommand(doorId, false), nullptr));
    EXPECT_EQ(generalSelection(), std::vector<ItemIdentifier>{doorId});

    // Ctrl goes down through the window system, as from the keyboard, and stays down for both steps.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::keyPress(window->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
    ASSERT_EQ(QGuiApplication::keyboardModifiers(), Qt::ControlModifier);
    controller->Undo();
    controller->Redo();
    QTest::keyRelease(window->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(model()->getCurrentIdentifier(), doorId);
    EXPECT_EQ(generalSelection(), std::vector<ItemIdentifier>{doorId});

    const int assemblies = project()->CAssemblyMixinCollection::getCount();
    const int doors = assembly()->CDoorMixinCollection::getCount();
    const int boards = assembly()->CBoardMixinCollection::getCount();
    window->onContextDeleteAction();
    EXPECT_EQ(project()->CAssemblyMixinCollection::getCount(), assemblies);
    EXPECT_EQ(assembly()->CDoorMixinCollection::getCount(), doors - 1);
    EXPECT_EQ(assembly()->CBoardMixinCollection::getCount(), boards);
}

// Two rows picked in the level spreadsheet (a click, then Ctrl+click) are the selection the views' menu
// acts on: the General Spreadsheet mirrors both and keeps them when the second becomes current.
TEST_F(ContextMenu, RowsPickedInTheLevelSpreadsheetAreWhatDeleteSelectedTakes)
{
    openKitchen();
    goTo(*assembly(), EditingLevel::Project);
    SpreadsheetForm* level = window->levelSpreadsheet();
    auto* view = qobject_cast<QAbstractItemView*>(level->viewWidget());
    ASSERT_NE(view, nullptr);
    ItemIdentifier first;
    ItemIdentifier second;
    assembly(0)->makeIdentifier(&first);
    assembly(1)->makeIdentifier(&second);
    view->selectionModel()->setCurrentIndex(level->model()->findRow(first)->index(),
                                            QItemSelectionModel::ClearAndSelect);
    view->selectionModel()->setCurrentIndex(level->model()->findRow(second)->index(), QItemSelectionModel::Select);
    EXPECT_EQ(generalSelection(), (std::vector<ItemIdentifier>{first, second}));

    answers = {platform::Yes};
    window->onContextDeleteAction();
    EXPECT_EQ(project()->CAssemblyMixinCollection::getCount(), 0);
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(boxes.back().text.startsWith("Delete these 2 items?"));
}

TEST_F(ContextMenu, EveryViewKindHandsItsMenuToTheWindow)
{
    openKitchen();
    OgreViewLayout* layout = window->centralFrame()->getOrgeForm()->getViewLayout();
    for (const ViewType type : viewtypes::ModelViews)
    {
        OgreView* view = layout->findViewByType(type, false, false);
        ASSERT_NE(view, nullptr) << viewtypes::name(type);
        QMenu viewMenu;
        emit view->viewContextMenuCall(view, &viewMenu);
        EXPECT_EQ(entries(viewMenu), QStringList{"Insert"}) << viewtypes::name(type);
    }
}

// Every update of a board is checked whole, so a board that no longer matches its material cannot be
// hidden either: the hide says why instead of doing nothing.
TEST_F(ContextMenu, HidingABoardThatFailsItsCheckSaysWhy)
{
    openKitchen();
    CMaterial material;
    material.setName("Birch");
    const double size[3] = {18, 1220, 2440};
    material.setSize(size);
    ASSERT_TRUE(CDatabaseServiceManager::MaterialService()->save(&database, material));
    model()->loadMaterials(&database);
    // The kitchen's boards are 19 thick.
    board()->setMaterialId(material.getDatabaseId());
    goTo(*board(), EditingLevel::Assembly);
    select({board()});
    const std::unique_ptr<QMenu> built = menu();
    const QAction* hide = find(*built, "Hide selected");
    ASSERT_NE(hide, nullptr);
    const_cast<QAction*>(hide)->trigger();
    EXPECT_FALSE(board()->isHiddenInScene());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("Board \"Board0\" does not fit into the material selected."))
        << boxes[0].text.toStdString();
}

// Board Color colours the selected boards as one step and says nothing more; only an empty selection
// is told "Nothing is selected." (once).
TEST_F(ContextMenu, BoardColorColoursTheSelectionOnceWithoutAWarning)
{
    openKitchen();
    goTo(*board(), EditingLevel::Assembly);
    window->ShowAssemblyBoardsSpreadsheet();
    select({board(0), board(1)});
    const int steps = controller->getAppliedCount();
    const std::unique_ptr<QMenu> built = menu();
    QAction* red = const_cast<QAction*>(find(*built, "Red"));
    ASSERT_NE(red, nullptr);
    red->trigger();
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text.toStdString());
    EXPECT_EQ(board(0)->getColor(), QColor(255, 0, 0, 255));
    EXPECT_EQ(board(1)->getColor(), QColor(255, 0, 0, 255));
    EXPECT_EQ(controller->getAppliedCount(), steps + 1);
    controller->Undo();
    EXPECT_EQ(board(0)->getColor(), QColor(0, 0, 0, 0));
    EXPECT_EQ(board(1)->getColor(), QColor(0, 0, 0, 0));

    auto* general = qobject_cast<QAbstractItemView*>(window->generalSpreadsheet()->viewWidget());
    general->selectionModel()->clearSelection();
    auto* object = qobject_cast<QAbstractItemView*>(window->objectSpreadsheet()->viewWidget());
    object->selectionModel()->clearSelection();
    window->onColorBoardBlueAction();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Nothing is selected.");
    EXPECT_EQ(board(0)->getColor(), QColor(0, 0, 0, 0));
}
