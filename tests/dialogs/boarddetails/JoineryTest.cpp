// Joinery edging: the position checks as a table, the type defaults and position controls of the
// dialog on an edge 700 long and 18 high, and the apply through the board details panel: one undo
// step when the panel applies, nothing claimed when it does not.
#include "BoardDetailsFixture.h"

#include "commands/CChangeCurrentFace.h"
#include "dialogs/boarddetails/CJoineryEdgingDialog.h"
#include "dialogs/boarddetails/JoineryRules.h"
#include "forms/BoardDetailsForm.h"
#include "formwidgets/GeneralDimLocWidget.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CBoard.h"
#include "model/CEdge.h"
#include "model/CJoinery.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/IModel.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

using namespace joineryrules;

// Tests the position rules by direct calls, then drives the real dialog on top of a real panel.
// The fixture makes edge 0 the current face and loads the dialog from what the panel holds for it.
// A test picks a type through the list, which fills in that type's defaults, and then calls the OK
// handler. The handler either passes the joinery on to the panel, whose command changes the board,
// or leaves the dialog unaccepted. So the outcome is read from several places: the dialog's
// result, the controller's history size, the joinery in the panel and the one on the board's edge.
TEST(JoineryRules, PositionChecksReportTheLastRefusal)
{
    const double L = 700.0, H = 18.0;
    struct Case
    {
        JoineryType type;
        // The values stand in the order length, height, horizontal offset, vertical offset,
        // vertically centred. {600, 6, 0, 12} is thus a piece 600 long and 6 high that starts 12
        // up and ends at 6 + 12 = 18.
        Placement placement;
        const char* message;
    };
    const char* const zeroHeight = "Joinery height cannot be setup to zero.";
    const char* const offsetIsLength =
        "Horizontal offset of joinery cannot be equal the length of the selected edge.";
    const char* const tooLong =
        "Horizontal offset or length of joinery (or their sum) are bigger than length of the selected edge.";
    const char* const tooHigh =
        "Vertical offset or height of joinery (or their sum) are bigger than height of the selected edge.";
    // The second row breaks two rules at once, height 0 and offset 700, and expects the offset's
    // message, so a later check overrides an earlier one. The sums carry a small tolerance: 600 +
    // 100.0002 is refused on a length of 700, while 600 + 100.00005 passes. The centred row would
    // end at 12 + 12.5 = 24.5 if its offset counted.
    const Case cases[] = {
        {JoineryType::Tenon, {0, 0, 0, 0, false}, zeroHeight},
        {JoineryType::Tenon, {0, 0, L, 0, false}, offsetIsLength},
        {JoineryType::Tenon, {10, 6, 0, 0, false}, ""},
        {JoineryType::Groove, {10, 6, L, 0, false}, ""}, // the horizontal checks do not cover grooves
        {JoineryType::Tenon, {600, 6, 100.0002, 0, false}, tooLong},
        {JoineryType::Tenon, {600, 6, 100.00005, 0, false}, ""},
        {JoineryType::Tenon, {600, 6, 0, 12, false}, ""}, // a vertical end equal to H passes
        {JoineryType::Tenon, {600, 6, 0, 12.5, false}, tooHigh},
        {JoineryType::Tenon, {600, 12, 0, 12.5, true}, ""},      // centred: only the height counts
        {JoineryType::TongueAndGroove, {0, 6, L, 0, false}, ""}, // never refused along the edge
        {JoineryType::Miter, {600, 0, 0, H, false}, ""},         // never refused across it
        {JoineryType::Dado, {0, 0, L, H, false}, ""},
        {JoineryType::None, {L, H, 0, 0, false}, ""},
    };
    // An empty message means the placement is accepted. Qt compares a null and an empty QString as
    // equal, so either one satisfies those rows.
    for (const Case& c : cases)
        EXPECT_EQ(positionRefusal(c.type, c.placement, L, H), QString::fromLatin1(c.message))
            << "type " << kindValue(c.type) << " offset " << c.placement.horizontalOffset;
    EXPECT_EQ(positionMask(JoineryType::Butt), 0x24) << "a type the list does not offer counts as None";
}

// Keeps one panel and one dialog on edge 0 for the length of a test. The dialog is driven by
// calling its handlers and is not shown modally, so a test can look at it before and after OK.
class JoineryDialogTest : public BoardDetailsFixture
{
  protected:
    void SetUp() override
    {
        BoardDetailsFixture::SetUp();
        panel = std::make_unique<BoardDetailsForm>(ItemKind::BoardInAssembly);
        // The edge has to be current before loadFromEdge, because getJoinery answers for the
        // panel's current face. If this assertion fails, the test body is skipped but TearDown
        // still runs, which is fine with a null dialog.
        ASSERT_TRUE(run(createChangeCurrentFaceCommand(edgeFace(0))));
        dialog = std::make_unique<CJoineryEdgingDialog>(panel.get());
        dialog->loadFromEdge(panel->getJoinery(false));
    }
    void TearDown() override
    {
        // The dialog was given a plain pointer to the panel, so it goes first, and both go before
        // the base fixture takes down the model under them.
        dialog.reset();
        panel.reset();
        BoardDetailsFixture::TearDown();
    }
    void choose(JoineryType type)
    {
        // Changing the index fires the combo box's change signal, as a user's choice does, and
        // that loads the defaults. Choosing the type already selected fires nothing, and a type
        // missing from the list gives findData's -1, which clears the selection.
        dialog->typeList()->setCurrentIndex(dialog->typeList()->findData(kindValue(type)));
    }
    double dimension(JoineryType type, int index)
    {
        // The index counts the boxes of the given type and is not checked here. Its meaning
        // differs by type: for a dado, box 0 is the depth of cut.
        return dialog->dimensionBoxes(type)[std::size_t(index)]->value();
    }

    // Declared before the dialog, so implicit destruction also removes the dialog first.
    std::unique_ptr<BoardDetailsForm> panel;
    std::unique_ptr<CJoineryEdgingDialog> dialog;
};

TEST_F(JoineryDialogTest, AnEdgeWithoutJoineryOpensOnNoneWithTheWholeEdge)
{
    EXPECT_EQ(dialog->typeList()->currentIndex(), 0);
    // The boxes show the edge's real size even though there is no joinery to read it from. A whole
    // edge is shown as 700 here but stored as 0, as the rabbet test checks.
    EXPECT_EQ(dialog->length()->value(), 700.0);
    EXPECT_EQ(dialog->height()->value(), 18.0);
    EXPECT_EQ(dialog->horizontalOffset()->value(), 0.0);
    // The list names its element type because the controls are of different widget classes and the
    // type could not be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{
             dialog->length(), dialog->height(), dialog->horizontalOffset(), dialog->verticalOffset(),
             dialog->horizontalCenter(), dialog->verticalCenter()})
        EXPECT_FALSE(control->isEnabled());
    EXPECT_TRUE(dialog->horizontalOffsetButton()->isChecked());
    EXPECT_TRUE(dialog->verticalOffsetButton()->isChecked());
}

TEST_F(JoineryDialogTest, EachTypeSetsItsDefaultsAndPositionControls)
{
    choose(JoineryType::Tenon);
    EXPECT_EQ(dimension(JoineryType::Tenon, 0), 6.0);
    EXPECT_EQ(dialog->length()->value(), 700.0);
    EXPECT_TRUE(dialog->horizontalCenter()->isEnabled());
    EXPECT_TRUE(dialog->verticalOffset()->isEnabled());
    choose(JoineryType::ThroughDovetail);
    // 16.2 has no exact binary form, hence the tolerance; whole numbers such as 6, 10 and 18 can
    // be compared exactly.
    EXPECT_NEAR(dimension(JoineryType::ThroughDovetail, 0), 16.2, 1e-9);
    EXPECT_EQ(dimension(JoineryType::ThroughDovetail, 1), 10.0);
    EXPECT_EQ(dialog->dimensionBoxes(JoineryType::ThroughDovetail)[1]->decimals(), 0);
    choose(JoineryType::BlindDovetail);
    EXPECT_EQ(dimension(JoineryType::BlindDovetail, 0), 18.0);
    choose(JoineryType::Miter);
    EXPECT_EQ(dimension(JoineryType::Miter, 1), 45.0);
    // A miter takes no part in the checks across the edge, so its height is locked while its
    // length stays editable.
    EXPECT_FALSE(dialog->height()->isEnabled());
    EXPECT_TRUE(dialog->length()->isEnabled());
    choose(JoineryType::Dado);
    EXPECT_EQ(dimension(JoineryType::Dado, 0), 10.0) << "10 mm in the metric project, not half an inch";
    EXPECT_EQ(dimension(JoineryType::Dado, 2), 6.0);
    choose(JoineryType::Groove);
    // The height follows the offset at once, without OK: 18 - 5 = 13.
    dialog->verticalOffset()->setExactValue(5.0);
    EXPECT_EQ(dialog->height()->value(), 13.0) << "a groove runs from its offset to the top";
    // The page is found by the list's index, so the pages and the list entries must keep the same
    // order.
    EXPECT_EQ(dialog->pages()->currentIndex(), dialog->typeList()->currentIndex());
    choose(JoineryType::TongueAndGroove);
    EXPECT_EQ(dialog->dimensionBoxes(JoineryType::TongueAndGroove)[0]->maximum(), 99.99);
    shoot(*dialog, "joinery-dialog");
}

TEST_F(JoineryDialogTest, ARabbetIsAppliedThroughThePanelAsOneUndoableStep)
{
    choose(JoineryType::Rabbet);
    // Taken after the type is chosen, so the difference counts what OK adds and nothing before it.
    const int history = controller->getHistorySize();
    dialog->btnOk_Click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << (shown.empty() ? "" : shown.back().text.toStdString());
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    const CJoinery* joinery = board->getEdgeInOrder(0)->getJoinery();
    ASSERT_NE(joinery, nullptr);
    EXPECT_EQ(joinery->joineryType(), JoineryType::Rabbet);
    EXPECT_EQ(joinery->getDimensions(), (std::vector<double>{10.0, 6.0}));
    EXPECT_EQ(joinery->getLength(), 0.0) << "the whole edge is stored as 0";
    controller->Undo();
    // The joinery is fetched again because Undo may have replaced or removed the object behind the
    // earlier pointer. Both no joinery and one of type None count as undone.
    const CJoinery* undone = board->getEdgeInOrder(0)->getJoinery();
    EXPECT_TRUE(!undone || undone->joineryType() == JoineryType::None);
}

TEST_F(JoineryDialogTest, APositionRefusalKeepsTheDialogOpenAndThePanelUntouched)
{
    choose(JoineryType::Tenon);
    // Height 0 on a tenon is the first row of the rule table, here reached through the dialog's
    // own input.
    dialog->height()->setExactValue(0.0);
    dialog->btnOk_Click();
    // Must be fatal, since back() on an empty list is undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "Joinery error");
    EXPECT_EQ(shown.back().text, "Joinery height cannot be setup to zero.");
    // A QDialog's result starts as Rejected, so this holds as long as nothing has accepted the
    // dialog.
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(panel->getJoinery(false), nullptr);
}

// The panel refuses its own size input before any command runs: the joinery was not applied, so the
// dialog stays open and the panel keeps what it held.
TEST_F(JoineryDialogTest, APanelThatAppliesNothingIsNotReportedAsApplied)
{
    choose(JoineryType::Rabbet);
    // The joinery itself is valid, so the dialog's own checks pass and the refusal comes from the
    // panel's size field. The dialog must therefore take its result from what the panel reports.
    panel->ui.DimLocWidget->m_dHeight = 0.0;
    const int history = controller->getHistorySize();
    dialog->btnOk_Click();
    EXPECT_EQ(controller->getHistorySize(), history);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(panel->getJoinery(false), nullptr);
    EXPECT_EQ(dialog->workingJoinery().joineryType(), JoineryType::Rabbet)
        << "the edited joinery stays in the dialog";
    const CJoinery* onEdge = board->getEdgeInOrder(0)->getJoinery();
    EXPECT_TRUE(!onEdge || onEdge->joineryType() == JoineryType::None);
}

// The dado's suggestions on a side of metric or inch stock in a metric or an imperial project are in the
// project's units (a metric project used to get 0.5 / 0.25 / 0.25, inch values as millimetres): a metric
// project gets the millimetres a workshop sets (10 mm deep, a third of the thickness in whole millimetres),
// an imperial one half an inch and a third of the thickness.
TEST_F(JoineryDialogTest, TheDadoSuggestsItsSizesInTheProjectsUnits)
{
    // The third is in whole millimetres for a metric project: 16 / 3 = 5.33 gives 5 and 19.05 / 3
    // = 6.35 gives 6. An imperial project keeps the fraction: 0.75 / 3 = 0.25.
    struct Case
    {
        // 0 is metric, 1 is imperial; the thickness and the expected sizes of a row are in that
        // unit.
        int projectUnits;
        const char* material;
        double thickness, depthOfCut, third;
    };
    const Case cases[] = {{0, "White Melamine 16 mm 2800 x 2070", 16.0, 10.0, 5.0},
                          {0, "White Melamine 3/4\" 49 x 97", 19.05, 10.0, 6.0},
                          {1, "White Melamine 16 mm 2800 x 2070", 16.0 / 25.4, 0.5, 16.0 / 25.4 / 3.0},
                          {1, "White Melamine 3/4\" 49 x 97", 0.75, 0.5, 0.25}};
    // Each case builds its own panel and dialog after the units and the stock have changed, so the
    // fixture's pair, loaded from the earlier board, is dropped. TearDown accepts the empty
    // pointers.
    dialog.reset();
    panel.reset();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "project units " << c.projectUnits << ", " << c.material);
        model()->getProject()->setUnits(c.projectUnits);
        board->setMaterialId(material(c.material)->getDatabaseId());
        // Dimensions are in project units, so the same side is 720 x 560 in millimetres or 28 x 22
        // in inches, with the thickness in the middle.
        const double dimensions[3] = {c.projectUnits == 1 ? 28.0 : 720.0, c.thickness,
                                      c.projectUnits == 1 ? 22.0 : 560.0};
        board->setDimensions(dimensions);
        BoardDetailsForm form(ItemKind::BoardInAssembly);
        ASSERT_TRUE(run(createChangeCurrentFaceCommand(edgeFace(1))));
        // Declared after the form, so it is destroyed before the panel it points to.
        CJoineryEdgingDialog joinery(&form);
        joinery.loadFromEdge(form.getJoinery(false));
        joinery.typeList()->setCurrentIndex(joinery.typeList()->findData(kindValue(JoineryType::Dado)));
        const auto& boxes = joinery.dimensionBoxes(JoineryType::Dado);
        EXPECT_NEAR(boxes[0]->value(), c.depthOfCut, 1e-9);
        EXPECT_NEAR(boxes[1]->value(), c.third, 1e-6);
        EXPECT_NEAR(boxes[2]->value(), c.third, 1e-6);
    }
}
