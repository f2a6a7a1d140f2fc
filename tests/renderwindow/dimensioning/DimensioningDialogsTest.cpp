// The drawing name dialog and the drawing list on a project that owns drawings.
#include "ViewsTestSupport.h"

#include "codes/KindValue.h"
#include "commands/IController.h"
#include "model/CDimensionDrawing.h"
#include "model/CProject.h"
#include "model/EditingLevel.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"
#include "renderwindow/dimensioning/CSelectDimensionDrawingDialog.h"
#include "renderwindow/dimensioning/GetDimName.h"
#include "renderwindow/views/View.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace
{
// Builds a project with three drawings in the global controller's model and runs the name dialog
// and the drawing list against it. The name dialog reads existing names to propose a free one and
// to reject duplicates, while the list filters by view kind and deletes through the controller's
// undo. Both depend on the project being set in the model first, and the teardown starts a new
// model so that no drawings reach the next test.
class Drawings : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_project = new CProject();
        IModel* model = getController()->getModel();
        model->setProject(m_project);
        model->setLevel(EditingLevel::Project);
        add("Kitchen_Front_1", View::Front);
        add("Kitchen_Back_1", View::Back);
        // The name says front but the view kind is back, so code that judged by name instead of
        // kind would fail both tests.
        add("Kitchen_Front_2", View::Back);
    }
    void TearDown() override { getController()->newModel(); }

    int add(const std::string& name, ViewType viewType)
    {
        auto* drawing = new CDimensionDrawing();
        drawing->setName(name);
        drawing->setViewType(kindValue(viewType));
        // The qualified call picks which of the project's collections receives the drawing.
        return m_project->CDimensionDrawingMixinCollection::add(drawing);
    }

    CProject* m_project = nullptr;
};
} // namespace

TEST_F(Drawings, TheDefaultNameIsTheFirstFreeOneOfTheViewKind)
{
    // The number is the first one free among drawings of the same kind: Kitchen_Front_1 is taken
    // by a front view, so 2 follows.
    EXPECT_EQ(GetDimName(View::Front, "Kitchen", "").getName(), "Kitchen_Front_2")
        << "Kitchen_Front_2 of a back view does not count";
    EXPECT_EQ(GetDimName(View::Back, "Kitchen", "").getName(), "Kitchen_Back_2");
    // A perspective view has no kind word, which leaves two underscores in a row.
    EXPECT_EQ(GetDimName(View::Perspective, "Kitchen", "").getName(), "Kitchen__1");
    // The third argument is appended after the number, with a space between.
    EXPECT_EQ(GetDimName(View::Top, "Kitchen", "Hidden: 2 boards").getName(),
              "Kitchen_Top_1 Hidden: 2 boards");

    GetDimName dialog(View::Front, "Kitchen", "");
    EXPECT_TRUE(dialog.OKButton->isEnabled());
    // Setting the text runs the check at once, without a click on OK.
    dialog.nameEdit->setText("Kitchen_Front_1");
    EXPECT_FALSE(dialog.OKButton->isEnabled());
    EXPECT_EQ(dialog.errorLabel->text(), "Name already exists!");
    dialog.nameEdit->clear();
    EXPECT_EQ(dialog.errorLabel->text(), "Dimension name cannot be empty!");
    dialog.nameEdit->setText("  ");
    EXPECT_TRUE(dialog.OKButton->isEnabled()) << "blanks are a name";
}

TEST_F(Drawings, TheListFiltersByViewKindAndDeletesTheSelectionInOneStep)
{
    CSelectDimensionDrawingDialog front(nullptr, View::Front, false);
    // One of the three drawings is a front view by kind.
    EXPECT_EQ(front.tableWidgetDrawings->rowCount(), 1);
    EXPECT_EQ(front.getSelectedKey(), -1);
    EXPECT_FALSE(front.pushButtonOk->isEnabled());
    front.tableWidgetDrawings->selectRow(0);
    EXPECT_TRUE(front.pushButtonOk->isEnabled());
    EXPECT_EQ(front.getSelectedKey(), 0);

    CSelectDimensionDrawingDialog all(nullptr, m_project, viewtypes::AnyKind, true);
    EXPECT_EQ(all.tableWidgetDrawings->rowCount(), 3);
    EXPECT_TRUE(all.pushButtonOk->isHidden());
    all.tableWidgetDrawings->selectRow(1);
    // selectRow would replace the selection; the Select flag adds row 2 to row 1, and Rows widens
    // the single cell to its whole row.
    all.tableWidgetDrawings->selectionModel()->select(all.tableWidgetDrawings->model()->index(2, 0),
                                                      QItemSelectionModel::Select |
                                                          QItemSelectionModel::Rows);
    ASSERT_EQ(all.getSelectedDrawings().size(), 2u);
    platform::ScopedMessagePresenter yes(
        [](const platform::MessageRequest& request)
        {
            EXPECT_EQ(request.title, "Delete shop drawing");
            return platform::Yes;
        });
    all.pushButtonDelete->click();
    EXPECT_EQ(m_project->CDimensionDrawingMixinCollection::getCount(), 1);
    EXPECT_EQ(all.tableWidgetDrawings->rowCount(), 1);
    // Both deletions must share one undo step: a single Undo takes the count from 1 back to 3.
    getController()->Undo();
    EXPECT_EQ(m_project->CDimensionDrawingMixinCollection::getCount(), 3) << "one undo brings both back";
}
