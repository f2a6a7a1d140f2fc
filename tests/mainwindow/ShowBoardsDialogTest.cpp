// The hidden-boards dialog on a furnished project: which boards it lists, and the undoable command
// that each check box runs.
#include "mainwindow/ShowBoardsDialog.h"

#include "commands/CController.h"
#include "commands/ObjectFixture.h"
#include "model/IBoardEnvironment.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

namespace
{
// Stands in for the scene: every board has a scene board, hidden when listed.
class HiddenBoards : public IBoardEnvironment
{
  public:
    bool hasSceneBoard(const CBoard&) const override { return true; }
    void applySceneColor(const CBoard&, const QColor&) override {}
    bool hasSceneColor(const CBoard&) const override { return false; }
    void setSceneHidden(const CBoard& board, bool hidden) override
    {
        if (hidden)
            m_hidden.insert(&board);
        else
            m_hidden.erase(&board);
    }
    bool isSceneHidden(const CBoard& board) const override { return m_hidden.count(&board) > 0; }

  private:
    std::set<const CBoard*> m_hidden;
};

class ShowBoardsDialogTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        controller()->newModel();
        f = objectfixture::install();
        CBoard::setEnvironment(&scene);
    }
    void TearDown() override
    {
        CBoard::setEnvironment(nullptr);
        controller()->newModel();
    }
    static CController* controller() { return static_cast<CController*>(getController()); }

    CBoard* board1() { return f.cabinet->CBoardMixinCollection::getById(1); }
    CBoard* panel() { return f.door->CBoardMixinCollection::getById(0); }
    CBoard* rail() { return f.runner->CBoardMixinCollection::getById(0); }
    void hideThree()
    {
        for (CBoard* board : {rail(), panel(), board1()})
            scene.setSceneHidden(*board, true);
    }
    static QTableWidget* tableOf(ShowBoardsDialog& dialog)
    {
        return dialog.findChild<QTableWidget*>(QStringLiteral("tbl_hiddenBoards"));
    }
    static void saveScreenshot(QWidget& widget, const QString& name)
    {
        const QString folder = qEnvironmentVariable("TW_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            widget.grab().save(QDir(folder).filePath(name));
    }

    objectfixture::Fixture f;
    HiddenBoards scene;
};
} // namespace

TEST_F(ShowBoardsDialogTest, NothingHiddenGivesAnEmptyDialog)
{
    ShowBoardsDialog dialog;
    EXPECT_TRUE(dialog.isEmpty());
    EXPECT_EQ(tableOf(dialog)->rowCount(), 0);

    controller()->newModel();
    ShowBoardsDialog noProject;
    EXPECT_TRUE(noProject.isEmpty());
}

TEST_F(ShowBoardsDialogTest, ListsHiddenBoardsInCollectionOrderWithTheirPaths)
{
    hideThree();
    ShowBoardsDialog dialog;
    ASSERT_FALSE(dialog.isEmpty());
    const std::vector<std::string> expected = {"Cabinet/Board1", "Cabinet/Door0/Panel",
                                               "Cabinet/Drawer0/Runner/Rail"};
    EXPECT_EQ(dialog.boardPaths(), expected);
    QTableWidget* table = tableOf(dialog);
    ASSERT_EQ(table->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(table->item(row, 0)->text(), QString::fromStdString(expected[static_cast<size_t>(row)]));
        EXPECT_FALSE(table->item(row, 0)->flags() & Qt::ItemIsEditable);
        EXPECT_FALSE(table->item(row, 1)->flags() & Qt::ItemIsEditable);
        EXPECT_TRUE(table->item(row, 1)->flags() & Qt::ItemIsUserCheckable);
        EXPECT_EQ(table->item(row, 1)->checkState(), Qt::Checked);
    }
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Show Hidden Boards"));
    EXPECT_FALSE(controller()->canUndo()) << "filling the table runs no command";

    dialog.show();
    saveScreenshot(dialog, QStringLiteral("showhiddenboards.png"));
    // Double-clicking a name does not open an editor.
    const QRect nameCell = table->visualItemRect(table->item(0, 0));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, nameCell.center());
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Cabinet/Board1"));
    EXPECT_TRUE(table->viewport()->findChildren<QLineEdit*>().isEmpty()) << "no editor opened";
}

TEST_F(ShowBoardsDialogTest, EachCheckBoxChangeTogglesItsBoardAsOneUndoableCommand)
{
    hideThree();
    ShowBoardsDialog dialog;
    QTableWidget* table = tableOf(dialog);

    table->item(0, 1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(board1()->isHiddenInScene());
    EXPECT_TRUE(controller()->canUndo());
    table->item(2, 1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(rail()->isHiddenInScene());
    table->item(0, 1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(board1()->isHiddenInScene());
    EXPECT_TRUE(panel()->isHiddenInScene()) << "untouched rows keep their boards hidden";
    saveScreenshot(dialog, QStringLiteral("showhiddenboards-changed.png"));

    controller()->Undo();
    EXPECT_FALSE(board1()->isHiddenInScene());
    controller()->Undo();
    EXPECT_TRUE(rail()->isHiddenInScene());
    controller()->Undo();
    EXPECT_TRUE(board1()->isHiddenInScene());
    EXPECT_FALSE(controller()->canUndo());
}

TEST_F(ShowBoardsDialogTest, CancelStopsTheLauncherButKeepsTheChanges)
{
    hideThree();
    ShowBoardsDialog dialog;
    QTimer::singleShot(0, &dialog,
                       [&dialog]
                       {
                           tableOf(dialog)->item(1, 1)->setCheckState(Qt::Unchecked);
                           QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btn_cancel")),
                                             Qt::LeftButton);
                       });
    EXPECT_EQ(dialog.exec(), 0);
    EXPECT_FALSE(panel()->isHiddenInScene());

    ShowBoardsDialog again;
    QTimer::singleShot(
        0, &again,
        [&again]
        { QTest::mouseClick(again.findChild<QPushButton*>(QStringLiteral("btn_ok")), Qt::LeftButton); });
    EXPECT_EQ(again.exec(), static_cast<int>(QDialog::Accepted));
    EXPECT_EQ(again.boardPaths().size(), 2u);
}
