// The "Stretching" dialog: the boards too long for their sheet, taken out of the list and shown.
#include "PlannerFixture.h"

#include "../../model/TestDatabase.h"

#include "dialogs/assemblytools/CheckMaterialStretchDialog.h"
#include "dialogs/assemblytools/ShrinkStretchAssemblyWidget.h"

#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CMaterialService.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CMaterial.h"
#include "model/CModel.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace
{
// Runs the planner's cabinet on a model with a test database, since the check needs boards whose
// sheet is a stored material. Bottom, top and shelf get that sheet.
class MaterialCheckDialogTest : public PlannerTest
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.isReady());
        // Set before the base SetUp, so that a model created there already uses the test database.
        controller->setModelFactory([this] { return new CModel(&database); });
        PlannerTest::SetUp();
        CMaterial sheet;
        sheet.setName("Short sheet");
        const double sheetSize[3] = {18, 580, 600};
        sheet.setSize(sheetSize);
        // The order matters: saving comes before the id is read for the boards, and loading makes
        // the stored sheet known to the model.
        ASSERT_TRUE(CDatabaseServiceManager::MaterialService()->save(&database, sheet));
        controller->getModel()->loadMaterials(&database);
        for (CBoard* board : {c.bottom, c.top, c.shelf})
        {
            board->setMaterialId(sheet.getDatabaseId());
            board->setGrainDirection(kindValue(BoardGrain::NoGrain));
        }
    }
    void TearDown() override
    {
        PlannerTest::TearDown();
        // The factory captures this fixture and its models point to the database member. Both have
        // to be let go before the fixture is destroyed, so the factory is removed first and a
        // plain model made after it.
        controller->setModelFactory(nullptr);
        controller->newModel();
    }
    // The box stays empty; these tests look only at the entity.
    static CollectedEntity entry(IEntity* entity) { return {entity, Ogre::AxisAlignedBox()}; }
    TestDatabase database;
};
} // namespace

TEST_F(MaterialCheckDialogTest, ListsAndTakesOutEveryBoardThatNoLongerFits)
{
    // Bottom and top (564 wide) fail side by side; the shelf (200) and the door pass.
    CollectedEntities items = {entry(c.door), entry(c.bottom), entry(c.top), entry(c.shelf)};
    const int axis = 1;
    const double amount = 50;
    // With 50 more, bottom and top would be 614 long on a sheet of 600, while the shelf comes to
    // 250. The constructor already does the sorting and takes the refused boards out of the
    // caller's list.
    CheckMaterialStretchDialog dialog(nullptr, items, &axis, &amount);
    EXPECT_FALSE(dialog.isEmpty());
    ASSERT_EQ(2u, dialog.getRefusedItems().size());
    EXPECT_EQ(c.bottom, dialog.getRefusedItems()[0].first);
    // The two refused boards were neighbours in the list: taking one out must not make the scan
    // skip the next. The others keep their order.
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ(c.door, items[0].first);
    EXPECT_EQ(c.shelf, items[1].first);
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tbl_boards"));
    ASSERT_EQ(2, table->rowCount());
    EXPECT_EQ(QStringLiteral("Bottom"), table->item(0, 0)->text());
    EXPECT_EQ(QStringLiteral("Length"), table->item(0, 1)->text());
    EXPECT_FALSE(table->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(QStringLiteral("Stretching"), dialog.windowTitle());

    // Less than 0.0001 past the sheet passes; more fails.
    std::string exceeded;
    // 564 + 36.00005 is 600.00005, within the tolerance; 600.001 is not.
    EXPECT_TRUE(CheckMaterialStretchDialog::checkBoard(*c.bottom, 1, 36.00005, exceeded));
    EXPECT_FALSE(CheckMaterialStretchDialog::checkBoard(*c.bottom, 1, 36.001, exceeded));
    EXPECT_EQ("Length", exceeded);
    // Past both: listed once, with the length.
    EXPECT_FALSE(CheckMaterialStretchDialog::checkBoard(*c.bottom, 2, 500, exceeded));
}

TEST_F(MaterialCheckDialogTest, ThePanelsStretchAsksFirstAndCancelChangesNothing)
{
    CollectedEntities fits = {entry(c.shelf)};
    const int axis = 1;
    const double small = 10;
    EXPECT_TRUE(CheckMaterialStretchDialog(nullptr, fits, &axis, &small).isEmpty());

    ShrinkStretchAssemblyWidget panel;
    panel.setAssembly(c.cabinet);
    panel.findChild<FractionSpinBox*>(QStringLiteral("amountSpinBox"))->setExactValue(50);
    // Call this before the click that opens the dialog. The name is captured by value because the
    // timer fires after this function has returned.
    const auto answer = [](const char* button)
    {
        QTimer::singleShot(
            0,
            [button]
            {
                auto* open = qobject_cast<CheckMaterialStretchDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(nullptr, open);
                QTest::mouseClick(open->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
            });
    };
    const int history = controller->getHistorySize();
    answer("btn_cancel");
    QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("stretchButton")), Qt::LeftButton);
    EXPECT_EQ(history, controller->getHistorySize());
    EXPECT_DOUBLE_EQ(600, c.cabinet->getDimensions()[1]);

    answer("btn_ok");
    QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("stretchButton")), Qt::LeftButton);
    // The whole stretch is one step in the history, so a single undo covers it.
    EXPECT_EQ(history + 1, controller->getHistorySize());
    EXPECT_DOUBLE_EQ(650, c.cabinet->getDimensions()[1]);
    // The cabinet grows to 650, but the two boards that no longer fit their sheet are left out and
    // keep their 564.
    EXPECT_DOUBLE_EQ(564, c.bottom->getDimensions()[1]);
    EXPECT_DOUBLE_EQ(564, c.top->getDimensions()[1]);
}
