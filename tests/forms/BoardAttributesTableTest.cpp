// The board attributes table on a kitchen board: rows, texts and colours of the cells, hole counts,
// picking a row to make its face current, and a refresh after the board was deleted.
#include "PanelFixture.h"

#include "commands/CDeleteObjectCommand.h"
#include "forms/AttributeTexts.h"
#include "forms/BDCell.h"
#include "forms/BDItem.h"
#include "forms/BDModel.h"
#include "forms/BDTableView.h"
#include "forms/BDTableWidget.h"
#include "forms/BoardDetailsSpreadsheetForm.h"
#include "model/CBoard.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CProject.h"
#include "model/CSurface.h"

#include <QApplication>
#include <QBrush>
#include <QFocusEvent>
#include <QSignalSpy>

namespace
{
class BoardAttributesTableTest : public PanelFixture
{
  protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        board = assembly()->CBoardMixinCollection::getById(0);
        CEdge* edge = board->getEdgeInOrder(0);
        for (bool round : {true, true, false})
        {
            auto* hole = new CHole;
            hole->setRound(round);
            edge->add(hole, -1);
        }
        auto* joinery = new CJoinery;
        joinery->setJoineryType(kindValue(JoineryType::Miter));
        joinery->setDimensions({6.0, 9.0});
        joinery->setLength(100.0);
        board->getEdgeInOrder(1)->setJoinery(joinery);
        identifier = ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly);
        makeCurrent(identifier);
    }
    // Announces the current board as updated, as a command on it would.
    void announceBoard()
    {
        ActionDetails details(ActionDetails::Updated, &identifier);
        controller->notifyModelChanged(eElementChangeSource::ecsBoardInAssembly, &details);
    }
    QString cell(BDTableWidget& table, int row, int column)
    {
        return table.model()->item(row, column)->text();
    }

    CBoard* board = nullptr;
    ItemIdentifier identifier;
};
} // namespace

// The names by stored code: both ends of each table, and "Unknown" on either side of it.
TEST(AttributeTexts, TypeNamesByCodeAndUnknownOutsideTheTables)
{
    const std::pair<int, const char*> joineries[] = {
        {-1, "Unknown"}, {0, "None"},           {4, "Tongue&Groove"}, {6, "MiterFlipped"},
        {11, "Rabbet"},  {13, "GrooveFlipped"}, {14, "Unknown"}};
    for (const auto& [code, name] : joineries)
        EXPECT_EQ(getJoineryTypeName(kindFromValue<JoineryType>(code)), name) << code;
    const std::pair<int, const char*> profiles[] = {{-1, "Unknown"},      {0, "None"},  {4, "VGrove"},
                                                    {5, "RoundOverWitt"}, {6, "Roman"}, {7, "Unknown"}};
    for (const auto& [code, name] : profiles)
        EXPECT_EQ(getEdgeProfileTypeName(kindFromValue<eContouringType>(code)), name) << code;
}

TEST_F(BoardAttributesTableTest, RowsCellsAndColoursOfABoard)
{
    BoardDetailsSpreadsheetForm form;
    form.resize(700, 260);
    form.show();
    announceBoard();
    BDTableWidget& table = *form.table();
    ASSERT_EQ(table.model()->rowCount(), 6);
    EXPECT_EQ(cell(table, 0, 0), "Edge1");
    EXPECT_EQ(cell(table, 3, 0), "Edge4");
    EXPECT_EQ(cell(table, 4, 0), "Surface1");
    EXPECT_EQ(cell(table, 5, 0), "Surface2");
    // Two round holes and one other on the first edge.
    EXPECT_EQ(cell(table, 0, BDModel::NonRoundColumn), "1");
    EXPECT_EQ(cell(table, 0, BDModel::HolesColumn), "2");
    EXPECT_EQ(cell(table, 1, BDModel::JoineryColumn), "Miter_6_9_0_0_0_100");
    EXPECT_EQ(cell(table, 2, BDModel::JoineryColumn), "X");
    // The surfacing cell of an edge row and the edge cells of a surface row do not apply.
    QStandardItem* notApplicable = table.model()->item(0, BDModel::SurfacingColumn);
    EXPECT_TRUE(notApplicable->text().isEmpty());
    EXPECT_EQ(notApplicable->data(Qt::BackgroundRole).value<QBrush>().color(), QColor(204, 204, 204));
    EXPECT_EQ(notApplicable->data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(
        table.model()->item(4, BDModel::JoineryColumn)->data(Qt::BackgroundRole).value<QBrush>().color(),
        QColor(204, 204, 204));
    EXPECT_EQ(table.model()->item(4, BDModel::HolesColumn)->data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(Qt::darkGreen));
    grab(form, "board-attributes-table");
}

TEST_F(BoardAttributesTableTest, PickingARowMakesItsFaceCurrentThroughOneCommand)
{
    BoardDetailsSpreadsheetForm form;
    announceBoard();
    QSignalSpy multiple(&form, &BoardDetailsSpreadsheetForm::onMultipleSelectionChanged);
    const int history = controller->getHistorySize();
    BDTableView* view = form.table()->view();
    view->setCurrentIndex(form.table()->model()->index(2, 0));
    const int edgeKey = board->CEdgeMixinCollection::getKeyAt(2);
    EXPECT_EQ(board->CEdgeMixinCollection::getCurrentKey(), edgeKey);
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    ASSERT_EQ(multiple.count(), 1);
    EXPECT_FALSE(multiple.at(0).at(0).toBool());
    auto* row = dynamic_cast<BDItem*>(form.table()->model()->item(2, 0));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isHighlighted());
    EXPECT_EQ(row->data(Qt::BackgroundRole).value<QBrush>().color(), QColor(170, 170, 238));

    // In shape mode the row is highlighted but the face stays.
    project()->setEditSurfaceMode(true);
    view->setCurrentIndex(form.table()->model()->index(4, 0));
    EXPECT_EQ(board->CEdgeMixinCollection::getCurrentKey(), edgeKey);
    EXPECT_TRUE(dynamic_cast<BDItem*>(form.table()->model()->item(4, 0))->isHighlighted());
}

// The table refreshed after its board was deleted must not read the deleted board.
TEST_F(BoardAttributesTableTest, RefreshAfterTheBoardWasDeletedEmptiesTheTable)
{
    BoardDetailsSpreadsheetForm form;
    announceBoard();
    ASSERT_EQ(form.table()->model()->rowCount(), 6);
    ASSERT_TRUE(run(createDeleteObjectCommand(identifier)));
    form.updateBoard();
    EXPECT_EQ(form.table()->model()->rowCount(), 0);
    // The undo brings the board back; the table follows it again.
    controller->Undo();
    form.updateBoard();
    EXPECT_EQ(form.table()->model()->rowCount(), 6);
}

// After a hole or a surfacing went onto the picked surface, the table is filled again: the surface
// stays the board's current face (it used to jump back to Edge1, so the next edit landed there).
TEST_F(BoardAttributesTableTest, TheEditedSurfaceStaysCurrentWhenTheTableIsFilledAgain)
{
    BoardDetailsSpreadsheetForm form;
    form.resize(700, 260);
    form.show();
    announceBoard();
    BDTableView* view = form.table()->view();
    view->setFocus();
    view->setCurrentIndex(form.table()->model()->index(4, 0)); // Surface1
    const int surfaceKey = board->CSurfaceMixinCollection::getCurrentKey();
    ASSERT_GE(surfaceKey, 0);
    ASSERT_EQ(board->CEdgeMixinCollection::getCurrentKey(), -1);
    const int history = controller->getHistorySize();

    auto* hole = new CHole;
    hole->setRound(true);
    board->CSurfaceMixinCollection::getById(surfaceKey)->add(hole, -1);
    // The new hole's selection in the views clears the table's, and the hole dialog closes: the focus
    // comes back to the table.
    auto focusBack = [view, &form]
    {
        form.table()->onSelectionChanged(SelectionManager::ActionData());
        QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(view, &focusIn);
    };
    form.updateBoard();
    focusBack();
    EXPECT_EQ(board->CSurfaceMixinCollection::getCurrentKey(), surfaceKey);
    EXPECT_EQ(board->CEdgeMixinCollection::getCurrentKey(), -1);
    EXPECT_EQ(controller->getHistorySize(), history) << "refilling picks no face";
    EXPECT_EQ(view->currentIndex().row(), 4);
    form.updateBoard();
    EXPECT_TRUE(dynamic_cast<BDItem*>(form.table()->model()->item(4, 0))->isHighlighted())
        << "the refilled table marks the current face as the pick did";
    announceBoard(); // as a surfacing command announces its board
    focusBack();
    EXPECT_EQ(board->CSurfaceMixinCollection::getCurrentKey(), surfaceKey);
    EXPECT_EQ(board->CEdgeMixinCollection::getCurrentKey(), -1);
    EXPECT_EQ(form.table()->model()->item(4, BDModel::HolesColumn)->text(), "1");
}
