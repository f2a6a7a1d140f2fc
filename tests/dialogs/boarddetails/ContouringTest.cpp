// Contour edging: the profile table (names, stored lists, derived values, rules, proposals) and the
// dialog's pages, blinking rules, placement refusals and its exchange with the panel that opened it,
// down to an edge profile applied through the board details panel and undone.
#include "BoardDetailsFixture.h"

#include "commands/CChangeCurrentFace.h"
#include "commands/IController.h"
#include "dialogs/boarddetails/ContourEdgingDialog.h"
#include "dialogs/boarddetails/ContouringProfiles.h"
#include "dialogs/boarddetails/EdgingPictures.h"
#include "forms/BoardDetailsForm.h"
#include "forms/CBlinker.h"
#include "forms/ContouringVerifier.h"
#include "formwidgets/GeneralDimLocWidget.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CEdge.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

using namespace contouring;

TEST(ContouringProfiles, NamesAndStoredListsRoundTrip)
{
    EXPECT_EQ(getTypeFromName("Round over with edges"), eContouringType::BullNose);
    // Names match exactly, capitals included: "round over" is unknown although "Round over" is a
    // type.
    for (const char* unknown : {"round over", "", "Ogee"})
        EXPECT_EQ(getTypeFromName(unknown), eContouringType::None) << unknown;
    // A value that belongs to no profile gives an empty name.
    EXPECT_EQ(getNameFromType(kindFromValue<eContouringType>(7)), QString());
    EXPECT_EQ(getNameFromType(eContouringType::VGroove), "V Groove");

    ProfileValues bull;
    bull.V = 18;
    bull.D = 10;
    bull.V2 = 3;
    bull.V1 = 5;
    // The stored list is V, V1, V2 and then half of D: the 10 goes in as radius 5 and is read back
    // as 2 x 5 = 10.
    const std::vector<double> stored = toParameters(eContouringType::BullNose, bull);
    EXPECT_EQ(stored, (std::vector<double>{18, 5, 3, 5})) << "the radius is kept";
    EXPECT_EQ(fromParameters(eContouringType::BullNose, stored).D, 10.0);
    EXPECT_TRUE(toParameters(eContouringType::None, bull).empty());
    EXPECT_EQ(fromParameters(eContouringType::Roman, {18, 1}).H1, 0.0) << "a short list reads as zeros";
}

TEST(ContouringProfiles, RulesDerivedValuesAndProposals)
{
    ProfileValues roman;
    roman.V = 18;
    roman.R1 = 6;
    roman.V1 = 6;
    roman.R2 = 6;
    roman.V2 = 0;
    // The sum is fine here, 6 + 6 + 6 + 0 = 18, so the refusal comes from H1 alone: it may not be
    // set while V2 is 0.
    roman.H1 = 2;
    EXPECT_FALSE(ruleHolds(eContouringType::Roman, roman)) << "H1 while V2 is 0";
    roman.H1 = 0;
    EXPECT_TRUE(ruleHolds(eContouringType::Roman, roman));

    ProfileValues cove;
    cove.V = 18;
    cove.V1 = 4.5;
    // 4.5 + 13.5001 = 18.0001, and being 0.0001 off the height of 18 already breaks the rule.
    cove.R = 13.5001;
    EXPECT_FALSE(ruleHolds(eContouringType::Cove, cove)) << "one step of the last decimal";
    EXPECT_TRUE(ruleHolds(eContouringType::Chamfer, cove)) << "chamfers have no rule";

    ProfileValues groove;
    groove.V = 18;
    groove.V1 = 4;
    groove.V2 = 4;
    groove.A = 60;
    // Between V1 and V2 a height of 18 - 4 - 4 = 10 is left, and 10 times the tangent of 60
    // degrees is 17.3205.
    EXPECT_NEAR(horizontalDepth(eContouringType::VGroove, groove), 17.3205, 1e-4);
    groove.A = 0;
    EXPECT_EQ(horizontalDepth(eContouringType::VGroove, groove), 0.0);

    // A cove gets a quarter of the height as V1 and the rest as R, 4.5 + 13.5 = 18; a roman
    // profile gets four quarters of 4.5. Both proposals therefore satisfy the sum from the start.
    const ProfileValues proposedCove = proposal(eContouringType::Cove, 18, {});
    EXPECT_EQ(proposedCove.V1, 4.5);
    EXPECT_EQ(proposedCove.R, 13.5);
    const ProfileValues proposedRoman = proposal(eContouringType::Roman, 18, {});
    EXPECT_EQ(proposedRoman.R1, 4.5);
    EXPECT_EQ(proposedRoman.V2, 4.5);
    const ProfileValues fromHole = proposal(eContouringType::VGroove, -1, {});
    EXPECT_EQ(fromHole.V1, 0.0) << "inputs never go below 0";
    EXPECT_EQ(fromHole.A, 30.0);

    // A length less than 0.0001 short of the edge is stored as 0, which means the whole edge:
    // 499.99995 is 0.00005 short and becomes 0, while 499.9 is 0.1 short and stays. Showing a
    // stored 0 turns it back into the edge's length.
    EXPECT_EQ(storedLength(499.99995, 500), 0.0);
    EXPECT_EQ(storedLength(499.9, 500), 499.9);
    EXPECT_EQ(shownLength(0.0, 500), 500.0);
}

namespace
{
// A stand-in opener: an edge 500 long and 18 high whose apply answers as told.
struct StubPanel : ContouringVerifier
{
    double edgeLength() const { return 500.0; }
    double thickness() const { return height; }
    // Applies as the board details panel does: the controller announces the change.
    void VerifyAndApply()
    {
        // Counted before the hook runs, so a refused apply counts too. A hook that calls
        // setValid(false) also keeps the change from being announced.
        ++applies;
        if (apply)
            apply(*this);
        if (isValid())
            getController()->notifyModelChanged(eElementChangeSource::ecsGeneralRefresh, nullptr);
    }
    void NotifyVerified() { ++notified; }

    double height = 18.0;
    int applies = 0;
    int notified = 0;
    // A test sets this to look at the record during the apply or to refuse it; left empty, the
    // apply just succeeds.
    std::function<void(StubPanel&)> apply;
};

CContouring* roundOver(double V, double V1, double R)
{
    // The caller takes over the new record. Its parameters are in stored order, V, V1, R, and its
    // length is left at the default, which the dialog shows as the whole edge.
    auto* record = new CContouring;
    record->setContourType(kindValue(eContouringType::RoundOver));
    record->setParameters({V, V1, R});
    return record;
}

QColor textColour(QWidget* widget)
{
    // The dialog shows the state of a rule in the text colour of its inputs, so the tests read it
    // from the palette.
    return widget->palette().color(QPalette::Text);
}
} // namespace

class ContourDialogTest : public BoardDetailsFixture
{
  protected:
    void open(const IContouring* record)
    {
        // The tests with the real panel use the same order: adaptor, record, then height. A null
        // record stands for an edge without a profile.
        dialog = std::make_unique<ContourEdgingDialog>(&panel, nullptr);
        dialog->createParentAdaptor(&panel);
        dialog->loadFromEdge(record);
        dialog->setEdgeHeight(18.0);
    }
    // Goes through the type list itself, so the page, the proposed values and the rule follow as
    // they do for a user's choice.
    void choose(const QString& name) { dialog->typeList()->setCurrentText(name); }

    // Declared before the dialog, which is given its address: members are destroyed in reverse
    // order, so the dialog goes first.
    StubPanel panel;
    std::unique_ptr<ContourEdgingDialog> dialog;
};

TEST_F(ContourDialogTest, LoadedProfileKeepsItsValuesAndItsRuleFollowsTheInputs)
{
    // 6 + 12 = 18 equals the edge height, so the rule holds as loaded.
    std::unique_ptr<CContouring> record(roundOver(18, 6, 12));
    open(record.get());
    EXPECT_EQ(dialog->typeList()->currentText(), "Round over");
    EXPECT_EQ(dialog->pages()->currentIndex(), kindValue(eContouringType::RoundOver));
    EXPECT_EQ(dialog->input(eContouringType::RoundOver, "V1")->value(), 6.0)
        << "no proposal replaces loaded values";
    EXPECT_EQ(dialog->input(eContouringType::RoundOver, "Vcalc")->value(), 18.0);
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    EXPECT_EQ(textColour(dialog->input(eContouringType::RoundOver, "R")), QColor(Qt::darkGreen));
    EXPECT_EQ(dialog->lengthInput()->value(), 500.0) << "a stored 0 shows the whole edge";

    // A new height does not re-run the rule; the next typed value does.
    dialog->setEdgeHeight(19.0);
    EXPECT_EQ(dialog->input(eContouringType::RoundOver, "V")->value(), 19.0);
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    // Now the rule compares 6.5 + 12 = 18.5 with the new height of 19 and fails.
    dialog->input(eContouringType::RoundOver, "V1")->setExactValue(6.5);
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    EXPECT_TRUE(dialog->blinker(0).isActive());
    shoot(*dialog, "contour-round-over-blinking");

    // A chamfer has no rule, so OK comes back on although the round over values are still wrong.
    // Returning to Round over must check them again and switch OK off.
    choose("Chamfer");
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    EXPECT_EQ(dialog->input(eContouringType::Chamfer, "A")->value(), 45.0);
    choose("Round over");
    EXPECT_EQ(dialog->input(eContouringType::RoundOver, "V1")->value(), 6.5)
        << "the held type keeps what was typed";
    EXPECT_FALSE(dialog->okButton()->isEnabled());
}

TEST_F(ContourDialogTest, ChoosingATypeProposesValuesFromTheEdgeHeight)
{
    open(nullptr);
    EXPECT_EQ(dialog->typeList()->currentIndex(), 0);
    EXPECT_EQ(dialog->pages()->currentIndex(), 0);
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    // The offset must not carry over to a newly chosen type: after the choice it is back at 0 and
    // the length covers the whole edge.
    dialog->offsetInput()->setExactValue(30.0);
    choose("Cove");
    EXPECT_EQ(dialog->input(eContouringType::Cove, "V1")->value(), 4.5);
    EXPECT_EQ(dialog->input(eContouringType::Cove, "R")->value(), 13.5);
    EXPECT_EQ(dialog->offsetInput()->value(), 0.0);
    EXPECT_EQ(dialog->lengthInput()->value(), 500.0);
    EXPECT_EQ(dialog->input(eContouringType::Cove, "R")->maximum(), 99.99);
    choose("Roman");
    for (const char* letter : {"R1", "V1", "R2", "V2"})
        EXPECT_EQ(dialog->input(eContouringType::Roman, letter)->value(), 4.5) << letter;
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    // This breaks the rule in two ways: the sum falls to 13.5 of 18, and H1 is set while V2 is 0.
    dialog->input(eContouringType::Roman, "V2")->setExactValue(0.0);
    dialog->input(eContouringType::Roman, "H1")->setExactValue(2.0);
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    shoot(*dialog, "contour-roman");
}

// The dialog used to open squeezed to its narrowest width: the note box a sliver, the type name and
// the Roman page's sums cut off.
TEST_F(ContourDialogTest, EveryColumnIsShownWhole)
{
    open(nullptr);
    // The layout gives the widgets their real widths only once the dialog is shown; for the same
    // reason the events are processed after each change of page, before anything is measured.
    dialog->show();
    // A widget counts as whole when it is at least as wide as its size hint, the width its text
    // asks for.
    const auto whole = [](const QWidget* widget) { return widget->width() >= widget->sizeHint().width(); };
    const auto* notes = dialog->findChild<QPlainTextEdit*>("teNotes");
    ASSERT_NE(notes, nullptr);
    EXPECT_GE(notes->width(), 150);
    const std::pair<const char*, std::vector<const char*>> pages[] = {
        {"Round over", {"Vcalc = V1 + R"}},
        {"Chamfer", {"V1 is a base of angle"}},
        {"Round over with edges", {"Vcalc = V1 + D + V2"}},
        {"Roman", {"Vcalc = R1+V1+R2+V2", "Hcalc = R1+R2+H1"}}};
    for (const auto& [name, captions] : pages)
    {
        choose(name);
        QApplication::processEvents();
        EXPECT_TRUE(whole(dialog->typeList())) << name;
        for (const char* text : captions)
        {
            const QLabel* label = dialog->caption(getTypeFromName(name), text);
            ASSERT_NE(label, nullptr) << text;
            EXPECT_TRUE(whole(label))
                << text << ": " << label->width() << " of " << label->sizeHint().width();
        }
    }
    shoot(*dialog, "contour-dialog-shown");
}

TEST_F(ContourDialogTest, PlacementAlongTheEdgeIsCheckedBeforeThePanelSeesTheRecord)
{
    open(nullptr);
    choose("Chamfer");
    struct Case
    {
        double offset;
        double length;
        const char* message;
    };
    // The edge is 500 long. An offset of 500 leaves no room for a profile, and 10 + 490.0002 =
    // 500.0002 runs past the end by more than the 0.0001 that is tolerated.
    const Case cases[] = {
        {500.0, 0.0, "Horizontal offset of contouring cannot be equal the length of the selected edge."},
        {10.0, 490.0002,
         "Horizontal offset or length of contouring (or their sum) are bigger than length of the selected "
         "edge."},
    };
    for (const Case& c : cases)
    {
        // Emptied for each case, so that the count of one covers this press of OK alone.
        shown.clear();
        dialog->offsetInput()->setExactValue(c.offset);
        dialog->lengthInput()->setExactValue(c.length);
        dialog->btnOk_Click();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "Contouring error");
        EXPECT_EQ(shown[0].text, c.message);
    }
    EXPECT_EQ(panel.applies, 0);

    // The whole edge within 0.0001 is stored as 0 and goes to the panel.
    panel.apply = [](StubPanel& p) { EXPECT_EQ(p.getOwnedObject()->getLength(), 0.0); };
    // The hook sees the dialog's record because it runs during the apply; the count of one below
    // proves that it ran at all.
    dialog->offsetInput()->setExactValue(0.0);
    dialog->lengthInput()->setExactValue(499.99995);
    dialog->btnOk_Click();
    EXPECT_EQ(panel.applies, 1);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(ContourDialogTest, ARefusedApplyGivesThePanelItsRecordBackAndShowsItsMessages)
{
    CContouring* pending = roundOver(18, 6, 12);
    panel.setOwnedObject(pending);
    open(pending);
    // Refuses as a panel does: it marks itself invalid and leaves its reasons in the message list.
    panel.apply = [](StubPanel& p)
    {
        p.setValid(false);
        p.getMessages() = {"a", "b"};
    };
    // The first value alone gives 8 + 12 = 20 and breaks the rule; the second brings the sum back
    // to 18. The press of OK thus gets as far as the panel, and the refusal is the panel's own.
    dialog->input(eContouringType::RoundOver, "V1")->setExactValue(8.0);
    dialog->input(eContouringType::RoundOver, "R")->setExactValue(10.0);
    dialog->btnOk_Click();
    EXPECT_EQ(panel.getOwnedObject(), pending) << "the panel's pending record is what it was";
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "Contouring error");
    // Each message is followed by a line break, the last one included.
    EXPECT_EQ(shown.back().text, "a\nb\n");
    // The dialog resets the verdict and the messages, so a refusal does not weigh on the next
    // press of OK.
    EXPECT_TRUE(panel.isValid());
    EXPECT_TRUE(panel.getMessages().empty());
    EXPECT_EQ(dialog->workingRecord().getParameters(), (std::vector<double>{18, 8, 10}))
        << "typed values kept";

    // Cancelling tells the panel once and leaves its pending record in place; the values typed
    // into the dialog do not reach it.
    dialog->cancelButton()->click();
    EXPECT_EQ(panel.notified, 1);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(panel.getOwnedObject(), pending);
}

// Uses a real BoardDetailsForm as the opener instead of the stub, so a profile travels through the
// panel and the command history to the board.
class ContourThroughPanelTest : public BoardDetailsFixture
{
};

TEST_F(ContourThroughPanelTest, AProfileIsAppliedToTheEdgeAsOneUndoableStep)
{
    BoardDetailsForm form(ItemKind::BoardInAssembly);
    ASSERT_TRUE(run(createChangeCurrentFaceCommand(edgeFace(0))));
    // The first edge of the outline runs from (0, 0) to (700, 0). The form was built before the
    // face was chosen, so this also shows that it followed the change.
    ASSERT_EQ(form.edgeLength(), 700.0);
    ContourEdgingDialog dialog(&form, &form);
    dialog.createParentAdaptor(&form);
    dialog.loadFromEdge(form.getOwnedObject(false));
    dialog.setEdgeHeight(form.thickness());
    dialog.typeList()->setCurrentText("Round over");
    // For a round over the proposal gives R the full thickness of 18.
    EXPECT_EQ(dialog.input(eContouringType::RoundOver, "R")->value(), 18.0);
    shoot(dialog, "contour-dialog");
    // Taken after the face was chosen, so the difference counts only what OK adds.
    const int history = controller->getHistorySize();
    dialog.btnOk_Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << (shown.empty() ? "" : shown.back().text.toStdString());
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    const CContouring* applied = board->getEdgeInOrder(0)->getContouring();
    ASSERT_NE(applied, nullptr);
    EXPECT_EQ(applied->contouringType(), eContouringType::RoundOver);
    EXPECT_EQ(applied->getLength(), 0.0);
    controller->Undo();
    const CContouring* undone = board->getEdgeInOrder(0)->getContouring();
    // After the undo the edge may hold no record or one of type None; both mean that it has no
    // profile.
    EXPECT_TRUE(!undone || undone->contouringType() == eContouringType::None);
}

// The drawn pictures of both type lists, sized as their lists expect, saved side by side for a look.
TEST(EdgingPictures, EveryTypeHasItsPicture)
{
    // Two columns 280 wide, enough for the widest picture at 279, and rows 130 high.
    QImage sheet(560, 130 * 9, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int row = 0;
    // Walks the codes one by one, so each value from Tenon to GrooveFlipped must be a type that
    // has a picture.
    for (int code = kindValue(JoineryType::Tenon); code <= kindValue(JoineryType::GrooveFlipped);
         ++code, ++row)
    {
        const JoineryType type = kindFromValue<JoineryType>(code);
        const QPixmap picture = edgingpictures::joineryPicture(type);
        EXPECT_EQ(picture.height(), 130) << code;
        EXPECT_EQ(picture.width(), type == JoineryType::Tenon           ? 252
                                   : type == JoineryType::RabbetFlipped ? 279
                                                                        : 251)
            << code;
        // The remainder picks the column and the whole quotient the row: picture 5 lands at x 280,
        // y 260.
        painter.drawPixmap((row % 2) * 280, (row / 2) * 130, picture);
    }
    // A type without a picture gives a null pixmap instead of a blank one.
    EXPECT_TRUE(edgingpictures::joineryPicture(JoineryType::Biscuit).isNull());
    const QString folder = QStringLiteral("/tmp/boarddetails-shots");
    QDir().mkpath(folder);
    sheet.save(folder + QStringLiteral("/joinery-pictures.png"));

    // Room for eight pictures. The first cell belongs to the icon for no profile; the others are
    // placed by their type's code, so a code above 7 would be drawn off the sheet.
    QImage profiles(560, 130 * 4, QImage::Format_ARGB32);
    profiles.fill(Qt::white);
    QPainter profilePainter(&profiles);
    profilePainter.drawPixmap(0, 0, edgingpictures::noneIcon());
    for (eContouringType type : contouring::profileTypes)
    {
        const int code = kindValue(type);
        const QPixmap picture = edgingpictures::contourPicture(type);
        EXPECT_EQ(picture.size(), QSize(251, 130)) << code;
        profilePainter.drawPixmap((code % 2) * 280, (code / 2) * 130, picture);
    }
    profiles.save(folder + QStringLiteral("/contour-pictures.png"));
}

// The panel refuses its own size input before any command runs: nothing was applied, so the dialog
// stays open with the profile and the edge keeps none.
TEST_F(ContourThroughPanelTest, APanelThatAppliesNothingKeepsTheDialogOpen)
{
    BoardDetailsForm form(ItemKind::BoardInAssembly);
    ASSERT_TRUE(run(createChangeCurrentFaceCommand(edgeFace(0))));
    ContourEdgingDialog dialog(&form, &form);
    dialog.createParentAdaptor(&form);
    dialog.loadFromEdge(form.getOwnedObject(false));
    dialog.setEdgeHeight(form.thickness());
    dialog.typeList()->setCurrentText("Chamfer");
    // Written straight into the panel's size input: a height of 0 is what the panel refuses.
    form.ui.DimLocWidget->m_dHeight = 0.0;
    dialog.btnOk_Click();
    // A dialog that has not been closed reports 0, the same as Rejected, so the test can only rule
    // out Accepted.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The chosen profile must survive in the dialog, so that the user can correct the size and
    // press OK again.
    EXPECT_EQ(dialog.workingRecord().contouringType(), eContouringType::Chamfer);
    const CContouring* onEdge = board->getEdgeInOrder(0)->getContouring();
    EXPECT_TRUE(!onEdge || onEdge->contouringType() == eContouringType::None);
}
