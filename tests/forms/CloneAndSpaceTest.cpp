// Clone and Space on the kitchen: the clones' positions and names for a fixed gap and an end point,
// the level change in the same undo step, and the refusal of a composite.
#include "PanelFixture.h"

#include "forms/AssemblyForm.h"
#include "forms/BoardForm.h"
#include "forms/CloneAndSpace.h"
#include "forms/DoorForm.h"
#include "forms/HardwareForm.h"
#include "model/CBoard.h"
#include "model/CProject.h"

#include <QPushButton>
#include <QTest>

namespace
{
class CloneAndSpaceTest : public PanelFixture
{
  protected:
    // The dialog answers as the user would have filled it.
    void answerDialog(int count, std::vector<double> direction, double spacing, std::vector<double> endPoint,
                      bool endPointOption, const QString& name = QString())
    {
        panelhooks::installCloneDialog(
            [=](const panelhooks::CloneDialogInput& input, panelhooks::CloneDialogResult& result)
            {
                lastInput = input;
                result.count = count;
                std::copy(direction.begin(), direction.end(), result.direction);
                result.spacing = spacing;
                std::copy(endPoint.begin(), endPoint.end(), result.endPoint);
                result.endPointSpacing = endPointOption;
                result.name = name;
                return true;
            });
    }
    panelhooks::CloneDialogInput lastInput;
};

// The doors of the first assembly by name.
CDoor* doorNamed(CAssembly* assembly, const std::string& name)
{
    for (int i = 0; i < assembly->CDoorMixinCollection::getCount(); ++i)
    {
        int key = -1;
        CDoor* d = assembly->CDoorMixinCollection::getAt(i, key);
        if (d && d->getName() == name)
            return d;
    }
    return nullptr;
}
} // namespace

TEST_F(CloneAndSpaceTest, FixedGapAlongLeftPlacesAndNamesTheDoorClones)
{
    // Room on the left: the other door goes (taken out unstored, it is ours to delete).
    CDoor* other = assembly()->CDoorMixinCollection::getById(1);
    assembly()->CDoorMixinCollection::remove(1);
    delete other;
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly));
    model()->setLevel(EditingLevel::Door);
    DoorForm form;
    answerDialog(3, {0.0, 1.0, 0.0}, 10.0, {0.0, 0.0, 0.0}, false);
    const int doors = assembly()->CDoorMixinCollection::getCount();
    QTest::mouseClick(form.ui.btnCloneAndSpace, Qt::LeftButton);

    EXPECT_EQ(lastInput.name, "Door0");
    EXPECT_EQ(lastInput.size[1], 500.0);
    ASSERT_EQ(assembly()->CDoorMixinCollection::getCount(), doors + 3);
    for (int i = 1; i <= 3; ++i)
    {
        CDoor* clone = doorNamed(assembly(), "Door0(clone" + std::to_string(i) + ")");
        ASSERT_NE(clone, nullptr) << i;
        EXPECT_DOUBLE_EQ(clone->getLocation()[1], 510.0 * i);
    }
    EXPECT_EQ(model()->getLevel(), EditingLevel::Assembly);
    // One undo removes all clones and restores the level.
    controller->Undo();
    EXPECT_EQ(assembly()->CDoorMixinCollection::getCount(), doors);
    EXPECT_EQ(model()->getLevel(), EditingLevel::Door);
}

TEST_F(CloneAndSpaceTest, BoardsStepByTheirWidthOrSpreadToTheEndPoint)
{
    CBoard* board = assembly()->CBoardMixinCollection::getById(0);
    const double size[3] = {700.0, 18.0, 500.0};
    board->setDimensions(size);
    const ItemIdentifier id = ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly);
    std::list<std::string> messages;
    double direction[3] = {0.0, 1.0, 0.0};
    const double none[3] = {0.0, 0.0, 0.0};
    const EditingLevel levelBefore = model()->getLevel();
    ASSERT_TRUE(cloneAndSpace(*board, id, ItemKind::BoardInAssembly, 2, direction, 2.0, none, QString(),
                              false, messages));
    EXPECT_EQ(model()->getLevel(), levelBefore) << "boards never change the level";

    std::vector<double> lefts;
    for (int i = 0; i < assembly()->CBoardMixinCollection::getCount(); ++i)
    {
        int key = -1;
        CBoard* b = assembly()->CBoardMixinCollection::getAt(i, key);
        if (b->getName().find("(clone") != std::string::npos)
            lefts.push_back(b->getLocation()[1]);
    }
    std::sort(lefts.begin(), lefts.end());
    EXPECT_EQ(lefts, (std::vector<double>{20.0, 40.0}));
    controller->Undo();

    // Three clones up to 30 to the right: 10, 20 and 30, whatever the direction said.
    double anyDirection[3] = {1.0, 0.0, 0.0};
    const double endPoint[3] = {0.0, 30.0, 0.0};
    ASSERT_TRUE(cloneAndSpace(*board, id, ItemKind::BoardInAssembly, 3, anyDirection, 0.0, endPoint,
                              QStringLiteral("Shelf"), true, messages));
    lefts.clear();
    for (int i = 0; i < assembly()->CBoardMixinCollection::getCount(); ++i)
    {
        int key = -1;
        CBoard* b = assembly()->CBoardMixinCollection::getAt(i, key);
        if (b->getName().rfind("Shelf(clone", 0) == 0)
            lefts.push_back(b->getLocation()[1]);
    }
    std::sort(lefts.begin(), lefts.end());
    ASSERT_EQ(lefts.size(), 3u);
    EXPECT_NEAR(lefts[0], 10.0, 1e-9);
    EXPECT_NEAR(lefts[1], 20.0, 1e-9);
    EXPECT_NEAR(lefts[2], 30.0, 1e-9);
}

TEST_F(CloneAndSpaceTest, AssemblyClonesStepByItsWidthAndARefusalRestoresTheCurrentAssembly)
{
    makeCurrent(ItemIdentifier::makeOneLevel(2, ItemKind::Assembly));
    model()->setLevel(EditingLevel::Assembly);
    AssemblyForm form;
    // Spacing 0 along left: the clones at 2200 and 4400 beyond the third assembly.
    answerDialog(2, {0.0, 1.0, 0.0}, 0.0, {0.0, 0.0, 0.0}, false);
    const int assemblies = project()->getAssemblyCount();
    QTest::mouseClick(form.ui.btnCloneAndSpace, Qt::LeftButton);
    ASSERT_EQ(project()->getAssemblyCount(), assemblies + 2);
    std::vector<double> lefts;
    for (int i = 0; i < project()->getAssemblyCount(); ++i)
    {
        int key = -1;
        CAssembly* a = project()->CAssemblyMixinCollection::getAt(i, key);
        if (a->getName().find("(clone") != std::string::npos)
            lefts.push_back(a->getLocation()[1]);
    }
    std::sort(lefts.begin(), lefts.end());
    EXPECT_EQ(lefts, (std::vector<double>{4600.0 + 2200.0, 4600.0 + 4400.0}));
    EXPECT_EQ(model()->getLevel(), EditingLevel::Project);
    controller->Undo();
    EXPECT_EQ(project()->getAssemblyCount(), assemblies);
    EXPECT_EQ(model()->getLevel(), EditingLevel::Assembly);

    // Far beyond the project: refused, nothing cloned, the assembly current again.
    makeCurrent(ItemIdentifier::makeOneLevel(2, ItemKind::Assembly));
    answerDialog(1, {0.0, 1.0, 0.0}, 0.0, {0.0, 99000.0, 0.0}, true);
    QTest::mouseClick(form.ui.btnCloneAndSpace, Qt::LeftButton);
    EXPECT_EQ(project()->getAssemblyCount(), assemblies);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Information");
    EXPECT_EQ(project()->CAssemblyMixinCollection::getCurrentKey(), 2);
}

TEST_F(CloneAndSpaceTest, HardwareInADrawerSwitchesToTheDrawerLevel)
{
    makeCurrent(ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::HardwareInDrawer));
    model()->setLevel(EditingLevel::Assembly);
    HardwareForm form(ItemKind::HardwareInDrawer);
    answerDialog(1, {1.0, 0.0, 0.0}, 5.0, {0.0, 0.0, 0.0}, false);
    const int items = drawer->CHardwareMixinCollection::getCount();
    QTest::mouseClick(form.ui.btnCloneAndSpace, Qt::LeftButton);
    EXPECT_EQ(drawer->CHardwareMixinCollection::getCount(), items + 1);
    EXPECT_EQ(model()->getLevel(), EditingLevel::Drawer);
}

TEST_F(CloneAndSpaceTest, WithoutTheDialogNothingIsCloned)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly));
    DoorForm form;
    const int history = controller->getHistorySize();
    QTest::mouseClick(form.ui.btnCloneAndSpace, Qt::LeftButton);
    EXPECT_EQ(controller->getHistorySize(), history);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("not available"));
}
