// Hidden boards with a scene environment double: Shrink/Stretch shows the assembly's hidden boards
// again in the same undo step as the mode switch, after one box; the level selector announces a
// hidden board on entering its details.
#include "PanelFixture.h"

#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "forms/AssemblyForm.h"
#include "forms/CollectHiddenBoardsDelegate.h"
#include "forms/HierarchicalLevelsForm.h"
#include "model/CBoard.h"
#include "model/CProject.h"
#include "model/IBoardEnvironment.h"

#include <QPushButton>
#include <QTest>

#include <set>

namespace
{
// Scene boards for every board; the hidden ones in a set.
class SceneDouble : public IBoardEnvironment
{
  public:
    bool hasSceneBoard(const CBoard&) const override { return true; }
    void applySceneColor(const CBoard&, const QColor&) override {}
    bool hasSceneColor(const CBoard&) const override { return false; }
    void setSceneHidden(const CBoard& board, bool hidden) override
    {
        if (hidden)
            this->hidden.insert(&board);
        else
            this->hidden.erase(&board);
    }
    bool isSceneHidden(const CBoard& board) const override { return hidden.count(&board) != 0; }

    std::set<const CBoard*> hidden;
};

// The mode switch as its owner would make it: sets the project's flags.
class SwitchShrinkStretch : public ICommand
{
  public:
    explicit SwitchShrinkStretch(bool batchMove) : m_batchMove(batchMove) {}
    ActionDetails* execute(IModel* model) override { return swap(model); }
    ActionDetails* undo(IModel* model) override { return swap(model); }
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsShrinkStretchMode; }

  private:
    ActionDetails* swap(IModel* model)
    {
        CProject* project = model->getProject();
        const bool on = !project->isShrinkStretchMode();
        project->setShrinkStretchMode(on);
        project->setBatchMoveMode(on && m_batchMove);
        m_details = std::make_unique<ActionDetails>(ActionDetails::Updated, nullptr);
        return m_details.get();
    }
    bool m_batchMove;
    std::unique_ptr<ActionDetails> m_details;
};

class HiddenBoardsTest : public PanelFixture
{
  protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        CBoard::setEnvironment(&scene);
        panelhooks::installShrinkStretchCommand([](bool, bool batchMove)
                                                { return new SwitchShrinkStretch(batchMove); });
    }
    void TearDown() override
    {
        CBoard::setEnvironment(nullptr);
        PanelFixture::TearDown();
    }
    SceneDouble scene;
};
} // namespace

TEST_F(HiddenBoardsTest, ShrinkStretchShowsTheHiddenBoardsInTheSameStep)
{
    CBoard* board = assembly()->CBoardMixinCollection::getById(1);
    scene.hidden.insert(board);
    makeCurrent(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly));
    AssemblyForm form;
    CollectHiddenBoardsDelegate collect;
    assembly()->traverse(&collect);
    ASSERT_EQ(collect.count(), 1);
    EXPECT_EQ(collect.names()[0], "Board1");

    const int history = controller->getHistorySize();
    QTest::mouseClick(form.ui.shrinkStretchButton, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "There are hidden boards. All the boards in the assembly will be shown as they could "
              "be affected by the stretching or shrinking.");
    EXPECT_TRUE(project()->isShrinkStretchMode());
    EXPECT_FALSE(board->isHiddenInScene());
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    EXPECT_FALSE(form.ui.btnDelete->isVisible());

    // Delete does nothing in the mode; one undo ends it and hides the board again.
    const int assemblies = project()->getAssemblyCount();
    form.deleteCurrentItem();
    EXPECT_EQ(project()->getAssemblyCount(), assemblies);
    controller->Undo();
    EXPECT_FALSE(project()->isShrinkStretchMode());
    EXPECT_TRUE(board->isHiddenInScene());
}

TEST_F(HiddenBoardsTest, BatchMoveWithoutHiddenBoardsAsksNothing)
{
    makeCurrent(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly));
    AssemblyForm form;
    QTest::mouseClick(form.ui.batchMoveButton, Qt::LeftButton);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(project()->isBatchMoveMode());
}

TEST_F(HiddenBoardsTest, EnteringAHiddenBoardsDetailsSaysItIsHidden)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly));
    scene.hidden.insert(assembly()->CBoardMixinCollection::getById(0));
    HierarchicalLevelsForm form;
    ASSERT_TRUE(run(createChangeLevelCommand(EditingLevel::BoardInAssembly)));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Hidden board");
    EXPECT_EQ(boxes[0].text, "The board you are trying to view is currently hidden");
}
