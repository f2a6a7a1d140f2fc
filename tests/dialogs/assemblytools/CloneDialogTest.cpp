// The clone and space dialog on the offscreen platform, alone and through the installed panel hook.
#include "CabinetFixture.h"

#include "dialogs/assemblytools/AssemblyToolsHooks.h"
#include "dialogs/assemblytools/CCloneDialog.h"

#include "commands/CController.h"
#include "dataaccess/ItemIdentifier.h"
#include "forms/CloneAndSpace.h"
#include "lengthinputs/FractionSpinBox.h"
#include "platform/UserMessages.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace
{
// Gives each test a newly installed cabinet and a dialog without project-relative coordinates. The
// dialog is a member and so exists before SetUp has built the cabinet; the tests hand it an
// element or a location themselves.
class CloneDialogTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The reset comes first, because install puts its project into the model the controller
        // holds at that moment.
        controller->newModel();
        c = cabinetfixture::install();
    }
    void TearDown() override
    {
        // The setting belongs to the controller, which outlives the test, so a test that switched
        // it on would pass it to the next one.
        controller->setProjectRelatedCoords(false);
        controller->newModel();
    }
    // Looks a widget up by object name and type. A wrong name or type gives null, and the callers
    // use the result directly, so names must match the form exactly.
    template <class T = FractionSpinBox> T* child(const char* name)
    {
        return dialog.findChild<T*>(QLatin1String(name));
    }
    double value(const char* name) { return child(name)->value(); }
    void ok() { QTest::mouseClick(child<QPushButton>("btnOk"), Qt::LeftButton); }

    CController* controller = dynamic_cast<CController*>(getController());
    cabinetfixture::Cabinet c;
    CCloneDialog dialog{false};
};
} // namespace

TEST_F(CloneDialogTest, AcceptingAtOnceGivesOneCloneAFixedSpaceAlongLeft)
{
    // The cast chooses the setObject overload for assemblies; the project-relative test below
    // chooses the one for boards in the same way.
    dialog.setObject(*static_cast<IAssembly*>(c.cabinet));
    EXPECT_EQ(QStringLiteral("Cabinet"), child<QLineEdit>("lineEditName")->text());
    EXPECT_DOUBLE_EQ(100, value("m_spinBoxOrigLeft"));
    // Far edges are location plus size: 100 + 600 on the left axis, 0 + 720 in height.
    EXPECT_DOUBLE_EQ(700, value("m_spinBoxOrigRight"));
    EXPECT_DOUBLE_EQ(720, value("m_spinBoxOrigTop"));
    EXPECT_FALSE(child("m_spinBoxOrigLeft")->isEnabled());
    // Saving a pixmap does not create its directory. The picture is only for looking at; no
    // expectation depends on it.
    QDir().mkpath(QStringLiteral("/tmp/assemblytools-shots"));
    dialog.grab().save(QStringLiteral("/tmp/assemblytools-shots/clone-and-space.png"));
    // Nothing was changed before this click, so the answers below are the dialog's defaults.
    ok();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_FALSE(dialog.isUseEndPoint());
    EXPECT_EQ(1, dialog.getClonesCount());
    EXPECT_DOUBLE_EQ(1.0, dialog.getSpacing());
    EXPECT_DOUBLE_EQ(1.0, dialog.getDirection()[1]) << "\"Place objects to: Left\" steps along the left axis";
    EXPECT_DOUBLE_EQ(0.0, dialog.getDirection()[0] + dialog.getDirection()[2]);
    EXPECT_EQ(QStringLiteral("Cabinet"), dialog.getName());
}

TEST_F(CloneDialogTest, ProjectRelativeCoordinatesAreShownWithTheParentsOriginAndHandedBackWithout)
{
    // The mode is set in the controller and also passed to the constructor. The fixture's dialog
    // was built with false, hence a second one here.
    controller->setProjectRelatedCoords(true);
    CCloneDialog relative(true);
    relative.setObject(*static_cast<IBoard*>(c.shelf));
    // The shelf lies at width 18 in the cabinet at width 100.
    EXPECT_DOUBLE_EQ(118, relative.findChild<FractionSpinBox*>(QStringLiteral("m_spinBoxOrigLeft"))->value());
    EXPECT_DOUBLE_EQ(300,
                     relative.findChild<FractionSpinBox*>(QStringLiteral("m_spinBoxOrigBottom"))->value());
    // 418 is typed in project coordinates. The cabinet's 100 is taken off again, leaving 318 in
    // the cabinet; the height stays 300 because the cabinet stands at height 0.
    relative.findChild<FractionSpinBox*>(QStringLiteral("fractEndX1"))->setExactValue(418);
    QTest::mouseClick(relative.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    EXPECT_TRUE(relative.isUseEndPoint());
    EXPECT_DOUBLE_EQ(318, relative.getLastClonePosition()[1]);
    EXPECT_DOUBLE_EQ(300, relative.getLastClonePosition()[0]);
}

TEST_F(CloneDialogTest, TheLastClonesFarCornerFollowsItsNearCornerAndTheModesEnableTheirInputs)
{
    const double location[3] = {0, 1200, 0};
    const double size[3] = {50, 20, 30};
    dialog.setLocation(location, size);
    EXPECT_DOUBLE_EQ(1200, value("m_spinBoxOrigLeft"));
    // The X inputs belong to the left axis, where the size is 20, so the far corner becomes 100 +
    // 20 = 120.
    child("fractEndX1")->setExactValue(100);
    EXPECT_DOUBLE_EQ(120, value("fractEndX2"));
    EXPECT_FALSE(child("fractEndX2")->isEnabled());

    // Fixed space first: its input and the axis radios enabled, the last clone's inputs not.
    EXPECT_TRUE(child("fractDistance")->isEnabled());
    EXPECT_FALSE(child("fractEndX1")->isEnabled());
    // Choosing an axis must not clear the chosen mode: radio buttons exclude each other within a
    // group, so the axis and the mode need separate groups.
    child<QRadioButton>("m_radioBtnFront")->setChecked(true);
    EXPECT_TRUE(child<QRadioButton>("radioDistance")->isChecked());
    child<QRadioButton>("radioUseEndPoint")->setChecked(true);
    EXPECT_FALSE(child("fractDistance")->isEnabled());
    EXPECT_FALSE(child<QRadioButton>("m_radioBtnLeft")->isEnabled());
    EXPECT_TRUE(child("fractEndX1")->isEnabled());
    EXPECT_TRUE(child<QLabel>("label")->isEnabled());
    ok();
    // The axis radios are disabled by now, yet the axis chosen earlier is still reported.
    EXPECT_DOUBLE_EQ(1.0, dialog.getDirection()[2]) << "along the front axis";
}

namespace
{
// Finds the key under which a collection holds an item. Identifiers are built from keys, not
// positions, and getAt hands the key back through its second argument. The result is -1 when the
// item is not in the collection.
template <class Collection, class T> int keyOf(const Collection& collection, const T* item)
{
    for (int i = 0; i < collection.getCount(); ++i)
    {
        int key = -1;
        if (collection.getAt(i, key) == item)
            return key;
    }
    return -1;
}

// The clones' coordinates on one axis, by clone number, found by name among the parent's items.
template <class Collection> std::vector<double> cloneCoordinates(const Collection& collection, int axis)
{
    std::vector<std::pair<std::string, double>> named;
    for (int i = 0; i < collection.getCount(); ++i)
    {
        int key = -1;
        const auto* item = collection.getAt(i, key);
        // The original has no "(clone" in its name and is left out, as are empty entries.
        if (item && item->getName().find("(clone") != std::string::npos)
            named.emplace_back(item->getName(), item->getLocation()[axis]);
    }
    // Sorting by name puts "(clone1)" before "(clone2)". It is a text order, in which "(clone10)"
    // would come before "(clone2)", so it equals the clone number only up to nine clones; the rows
    // make two at most.
    std::sort(named.begin(), named.end());
    std::vector<double> values;
    for (const auto& entry : named)
        values.push_back(entry.second);
    return values;
}

// One row of the table test: an element, where it stands, what is entered in the dialog and what
// must come out. A null "where" marks a clone that must succeed; otherwise the refusal must
// contain that text.
struct UserClone
{
    const char* steps;
    const char* element; // "cabinet", "hinge", "shelf", "handle", "drawer", "door"
    double at[3];        // the element's location before the clone (bottom, left, front)
    const char* radio;   // "Left", "Front" or "Bottom"
    int count;
    double space;
    int axis;
    std::vector<double> expected; // the clones' coordinates on the axis; empty when refused
    const char* where;            // the refusal's line on where the copy would land
};
} // namespace

// The user's way: an element panel's button, the dialog filled with "Fixed space" and an axis radio,
// OK; the copies follow the element along the positive axis, each one size and the space further.
// A copy that would leave its parent is refused with a line saying where it would land.
TEST_F(CloneDialogTest, FixedSpaceClonesFollowTheElementAlongThePositiveAxisOfTheRadio)
{
    installAssemblyToolsHooks();
    // Deeper than the 1000 that install sets: the copy to the back reaches from 560 to 1120 and
    // would otherwise be refused.
    const double room[3] = {3000.0, 4000.0, 2000.0};
    c.project->setSize(room);
    // The installed cabinet has no hardware in its door, so the case of an element three levels
    // deep gets its own.
    auto* hinge = new CHardware;
    hinge->setName("Hinge");
    const double hingeSize[3] = {10.0, 30.0, 18.0};
    hinge->setDimensions(hingeSize);
    c.door->addChild(hinge, -1);

    // Each copy lies one size plus the space beyond the one before. Two cabinets from 2000 with a
    // gap of 10 land at 2000 + 600 + 10 = 2610 and at 3220, ending at 3820 inside the 4000. For
    // the hinges it is 50 + 10 + 100 = 160, then 270. The door's copy would start at 300 + 282 =
    // 582 and end at 864, past the cabinet's 600.
    const std::vector<UserClone> rows = {
        {"cabinet at Left 0, Fixed space 0, Left", "cabinet", {0, 0, 0}, "Left", 1, 0, 1, {600}, nullptr},
        {"cabinet at Left 600, Left: beside it, not on the neighbour",
         "cabinet",
         {0, 600, 0},
         "Left",
         1,
         0,
         1,
         {1200},
         nullptr},
        {"two cabinets with a gap of 10", "cabinet", {0, 2000, 0}, "Left", 2, 10, 1, {2610, 3220}, nullptr},
        {"cabinet to the back", "cabinet", {0, 0, 0}, "Front", 1, 0, 2, {560}, nullptr},
        {"cabinet stacked up", "cabinet", {0, 0, 0}, "Bottom", 2, 0, 0, {720, 1440}, nullptr},
        {"hinges on the door, Bottom", "hinge", {50, 0, 0}, "Bottom", 2, 100, 0, {160, 270}, nullptr},
        {"shelf, Bottom, gap 2", "shelf", {300, 18, 0}, "Bottom", 2, 2, 0, {320, 340}, nullptr},
        {"handle, Bottom, gap 10", "handle", {400, 450, 540}, "Bottom", 1, 10, 0, {430}, nullptr},
        {"drawer, Bottom", "drawer", {100, 18, 0}, "Bottom", 1, 0, 0, {250}, nullptr},
        {"cabinet at the right end of the room",
         "cabinet",
         {0, 3400, 0},
         "Left",
         1,
         0,
         1,
         {},
         "The copy \"Cabinet(clone1)\" would land outside the project: Left from 4000 to 4600, where the "
         "project spans 0 to 4000."},
        {"door at the cabinet's right side",
         "door",
         {18, 300, 540},
         "Left",
         1,
         0,
         1,
         {},
         "The copy \"Door(clone1)\" would land outside the assembly: Left from 582 to 864, where the "
         "assembly "
         "spans 0 to 600."},
    };
    for (const UserClone& row : rows)
    {
        SCOPED_TRACE(row.steps);
        const std::string element = row.element;
        // Entity, identifier and kind go into the call together and must describe the same
        // element, so each branch below sets them as a set.
        IEntity* entity = nullptr;
        ItemIdentifier id;
        ItemKind kind = ItemKind::Assembly;
        if (element == "cabinet")
        {
            c.cabinet->setLocation(row.at);
            entity = c.cabinet;
            id = ItemIdentifier::makeOneLevel(0, ItemKind::Assembly);
        }
        else if (element == "hinge")
        {
            hinge->setLocation(row.at);
            entity = hinge;
            kind = ItemKind::HardwareInDoor;
            // Three levels: the assembly's key, the door's key in the cabinet, the hinge's key in
            // the door. The casts name the collection to search, because an assembly or a door
            // holds several kinds of items.
            id = ItemIdentifier::makeThreeLevels(
                0, keyOf(static_cast<const CDoorMixinCollection&>(*c.cabinet), c.door),
                keyOf(static_cast<const CHardwareMixinCollection&>(*c.door), hinge), kind);
        }
        else if (element == "shelf")
        {
            c.shelf->setLocation(row.at);
            entity = c.shelf;
            kind = ItemKind::BoardInAssembly;
            id = ItemIdentifier::makeTwoLevels(
                0, keyOf(static_cast<const CBoardMixinCollection&>(*c.cabinet), c.shelf), kind);
        }
        else if (element == "handle")
        {
            c.handle->setLocation(row.at);
            entity = c.handle;
            kind = ItemKind::HardwareInAssembly;
            id = ItemIdentifier::makeTwoLevels(
                0, keyOf(static_cast<const CHardwareMixinCollection&>(*c.cabinet), c.handle), kind);
        }
        else
        {
            // This branch serves the door and the drawer; a null door means the drawer.
            CDoor* door = element == "door" ? c.door : nullptr;
            if (door)
                door->setLocation(row.at);
            else
                c.drawer->setLocation(row.at);
            // Both sides are cast because a conditional expression needs one common type.
            entity = door ? static_cast<IEntity*>(door) : static_cast<IEntity*>(c.drawer);
            kind = door ? ItemKind::DoorInAssembly : ItemKind::DrawerInAssembly;
            id = door ? ItemIdentifier::makeTwoLevels(
                            0, keyOf(static_cast<const CDoorMixinCollection&>(*c.cabinet), door), kind)
                      : ItemIdentifier::makeTwoLevels(
                            0, keyOf(static_cast<const CDrawerMixinCollection&>(*c.cabinet), c.drawer), kind);
        }

        const QString radio = QStringLiteral("m_radioBtn") + QLatin1String(row.radio);
        // The call below does not return until the dialog is closed, so the input has to be queued
        // beforehand. The timer fires once the dialog's own event loop runs, and the dialog is
        // then the active modal widget. Capturing by reference works because the row's variables
        // outlive that call.
        QTimer::singleShot(
            0,
            [&]
            {
                auto* open = qobject_cast<CCloneDialog*>(QApplication::activeModalWidget());
                // ASSERT returns from this lambda only, not from the test.
                ASSERT_NE(nullptr, open);
                open->findChild<QSpinBox*>(QStringLiteral("spinClonesCount"))->setValue(row.count);
                open->findChild<FractionSpinBox*>(QStringLiteral("fractDistance"))->setExactValue(row.space);
                open->findChild<QRadioButton*>(radio)->setChecked(true);
                QTest::mouseClick(open->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            });
        // The refusal's box, as the user reads it.
        QString refusal;
        // Stands in for the message box: it keeps the text and answers at once, so a refusal does
        // not wait for a click. It writes to refusal, which is declared before it and therefore
        // destroyed after it.
        platform::ScopedMessagePresenter boxes(
            [&refusal](const platform::MessageRequest& request)
            {
                refusal = request.text;
                return platform::Ok;
            });
        // Taken before the call, to show that a refused clone adds no step to the history.
        const int history = controller->getHistorySize();
        const bool cloned = runCloneAndSpace(nullptr, *entity, id, kind);

        // Copies become siblings of their original, so each kind is looked up in its parent:
        // cabinets in the project, hinges in the door, the rest in the cabinet.
        std::vector<double> coordinates;
        if (element == "cabinet")
            coordinates =
                cloneCoordinates(static_cast<const CAssemblyMixinCollection&>(*c.project), row.axis);
        else if (element == "hinge")
            coordinates = cloneCoordinates(static_cast<const CHardwareMixinCollection&>(*c.door), row.axis);
        else if (element == "shelf")
            coordinates = cloneCoordinates(static_cast<const CBoardMixinCollection&>(*c.cabinet), row.axis);
        else if (element == "handle")
            coordinates =
                cloneCoordinates(static_cast<const CHardwareMixinCollection&>(*c.cabinet), row.axis);
        else if (element == "door")
            coordinates = cloneCoordinates(static_cast<const CDoorMixinCollection&>(*c.cabinet), row.axis);
        else
            coordinates = cloneCoordinates(static_cast<const CDrawerMixinCollection&>(*c.cabinet), row.axis);
        // Compares doubles exactly, which holds because sizes, spaces and positions are whole
        // numbers.
        EXPECT_EQ(coordinates, row.expected);
        if (row.where)
        {
            EXPECT_FALSE(cloned);
            EXPECT_EQ(controller->getHistorySize(), history) << "nothing cloned";
            EXPECT_TRUE(refusal.contains(QStringLiteral("does not fit into the boundary of the current")))
                << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(QString::fromUtf8(row.where))) << refusal.toStdString();
        }
        else
        {
            EXPECT_TRUE(cloned) << refusal.toStdString();
            // The rows share one cabinet. Without the undo, the next row for the same collection
            // would find these copies too.
            controller->Undo();
        }
    }
}

TEST_F(CloneDialogTest, MetricDecimalDisplayLeavesTheOriginalsInFractions)
{
    dialog.applyUnits(false, false);
    EXPECT_FALSE(child("fractEndX1")->isFractionMode());
    EXPECT_FALSE(child("fractDistance")->isFractionMode());
    // The original's inputs are locked to fractions, so the change of units passes them by while
    // the editable inputs follow it.
    EXPECT_TRUE(child("m_spinBoxOrigLeft")->isFractionLocked());
    // Switching back on the same dialog must work as well.
    dialog.applyUnits(true, false);
    EXPECT_TRUE(child("fractEndZ2")->isFractionMode());
}

TEST_F(CloneDialogTest, TheInstalledHookRunsTheDialogAndReadsItsAnswerBack)
{
    installAssemblyToolsHooks();
    panelhooks::CloneDialogInput input;
    input.name = QStringLiteral("Door");
    // Index 1 is the left axis; the hook passes plain values, so no model element is needed here.
    input.location[1] = 300;
    input.size[1] = 282;
    // Queued before the hook runs, since the hook blocks until its dialog closes.
    QTimer::singleShot(
        0,
        []
        {
            auto* open = qobject_cast<CCloneDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, open);
            open->findChild<QSpinBox*>(QStringLiteral("spinClonesCount"))->setValue(3);
            open->findChild<QLineEdit*>(QStringLiteral("lineEditName"))->setText(QStringLiteral("Copy"));
            QTest::mouseClick(open->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
    panelhooks::CloneDialogResult result;
    ASSERT_TRUE(panelhooks::runCloneDialog(nullptr, input, result));
    EXPECT_EQ(3, result.count);
    EXPECT_EQ(QStringLiteral("Copy"), result.name);
    EXPECT_FALSE(result.endPointSpacing);
    // No end point was entered, so the one read back is still the element's own position.
    EXPECT_DOUBLE_EQ(300, result.endPoint[1]);

    // Closing the window without OK counts as cancelling, and the hook reports false.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(panelhooks::runCloneDialog(nullptr, input, result));
}
