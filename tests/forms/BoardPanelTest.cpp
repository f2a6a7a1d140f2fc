// The board panel on the kitchen: one undoable board update per typed value (the board's other values
// carried through), the hidden state, the refused resize, Board Details and the level-free Delete and
// Clone.
#include "PanelFixture.h"
#include "SpinBoxTyping.h"

#include "forms/BoardForm.h"
#include "formwidgets/GeneralDimLocWidget.h"
#include "formwidgets/OrientationPicture.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CBoard.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
class BoardPanelTest : public PanelFixture
{
  protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        board = assembly()->CBoardMixinCollection::getById(0);
        board->setRotationAngle(-30.0);
        board->setCostEnabled(true);
        board->setThicknessDirection(kindValue(ThicknessAxis::Vertical));
        setOutline(*board, 700.0, 500.0);
        makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly));
    }
    CBoard* board = nullptr;
};
} // namespace

TEST_F(BoardPanelTest, TypedHeightIsOneUndoableCommandKeepingTheOtherValues)
{
    BoardForm form(ItemKind::BoardInAssembly);
    form.show();
    ASSERT_TRUE(form.isEnabled());
    EXPECT_EQ(form.ui.DimLocWidget->ui.lineEditName->text(), "Board0");
    EXPECT_EQ(form.orientation(), 1);
    EXPECT_FALSE(form.ui.labelOrientation->pixmap().isNull());
    EXPECT_FALSE(form.ui.btnConvertUnits->isEnabled()) << "the kitchen is imperial";
    grab(form, "board-panel");

    const int history = controller->getHistorySize();
    typing::typeAndEnter(*form.ui.DimLocWidget->ui.doubleSpinBoxHeight, "650");
    QTest::mouseClick(form.ui.DimLocWidget->ui.pushButtonTop, Qt::LeftButton);
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    EXPECT_EQ(board->getDimensions()[0], 650.0);
    EXPECT_EQ(board->getRotationAngle(), -30.0) << "the angle keeps its sign through the panel";
    EXPECT_TRUE(board->isCostEnabled());
    EXPECT_EQ(board->thicknessAxis(), ThicknessAxis::Vertical);
    EXPECT_TRUE(board->isDisplayUnitsChosen());

    controller->Undo();
    EXPECT_EQ(board->getDimensions()[0], 700.0);
    EXPECT_EQ(form.ui.DimLocWidget->ui.doubleSpinBoxHeight->value(), 700.0);
}

TEST_F(BoardPanelTest, HiddenIsStoredByOneCommandAndDisablesSlant)
{
    BoardForm form(ItemKind::BoardInAssembly);
    const int history = controller->getHistorySize();
    form.ui.checkBoxHide->setChecked(true);
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    EXPECT_FALSE(form.ui.pushButtonSlanting->isEnabled());
}

TEST_F(BoardPanelTest, RefusedUpdateBlinksAndLeavesTheBoard)
{
    BoardForm form(ItemKind::BoardInAssembly);
    form.show();
    typing::typeAndEnter(*form.ui.DimLocWidget->ui.doubleSpinBoxHeight, "5000");
    QTest::mouseClick(form.ui.DimLocWidget->ui.pushButtonTop, Qt::LeftButton);
    EXPECT_EQ(board->getDimensions()[0], 700.0);
    EXPECT_TRUE(form.blinker().isActive());
    EXPECT_TRUE(form.ui.groupBoxErrors->isVisible());
    EXPECT_FALSE(form.ui.listErrors->text().isEmpty());
    grab(form, "board-panel-refused");
}

TEST_F(BoardPanelTest, BoardDetailsCloneAndDelete)
{
    BoardForm form(ItemKind::BoardInAssembly);
    model()->setLevel(EditingLevel::Assembly);
    QTest::mouseClick(form.ui.btnGoBoardDetails, Qt::LeftButton);
    EXPECT_EQ(model()->getLevel(), EditingLevel::BoardInAssembly);
    controller->Undo();
    EXPECT_EQ(model()->getLevel(), EditingLevel::Assembly);

    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly));
    const int boards = assembly()->CBoardMixinCollection::getCount();
    QTest::mouseClick(form.ui.btnClone, Qt::LeftButton);
    ASSERT_EQ(assembly()->CBoardMixinCollection::getCount(), boards + 1);
    EXPECT_EQ(model()->getLevel(), EditingLevel::Assembly) << "boards never change the level";
    controller->Undo();

    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly));
    QTest::mouseClick(form.ui.btnDelete, Qt::LeftButton);
    EXPECT_EQ(assembly()->CBoardMixinCollection::getCount(), boards - 1);
}

TEST_F(BoardPanelTest, WithoutABoardThePanelIsDisabledAndThePictureEmpty)
{
    makeCurrent(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly));
    BoardForm form(ItemKind::BoardInAssembly);
    EXPECT_FALSE(form.isEnabled());
    EXPECT_TRUE(form.ui.labelOrientation->pixmap().isNull());
}

TEST_F(BoardPanelTest, BoardInADoorUsesTheInObjectCommand)
{
    auto* doorBoard = addBox<CBoard>("Panel", {0.0, 0.0, 0.0}, {600.0, 400.0, 19.0});
    doorBoard->setThicknessDirection(kindValue(ThicknessAxis::Flat));
    door->CBoardMixinCollection::add(doorBoard);
    makeCurrent(ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::BoardInDoor));
    BoardForm form(ItemKind::BoardInAssembly);
    form.setItemKind(ItemKind::BoardInDoor);
    form.Update(eElementChangeSource::ecsGeneralRefresh, nullptr);
    ASSERT_TRUE(form.isEnabled());
    EXPECT_EQ(form.ui.DimLocWidget->ui.lineEditName->text(), "Panel");
    const int history = controller->getHistorySize();
    typing::typeAndEnter(*form.ui.DimLocWidget->ui.doubleSpinBoxWidth, "350");
    QTest::mouseClick(form.ui.DimLocWidget->ui.pushButtonRight, Qt::LeftButton);
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    EXPECT_EQ(doorBoard->getDimensions()[1], 350.0);
}

TEST_F(BoardPanelTest, SlantModeClearsTheCurrentFacesInTheSameStep)
{
    BoardForm form(ItemKind::BoardInAssembly);
    form.show();
    board->CEdgeMixinCollection::setCurrentId(board->CEdgeMixinCollection::getKeyAt(1));
    ASSERT_TRUE(form.ui.pushButtonSlanting->isEnabled());
    QTest::mouseClick(form.ui.pushButtonSlanting, Qt::LeftButton);
    EXPECT_TRUE(project()->isEditSlantingMode());
    EXPECT_EQ(board->CEdgeMixinCollection::getCurrentKey(), -1);
    EXPECT_FALSE(form.ui.btnDelete->isEnabled());
    form.deleteCurrentItem();
    EXPECT_EQ(assembly()->CBoardMixinCollection::getCount(), 2) << "Delete does nothing in slanting mode";
    controller->Undo();
    EXPECT_FALSE(project()->isEditSlantingMode());
    EXPECT_EQ(board->CEdgeMixinCollection::getCurrentKey(), board->CEdgeMixinCollection::getKeyAt(1));
}

TEST_F(BoardPanelTest, OrientationDialogAppliesItsChoiceAndReopensAfterARefusal)
{
    BoardForm form(ItemKind::BoardInAssembly);
    std::vector<panelhooks::OrientationDialogEntries> runs;
    panelhooks::installOrientationDialog(
        [&runs](panelhooks::OrientationDialogEntries& entries)
        {
            runs.push_back(entries);
            if (runs.size() == 1)
            {
                // Too tall for the cabinet: refused, the dialog comes back with these entries.
                entries.dimensions[0] = 5000.0;
                entries.name = "Tall side";
                return true;
            }
            if (runs.size() == 2)
            {
                entries.dimensions[0] = 600.0;
                return true;
            }
            return false;
        });
    const int history = controller->getHistorySize();
    QTest::mouseClick(form.ui.pushButtonOrientationMaterial, Qt::LeftButton);
    panelhooks::installOrientationDialog(nullptr);

    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].orientation, 1);
    EXPECT_EQ(runs[0].name, "Board0");
    EXPECT_EQ(runs[1].dimensions[0], 5000.0) << "the refused entries are kept";
    EXPECT_EQ(runs[1].name, "Tall side");
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].title, "Information");
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    EXPECT_EQ(board->getDimensions()[0], 600.0);
    EXPECT_EQ(board->getName(), "Tall side");
}

TEST_F(BoardPanelTest, ResizingABoardWithAttributesAppliesThenWarns)
{
    auto* surfacing = new CSurfacing;
    surfacing->setMaterialId(3);
    board->CSurfaceMixinCollection::getById(0)->setSurfacing(surfacing);
    BoardForm form(ItemKind::BoardInAssembly);
    form.show();
    EXPECT_FALSE(form.isPlainBoard());
    typing::typeAndEnter(*form.ui.DimLocWidget->ui.doubleSpinBoxHeight, "650");
    QTest::mouseClick(form.ui.DimLocWidget->ui.pushButtonTop, Qt::LeftButton);
    EXPECT_EQ(board->getDimensions()[0], 650.0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Warning");
    EXPECT_EQ(boxes[0].text,
              "Warning: This board has attributes and changing its size may have unexpected results.");
}

// The panel shows the orientation dialog's pictures, each picking out the board of its orientation:
// the shelf for a horizontal board, the side for a vertical one, the back for a flat one.
TEST_F(BoardPanelTest, TheOrientationPicturePicksOutTheBoardOfItsOrientation)
{
    struct Case
    {
        ThicknessAxis orientation;
        QPoint shelf, side, back; // a point inside each board of the cabinet
        int highlighted;          // 0 the shelf, 1 the side, 2 the back
    };
    const QPoint shelf(70, 70), side(30, 90), back(70, 45);
    for (const Case& c : {Case{ThicknessAxis::Horizontal, shelf, side, back, 0},
                          Case{ThicknessAxis::Vertical, shelf, side, back, 1},
                          Case{ThicknessAxis::Flat, shelf, side, back, 2}})
    {
        board->setThicknessDirection(kindValue(c.orientation));
        BoardForm form(ItemKind::BoardInAssembly);
        ASSERT_EQ(form.orientation(), kindValue(c.orientation));
        const QImage shown = form.ui.labelOrientation->pixmap().toImage();
        const QImage expected = orientationpicture::draw(c.orientation, true).toImage();
        EXPECT_EQ(shown, expected) << "orientation " << kindValue(c.orientation);
        const QColor highlight(255, 120, 0);
        const QPoint points[3] = {c.shelf, c.side, c.back};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(QColor(expected.pixel(points[i])) == highlight, i == c.highlighted)
                << "orientation " << kindValue(c.orientation) << ", board " << i;
    }
}
