// The assembly, door, drawer and hardware panels on the kitchen: one undoable update command per
// typed value, refusals that blink and leave the model alone, the unique-name question, Delete and
// Clone at the panel's level, and Make Standard outside the project and its history.
#include "PanelFixture.h"
#include "SpinBoxTyping.h"

#include "commands/DimLineActionDetails.h"
#include "forms/AssemblyForm.h"
#include "forms/DoorForm.h"
#include "forms/DrawerForm.h"
#include "forms/HardwareForm.h"
#include "formwidgets/GeneralDimLocWidget.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CProject.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTextEdit>

namespace
{
class ContainerPanelsTest : public PanelFixture
{
  protected:
    void typeWidth(ContainerForm& form, const char* width)
    {
        typing::typeAndEnter(*form.ui.dimLocWidget->ui.doubleSpinBoxWidth, QString::fromLatin1(width));
        QTest::mouseClick(form.ui.dimLocWidget->ui.pushButtonRight, Qt::LeftButton);
    }
    void typeName(ContainerForm& form, const char* name)
    {
        QLineEdit* edit = form.ui.dimLocWidget->ui.lineEditName;
        typing::focus(*edit);
        // Pasted over the old name and applied with Enter.
        edit->selectAll();
        edit->insert(QString::fromLatin1(name));
        QTest::keyClick(edit, Qt::Key_Return);
    }
    int rows(const char* sql)
    {
        QSqlQuery query = database.newQuery();
        if (!query.exec(QString::fromLatin1(sql)) || !query.next())
            return -1;
        return query.value(0).toInt();
    }
};
} // namespace

TEST_F(ContainerPanelsTest, TypedDoorWidthIsOneUndoableCommandCarryingTheRotation)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly));
    DoorForm form;
    form.show();
    form.Update(eElementChangeSource::ecsGeneralRefresh, nullptr);
    ASSERT_TRUE(form.isEnabled());
    EXPECT_EQ(form.ui.dimLocWidget->ui.lineEditName->text(), "Door0");
    grab(form, "door-panel");

    const int history = controller->getHistorySize();
    typeWidth(form, "450");
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    EXPECT_EQ(door->getDimensions()[1], 450.0);
    EXPECT_EQ(door->getRotationAngle(), 30.0);
    EXPECT_EQ(door->getPivotPoint()[1], 2.0);
    EXPECT_EQ(door->getRotationDirection(), 1);
    EXPECT_TRUE(door->getPanelEdit()) << "the fraction-display choice is always stored";
    EXPECT_FALSE(form.ui.groupBoxErrors->isVisible());

    controller->Undo();
    EXPECT_EQ(door->getDimensions()[1], 500.0);
    EXPECT_EQ(form.ui.dimLocWidget->ui.doubleSpinBoxWidth->value(), 500.0);
}

TEST_F(ContainerPanelsTest, RefusedUpdateBlinksListsTheReasonAndLeavesTheModel)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly));
    DoorForm form;
    form.show();
    const int history = controller->getHistorySize();
    typeWidth(form, "2500");
    EXPECT_EQ(door->getDimensions()[1], 500.0);
    EXPECT_EQ(controller->getHistorySize(), history);
    EXPECT_TRUE(form.blinker().isActive());
    EXPECT_TRUE(form.ui.groupBoxErrors->isVisible());
    EXPECT_EQ(form.ui.listErrors->text(),
              "Door \"Door0\" does not fit into the boundary of the current Assembly.");
    grab(form, "door-panel-refused");
}

// A location field that leaves its axis disagreeing says why nothing is applied and how to settle it.
TEST_F(ContainerPanelsTest, DisagreeingLocationFieldsListTheirReason)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly));
    DoorForm form;
    form.show();
    const int history = controller->getHistorySize();
    typing::typeAndEnter(*form.ui.dimLocWidget->ui.doubleSpinBoxLeft, QStringLiteral("40"));
    EXPECT_EQ(controller->getHistorySize(), history);
    EXPECT_TRUE(form.ui.groupBoxErrors->isVisible());
    EXPECT_EQ(form.ui.listErrors->text(), "Left, Width and Right do not agree, so nothing is applied: press the "
                                          "button of the value to recalculate from the other two.");
    grab(form, "door-panel-disagreeing");

    QTest::mouseClick(form.ui.dimLocWidget->ui.pushButtonRight, Qt::LeftButton);
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    EXPECT_FALSE(form.ui.groupBoxErrors->isVisible());
    EXPECT_FALSE(form.blinker().isActive());
}

TEST_F(ContainerPanelsTest, TakenNameAsksAndNoAppliesNothingYesRenames)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly));
    DoorForm form;
    form.show();
    const int history = controller->getHistorySize();

    answers = {platform::No};
    typeName(form, "Door1");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Apply changes");
    EXPECT_EQ(controller->getHistorySize(), history);
    EXPECT_EQ(door->getName(), "Door0");

    answers = {platform::Yes};
    form.VerifyAndApply();
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    EXPECT_NE(door->getName(), "Door1");
    EXPECT_NE(door->getName(), "Door0");
    EXPECT_EQ(form.ui.dimLocWidget->ui.lineEditName->text().toStdString(), door->getName());
}

// Typed key by key, a name that passes another on the way ("Door1" on the way to "Door10") asks nothing
// and is one step; a name that is taken asks once, when it is entered.
TEST_F(ContainerPanelsTest, ATypedNameIsAppliedOnceWhenEntered)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly));
    DoorForm form;
    form.show();
    QLineEdit* edit = form.ui.dimLocWidget->ui.lineEditName;
    const int history = controller->getHistorySize();
    ASSERT_TRUE(typing::focus(*edit));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Door10"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(door->getName(), "Door0");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(door->getName(), "Door10");
    EXPECT_EQ(controller->getHistorySize(), history + 1);

    answers = {platform::No};
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Door1"));
    QTest::keyClick(edit, Qt::Key_Return);
    typing::focus(*form.ui.dimLocWidget->ui.textEdit);
    EXPECT_EQ(boxes.size(), 1u) << "asked once, on Enter, not again on leaving";
    EXPECT_EQ(door->getName(), "Door10");
    EXPECT_EQ(controller->getHistorySize(), history + 1);
}

TEST_F(ContainerPanelsTest, DeleteAndCloneRunAtTheTargetLevelAsOneStep)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly));
    model()->setLevel(EditingLevel::Door);
    DoorForm form;
    const int doors = assembly()->CDoorMixinCollection::getCount();

    form.btnClone_Click();
    EXPECT_EQ(assembly()->CDoorMixinCollection::getCount(), doors + 1);
    EXPECT_EQ(model()->getLevel(), EditingLevel::Assembly);
    controller->Undo();
    EXPECT_EQ(assembly()->CDoorMixinCollection::getCount(), doors);
    EXPECT_EQ(model()->getLevel(), EditingLevel::Door);

    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly));
    QTest::mouseClick(form.ui.btnDelete, Qt::LeftButton);
    EXPECT_EQ(assembly()->CDoorMixinCollection::getCount(), doors - 1);
    controller->Undo();
    EXPECT_EQ(assembly()->CDoorMixinCollection::getCount(), doors);
    EXPECT_EQ(model()->getLevel(), EditingLevel::Door);

    // At the target level the delete runs alone.
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly));
    model()->setLevel(EditingLevel::Assembly);
    form.deleteCurrentItem();
    EXPECT_EQ(model()->getLevel(), EditingLevel::Assembly);
    EXPECT_EQ(assembly()->CDoorMixinCollection::getCount(), doors - 1);
}

TEST_F(ContainerPanelsTest, AssemblyPanelAppliesAndDeletesFromAnotherLevel)
{
    project()->setUnits(0);
    makeCurrent(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly));
    AssemblyForm form;
    form.show();
    ASSERT_TRUE(form.isEnabled());
    EXPECT_EQ(form.ui.dimLocWidget->ui.lineEditName->text(), "Assembly0");
    grab(form, "assembly-panel");

    const int history = controller->getHistorySize();
    typing::typeAndEnter(*form.ui.dimLocWidget->ui.doubleSpinBoxHeight, "750");
    QTest::mouseClick(form.ui.dimLocWidget->ui.pushButtonTop, Qt::LeftButton);
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    EXPECT_EQ(assembly()->getDimensions()[0], 750.0);
    EXPECT_TRUE(assembly()->getDisplayUnitsChoice());

    // Switch Units stores the display mode with the assembly through one more update.
    EXPECT_TRUE(form.ui.btnConvertUnits->isEnabled());
    QTest::mouseClick(form.ui.btnConvertUnits, Qt::LeftButton);
    EXPECT_TRUE(assembly()->getDisplayUnits());
    EXPECT_EQ(controller->getHistorySize(), history + 2);

    model()->setLevel(EditingLevel::Assembly);
    const int assemblies = project()->getAssemblyCount();
    form.deleteCurrentItem();
    EXPECT_EQ(project()->getAssemblyCount(), assemblies - 1);
    EXPECT_EQ(model()->getLevel(), EditingLevel::Project);
    controller->Undo();
    EXPECT_EQ(project()->getAssemblyCount(), assemblies);
    EXPECT_EQ(model()->getLevel(), EditingLevel::Assembly);
}

TEST_F(ContainerPanelsTest, WithoutAnItemThePanelIsDisabled)
{
    controller->newModel();
    AssemblyForm assemblyForm;
    DoorForm doorForm;
    EXPECT_FALSE(assemblyForm.isEnabled());
    EXPECT_FALSE(doorForm.isEnabled());
    EXPECT_EQ(assemblyForm.ui.dimLocWidget->ui.doubleSpinBoxWidth->value(), 0.0);
}

TEST_F(ContainerPanelsTest, HardwarePanelFollowsItsLevel)
{
    makeCurrent(ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::HardwareInDoor));
    HardwareForm form(ItemKind::HardwareInDoor);
    form.show();
    ASSERT_TRUE(form.isEnabled());
    EXPECT_EQ(form.ui.dimLocWidget->ui.lineEditName->text(), "Knob");
    grab(form, "hardware-panel");
    // The origin of the knob's parent: the assembly plus the door.
    EXPECT_EQ(form.ui.dimLocWidget->m_dParentLeft, 0.0);

    const int history = controller->getHistorySize();
    typeWidth(form, "40");
    EXPECT_EQ(doorHardware->getDimensions()[1], 40.0);
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    controller->Undo();
    EXPECT_EQ(form.ui.dimLocWidget->ui.doubleSpinBoxWidth->value(), 30.0);

    form.setLevel(ItemKind::HardwareInDrawer);
    makeCurrent(ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::HardwareInDrawer));
    form.Update(eElementChangeSource::ecsGeneralRefresh, nullptr);
    EXPECT_EQ(form.ui.dimLocWidget->ui.lineEditName->text(), "Pull");

    form.setLevel(ItemKind::HardwareInAssembly);
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::HardwareInAssembly));
    form.Update(eElementChangeSource::ecsGeneralRefresh, nullptr);
    EXPECT_EQ(form.ui.dimLocWidget->ui.lineEditName->text(), "Hinge");

    form.setLevel(ItemKind::HardwareInDoor);
    assembly()->CDoorMixinCollection::setCurrentId(-1);
    form.Update(eElementChangeSource::ecsGeneralRefresh, nullptr);
    EXPECT_FALSE(form.isEnabled());
}

TEST_F(ContainerPanelsTest, DrawerPanelRefreshesForItsOwnSourcesOnly)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DrawerInAssembly));
    DrawerForm form;
    EXPECT_TRUE(form.isRelevantChange(eElementChangeSource::ecsBoardInDrawer));
    EXPECT_TRUE(form.isRelevantChange(eElementChangeSource::ecsHardwareInDrawer));
    EXPECT_FALSE(form.isRelevantChange(eElementChangeSource::ecsBoardInDoor));
    EXPECT_FALSE(form.isRelevantChange(eElementChangeSource::ecsDoor));
    drawer->setName("Renamed elsewhere");
    controller->notifyModelChanged(eElementChangeSource::ecsDoor, nullptr);
    EXPECT_EQ(form.ui.dimLocWidget->ui.lineEditName->text(), "Drawer0");
    controller->notifyModelChanged(eElementChangeSource::ecsBoardInDrawer, nullptr);
    EXPECT_EQ(form.ui.dimLocWidget->ui.lineEditName->text(), "Renamed elsewhere");
    grab(form, "drawer-panel");
}

TEST_F(ContainerPanelsTest, MakeStandardStoresACopyOutsideTheProjectAndItsHistory)
{
    ASSERT_TRUE(controller->saveModel());
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly));
    DoorForm form;
    const int history = controller->getHistorySize();
    const int projectDoors = rows("SELECT COUNT(*) FROM door WHERE door_standard = 0");
    const int projectBoards = rows("SELECT COUNT(*) FROM board");

    names = {QStringLiteral("Shaker door")};
    form.makeStandard();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].title, "Tarnwick");
    EXPECT_EQ(prompts[0].label, "Please, provide the name for the selected standard door.");
    EXPECT_EQ(prompts[0].proposal, "Door0");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM door WHERE door_standard <> 0 AND door_door_name = 'Shaker door'"),
              1);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Tarnwick message");
    EXPECT_EQ(boxes.back().text, "This Door is successfully saved as Standard and has a name Shaker door");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM door WHERE door_standard = 0"), projectDoors);
    // The door's hardware item came along with it, as new rows; the project's own rows are untouched.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM board"), projectBoards);
    EXPECT_EQ(controller->getHistorySize(), history);
    EXPECT_FALSE(controller->isModified());

    // A taken name is asked for again; cancelling stores nothing.
    prompts.clear();
    names = {QStringLiteral("Shaker door")};
    form.makeStandard();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[1].label, "Name already in use. Please provide a different name.");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM door WHERE door_standard <> 0"), 1);
}

TEST_F(ContainerPanelsTest, FailedStandardWriteSaysSoAndLeavesTheLibrary)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly));
    DoorForm form;
    // The door's hardware item cannot be written: the door row must not stay behind.
    QSqlQuery query = database.newQuery();
    ASSERT_TRUE(query.exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON hardware BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    names = {QStringLiteral("Broken door")};
    form.makeStandard();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM door WHERE door_standard <> 0"), 0);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Warning");
    EXPECT_TRUE(boxes.back().text.contains("could not be saved"));
}

TEST_F(ContainerPanelsTest, StandardAssemblyCopiesItsTreeAsNewRows)
{
    ASSERT_TRUE(controller->saveModel());
    makeCurrent(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly));
    AssemblyForm form;
    const int assemblyId = assembly()->getDatabaseId();
    const QString ownBoards =
        QStringLiteral("SELECT COUNT(*) FROM board WHERE assembly_id = %1").arg(assemblyId);
    const int boardsOfAssembly = rows(ownBoards.toLatin1().constData());
    const int allBoards = rows("SELECT COUNT(*) FROM board");
    names = {QStringLiteral("Base cabinet")};
    form.makeStandard();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM assembly WHERE assembly_standard <> 0"), 1);
    EXPECT_EQ(rows(ownBoards.toLatin1().constData()), boardsOfAssembly);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM board"), allBoards + boardsOfAssembly);
    EXPECT_EQ(assembly()->getDatabaseId(), assemblyId);
    EXPECT_FALSE(controller->isModified());

    // Each records the units of its project, which its lengths are in.
    const auto storedIn = [this](const char* name, int units)
    {
        return rows(QStringLiteral("SELECT COUNT(*) FROM assembly WHERE assembly_standard <> 0 AND "
                                   "assembly_assembly_name = '%1' AND assembly_units = %2")
                        .arg(QLatin1String(name))
                        .arg(units)
                        .toLatin1()
                        .constData());
    };
    const int units = project()->getUnits();
    EXPECT_EQ(storedIn("Base cabinet", units), 1);
    project()->setUnits(1 - units);
    names = {QStringLiteral("Base cabinet in the other units")};
    form.makeStandard();
    EXPECT_EQ(storedIn("Base cabinet in the other units", 1 - units), 1);
    project()->setUnits(units);
}

TEST_F(ContainerPanelsTest, EachTypedFieldIsOneUndoableDoorUpdate)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly));
    DoorForm form;
    form.show();
    auto& dimLoc = *form.ui.dimLocWidget;
    struct Case
    {
        const char* name;
        FractionSpinBox* field;
        QPushButton* recalculate;
        const char* typed;
        int valueIndex; // 0-2 location, 3-5 size
        double expected;
    };
    const Case cases[] = {
        {"bottom", dimLoc.ui.doubleSpinBoxBottom, dimLoc.ui.pushButtonTop, "10", 0, 10.0},
        {"left", dimLoc.ui.doubleSpinBoxLeft, dimLoc.ui.pushButtonRight, "100", 1, 100.0},
        {"front", dimLoc.ui.doubleSpinBoxFront, dimLoc.ui.pushButtonBack, "5", 2, 5.0},
        {"height", dimLoc.ui.doubleSpinBoxHeight, dimLoc.ui.pushButtonTop, "650", 3, 650.0},
        {"width", dimLoc.ui.doubleSpinBoxWidth, dimLoc.ui.pushButtonRight, "480", 4, 480.0},
        {"depth", dimLoc.ui.doubleSpinBoxDepth, dimLoc.ui.pushButtonBack, "22", 5, 22.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int history = controller->getHistorySize();
        const double before =
            c.valueIndex < 3 ? door->getLocation()[c.valueIndex] : door->getDimensions()[c.valueIndex - 3];
        typing::typeAndEnter(*c.field, QString::fromLatin1(c.typed));
        QTest::mouseClick(c.recalculate, Qt::LeftButton);
        EXPECT_EQ(controller->getHistorySize(), history + 1);
        const double after =
            c.valueIndex < 3 ? door->getLocation()[c.valueIndex] : door->getDimensions()[c.valueIndex - 3];
        EXPECT_EQ(after, c.expected);
        controller->Undo();
        const double undone =
            c.valueIndex < 3 ? door->getLocation()[c.valueIndex] : door->getDimensions()[c.valueIndex - 3];
        EXPECT_EQ(undone, before);
        EXPECT_EQ(c.field->value(), before) << "undo shows the old value again";
        controller->Redo();
    }

    // Notes are applied as one update when their field is left.
    QTextEdit* notes = dimLoc.ui.textEdit;
    ASSERT_TRUE(typing::focus(*notes));
    const int history = controller->getHistorySize();
    QTest::keyClicks(notes, QStringLiteral("oak veneer"));
    EXPECT_EQ(door->getNotes(), "");
    typing::focus(*dimLoc.ui.lineEditName);
    EXPECT_EQ(door->getNotes(), "oak veneer");
    EXPECT_EQ(controller->getHistorySize(), history + 1);
}

TEST_F(ContainerPanelsTest, DimensionInsertModeEnablesByTheViewsDrawings)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly));
    DoorForm form;
    ASSERT_TRUE(form.isEnabled());
    DimLineActionDetails details(eElementChangeSource::ecsDimInsertMode, ItemIdentifier(), 3);
    details.action = ActionDetails::Updated;

    // A view of the assembly shows one of its drawings: the panel waits.
    assembly()->CDimensionDrawingMixinCollection::setIdAt(2, 0);
    controller->notifyModelChanged(eElementChangeSource::ecsDimInsertMode, &details);
    EXPECT_FALSE(form.isEnabled());

    // No drawing shown, and the level's view 3 free for a dimension line: enabled again.
    assembly()->CDimensionDrawingMixinCollection::setIdAt(2, -1);
    controller->notifyModelChanged(eElementChangeSource::ecsDimInsertMode, &details);
    EXPECT_TRUE(form.isEnabled());
}
