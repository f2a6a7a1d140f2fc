// The hole set-up form on the kitchen board: names, units, live checks, the commit as one undo step,
// the provisional apply of a refused placement and its rollback, the name question, clone rows and
// the hold on saving while the form is open.
#include "BoardDetailsFixture.h"

#include "commands/SaveHold.h"
#include "dialogs/boarddetails/CBoardDetailDialogs.h"
#include "dialogs/boarddetails/ContourEdgingDialog.h"
#include "dialogs/boarddetails/HolePreview.h"
#include "dialogs/boarddetails/HoleSetupDialog.h"
#include "dialogs/boarddetails/HoleSetupForm.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CBoard.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/IModel.h"
#include "spreadsheets/HSForm.h"
#include "spreadsheets/HSItem.h"
#include "spreadsheets/HSModel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

// Drives the hole set-up form through its widgets and slots, then reads the outcome from the
// form's state, from the holes on the board and from the size of the undo history. Messages the
// form raises are collected in shown, and replies to its questions are queued in answers before OK
// is pressed. A refused single hole is still put on the board, but outside the history, and a
// valid OK, a cancel or closing the dialog takes that provisional state back. Tests that loop over
// cases on one board undo the committed hole at the end of each pass, so the next pass starts from
// the same count.
class HoleSetupFormTest : public BoardDetailsFixture
{
  protected:
    CSurface* surface(int key) const { return board->CSurfaceMixinCollection::getById(key); }
    int holesOn(int key) const { return surface(key)->CHoleMixinCollection::getCount(); }
    // A round hole of the surface, placed through the form's own conversion.
    CHole* addRoundHole(int key, const char* name, double fromBottom, double fromLeft, double diameter)
    {
        // The two flags choose a surface rather than an edge and a round hole rather than one with
        // a height; the edge tests pass them the other way round.
        HoleSetupForm form(surfaceFace(key), false, true, nullptr);
        form.ui.editHoleName->setText(QString::fromLatin1(name));
        place(form, fromBottom, fromLeft, diameter);
        form.on_btnOk();
        // Takes the last hole of the collection, which is the one just committed. It belongs to
        // the surface and stays usable after the local form is destroyed.
        return surface(key)->CHoleMixinCollection::getAt(holesOn(key) - 1, nullptr);
    }
    // The numbers are taken in the units the form currently shows. The order is bottom, then left,
    // the reverse of the x, y order of the preview's clone positions.
    static void place(HoleSetupForm& form, double fromBottom, double fromLeft, double width)
    {
        form.ui.spinBottom->setExactValue(fromBottom);
        form.ui.spinLeft->setExactValue(fromLeft);
        form.ui.spinWidth->setExactValue(width);
    }
    // Edit and clone forms are opened with the hole's identifier as well as the hole itself.
    AttributeIdentifier identifierOf(const CHole& hole)
    {
        AttributeIdentifier identifier;
        hole.makeIdentifier(&identifier);
        return identifier;
    }
};

TEST_F(HoleSetupFormTest, ANewSurfaceHoleStartsThroughTheBoardWithAFreeName)
{
    // "hole1" has to count as the same name as "Hole 1", so the comparison ignores case and
    // blanks, and it covers both surfaces of the board.
    auto* other = new CHole;
    other->setName("hole1");
    surface(1)->CHoleMixinCollection::add(other, -1);
    HoleSetupForm form(surfaceFace(0), false, true, nullptr);
    EXPECT_EQ(form.ui.editHoleName->text(), "Hole 2") << "taken on the other surface";
    EXPECT_TRUE(shown.empty()) << "renamed without a message";
    // A surface hole starts as deep as the board is thick, 18, and that is also the upper limit.
    // An edge hole starts at 0 instead.
    EXPECT_EQ(form.ui.spinDepth->value(), 18.0);
    EXPECT_EQ(form.ui.spinDepth->maximum(), 18.0);
    EXPECT_TRUE(form.ui.radioMetric->isChecked());
    EXPECT_EQ(form.ui.labelWidth->text(), "Diameter");
    EXPECT_TRUE(form.ui.spinHeight->isHidden());
    EXPECT_TRUE(form.ui.groupBoxCloneAndSpace->isHidden());
    EXPECT_FALSE(form.ui.btnOk->isEnabled());
    EXPECT_TRUE(form.ui.labelViewNameHint->text().endsWith(" Surface"));

    place(form, 100, 100, 8);
    EXPECT_TRUE(form.ui.btnOk->isEnabled()) << form.ui.lableMessage->text().toStdString();
    // A spy records signals from its construction on, so it has to exist before the click.
    QSignalSpy ok(&form, &HoleSetupForm::ok);
    const int history = controller->getHistorySize();
    // A real click does nothing on a disabled button, so this also proves that OK can be reached.
    // Tests of refused input call on_btnOk() directly for the same reason.
    form.ui.btnOk->click();
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    ASSERT_EQ(holesOn(0), 1);
    const CHole* hole = surface(0)->CHoleMixinCollection::getAt(0, nullptr);
    EXPECT_EQ(hole->getName(), "Hole 2");
    EXPECT_EQ(hole->getDiameter(), 8.0);
    EXPECT_EQ(hole->getDepth(), 18.0);
}

TEST_F(HoleSetupFormTest, LiveChecksShowTheFirstProblemAndHoldOk)
{
    HoleSetupForm form(surfaceFace(0), false, true, nullptr);
    // The form must be shown here: isVisible() on the message label is false while its window is
    // hidden. Tests that leave the form unshown ask isHidden(), which reads the widget's own flag.
    form.show();
    struct Case
    {
        double fromBottom, fromLeft, diameter;
        const char* message; // empty: accepted
    };
    // 0.1 is the smallest diameter that counts as filled in. With diameter 8 the radius is 4, so a
    // centre 4.01 from the left edge leaves a gap of 0.01 and passes, while 600 lies beyond the
    // face width of 500.
    const Case cases[] = {
        {100, 100, 0.09, "Name and dimension parameters are required and cannot be null"},
        {100, 100, 0.1, ""},
        {100, 4.01, 8, ""},
        {100, 600, 8, nullptr}, // outside the board: the board's own reason
    };
    for (const Case& c : cases)
    {
        place(form, c.fromBottom, c.fromLeft, c.diameter);
        // Three kinds of case: an empty message means accepted, a text means refused with exactly
        // that text, and a null pointer means refused with the wording left unchecked.
        const bool accepted = c.message && !*c.message;
        EXPECT_EQ(form.ui.btnOk->isEnabled(), accepted) << c.fromLeft << " " << c.diameter;
        EXPECT_EQ(form.ui.lableMessage->isVisible(), !accepted);
        if (c.message && *c.message)
        {
            EXPECT_EQ(form.ui.lableMessage->text(), c.message);
        }
        EXPECT_EQ(form.blinker().isActive(), !accepted);
    }
    shoot(form, "hole-form-refused");
}

TEST_F(HoleSetupFormTest, ARefusedOkAppliesTheHoleOutsideTheHistoryUntilAValidOk)
{
    HoleSetupForm form(surfaceFace(0), false, true, nullptr);
    place(form, 100, 600, 8);
    const int history = controller->getHistorySize();
    // The live check has already disabled the button for this placement, so the slot is called
    // directly to reach the refusal at OK.
    form.on_btnOk();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "Warning");
    EXPECT_EQ(controller->getHistorySize(), history) << "outside the undo history";
    ASSERT_EQ(holesOn(0), 1) << "the views show the hole while it is corrected";
    // The cleared scene flag tells a provisional hole from a committed one; the valid OK below
    // ends with it set.
    EXPECT_FALSE(surface(0)->CHoleMixinCollection::getAt(0, nullptr)->getSceneFlag());
    EXPECT_TRUE(form.isProvisional());

    // The corrected OK has to replace the provisional hole, not add to it: the count stays 1 and
    // the history grows by one step in total.
    place(form, 100, 100, 8);
    QSignalSpy ok(&form, &HoleSetupForm::ok);
    form.on_btnOk();
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(controller->getHistorySize(), history + 1) << "exactly one undo step";
    ASSERT_EQ(holesOn(0), 1);
    EXPECT_TRUE(surface(0)->CHoleMixinCollection::getAt(0, nullptr)->getSceneFlag());
    EXPECT_FALSE(form.isProvisional());
    // One undo leads back to the empty face, so nothing of the provisional insert survives
    // underneath the committed step.
    controller->Undo();
    EXPECT_EQ(holesOn(0), 0);
}

TEST_F(HoleSetupFormTest, ClosingTheDialogRollsBackEveryProvisionalStep)
{
    // Escape and the window's close button enter the dialog by different routes, and both must end
    // in the same rollback.
    for (const bool escape : {true, false})
    {
        HoleSetupDialog dialog;
        // The dialog is the form's parent and deletes it. Closing does not destroy the dialog, so
        // the form can still be queried afterwards.
        auto* form = new HoleSetupForm(surfaceFace(0), false, true, &dialog);
        dialog.setForm(form);
        EXPECT_EQ(dialog.windowTitle(), "Hole");
        EXPECT_EQ(dialog.helpPage(), "hole.html");
        // QDialog turns a close into a rejection while it is visible, so it is shown first.
        dialog.show();
        place(*form, 100, 600, 8);
        form->on_btnOk();
        // A second refused OK changes the hole that is already there: two provisional steps, still
        // one hole. The rollback therefore has to undo both steps, not just the latest.
        place(*form, 100, 650, 8);
        form->on_btnOk();
        EXPECT_EQ(form->provisionalCount(), 2u) << "the insert, then an update of it";
        EXPECT_EQ(holesOn(0), 1);
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        EXPECT_EQ(holesOn(0), 0) << (escape ? "Escape" : "close button");
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(form->provisionalCount(), 0u);
    }
}

TEST_F(HoleSetupFormTest, UnitsChangeTheDisplayNotTheLength)
{
    HoleSetupForm form(surfaceFace(0), false, true, nullptr);
    place(form, 100, 100, 8);
    form.ui.radioImperial->click();
    EXPECT_EQ(form.displayUnits(), Units::Imperial);
    // 100 / 25.4 = 3.937008.
    EXPECT_NEAR(form.ui.spinLeft->value(), 3.937008, 1e-6);
    EXPECT_TRUE(form.ui.spinLeft->isFractionLocked());
    form.ui.radioMetric->click();
    // Compared exactly, not within a tolerance: a switch to inches and back must not shift the
    // length at all.
    EXPECT_EQ(form.ui.spinLeft->value(), 100.0);
    EXPECT_EQ(form.ui.spinDepth->value(), 18.0);

    // Typed in inches on a metric board: stored in millimetres.
    form.ui.radioImperial->click();
    // 0.5 in x 25.4 = 12.7 mm, the diameter expected on the stored hole although the form still
    // shows inches at OK.
    form.ui.spinWidth->setExactValue(0.5);
    EXPECT_TRUE(form.ui.btnOk->isEnabled()) << form.ui.lableMessage->text().toStdString();
    form.on_btnOk();
    ASSERT_EQ(holesOn(0), 1);
    const CHole* hole = surface(0)->CHoleMixinCollection::getAt(0, nullptr);
    EXPECT_EQ(hole->getDiameter(), 12.7);
    EXPECT_EQ(hole->getUnits(), 0) << "labelled with the units its numbers are in";

    // Opened again, it shows its own units.
    HoleSetupForm again(identifierOf(*hole), false, const_cast<CHole*>(hole), true, nullptr, false);
    EXPECT_TRUE(again.ui.radioMetric->isChecked());
    EXPECT_EQ(again.ui.spinWidth->value(), 12.7);
}

// A hole row entered as A 10, B 20, diameter 5, depth 0.5 on a board of metric or imperial stock, in a
// metric or an imperial project: the form opens in the project's units and the hole table shows what
// was entered, labelled with those units (a metric project with inch stock used to open in Imperial and
// store 0.39 / 0.79 / 0.197 labelled "Metric").
TEST_F(HoleSetupFormTest, TheFormOpensInTheProjectsUnitsAndStoresWhatWasEntered)
{
    struct Case
    {
        int projectUnits;
        const char* material;
    };
    // Each project unit is paired with metric and with inch stock. The expectations below depend
    // on projectUnits alone, so the material must make no difference.
    const Case cases[] = {{0, "White Melamine 18 mm 2440 x 1220"},
                          {0, "White Melamine 3/4\" 49 x 97"},
                          {1, "White Melamine 18 mm 2440 x 1220"},
                          {1, "White Melamine 3/4\" 49 x 97"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "project units " << c.projectUnits << ", " << c.material);
        // Project units and material are set before the form is built, because the checks concern
        // the units it opens in.
        model()->getProject()->setUnits(c.projectUnits);
        board->setMaterialId(material(c.material)->getDatabaseId());
        const int before = holesOn(0);
        HoleSetupForm form(surfaceFace(0), false, true, nullptr);
        EXPECT_EQ(form.ui.radioImperial->isChecked(), c.projectUnits == 1);
        EXPECT_EQ(kindValue(form.displayUnits()), c.projectUnits);
        place(form, 10, 20, 5);
        // Set after place(), which leaves the depth alone; otherwise the hole would keep its
        // starting depth.
        form.ui.spinDepth->setExactValue(0.5);
        ASSERT_TRUE(form.ui.btnOk->isEnabled()) << form.ui.lableMessage->text().toStdString();
        form.on_btnOk();
        ASSERT_EQ(holesOn(0), before + 1);
        // The count taken before the OK is the index of the hole that was added.
        const CHole* hole = surface(0)->CHoleMixinCollection::getAt(before, nullptr);
        // A table of its own, filled with this one hole, gives the cell texts. They must repeat
        // the typed numbers unconverted, so A reads "10" in both unit systems and only the units
        // label differs.
        HSModel table;
        HSItem* row = table.addHole(identifierOf(*hole), *hole);
        EXPECT_EQ(row->getCell(HSModel::AColumn)->text(), "10");
        EXPECT_EQ(row->getCell(HSModel::BColumn)->text(), "20");
        EXPECT_EQ(row->getCell(HSModel::DiameterColumn)->text(), "5");
        EXPECT_EQ(row->getCell(HSModel::DepthColumn)->text(), "0.5");
        EXPECT_EQ(row->getCell(HSModel::UnitsColumn)->text(), c.projectUnits == 1 ? "Imperial" : "Metric");
        // Takes the hole back so that the next case finds the same face; the assertion after it
        // ends the test if that fails.
        controller->Undo();
        ASSERT_EQ(holesOn(0), before);
    }
}

TEST_F(HoleSetupFormTest, ATakenNameAsksRetryOrAutoGenerate)
{
    // The name is taken on surface 1 while the form works on surface 0, so the conflict has to be
    // found across the board.
    CHole* drill = addRoundHole(1, "Drill", 200, 200, 8);
    ASSERT_NE(drill, nullptr);
    HoleSetupForm form(surfaceFace(0), false, true, nullptr);
    place(form, 100, 100, 8);
    // Differs from "Drill" in letter case and blanks and still collides. The proposal keeps the
    // typed spelling and appends a number.
    form.ui.editHoleName->setText("d R i l l");
    shown.clear();
    // Yes is the button labelled Retry: the OK is abandoned, no hole is added and the typed name
    // stays in the field for correction.
    answers = {platform::Yes};
    form.on_btnOk();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Wrong hole name");
    EXPECT_TRUE(shown[0].text.startsWith("Hole with the name \"d R i l l\" already exists."));
    EXPECT_TRUE(shown[0].text.contains("(Proposed auto-generated name is:\"d R i l l 2\")"));
    EXPECT_EQ(shown[0].yesText, "Retry");
    EXPECT_EQ(shown[0].noText, "Auto-generate");
    EXPECT_EQ(holesOn(0), 0);
    EXPECT_EQ(form.ui.editHoleName->text(), "d R i l l");

    // No is Auto-generate: the form takes over the proposed name and the same OK goes on to commit
    // the hole.
    answers = {platform::No};
    form.on_btnOk();
    EXPECT_EQ(form.ui.editHoleName->text(), "d R i l l 2");
    EXPECT_EQ(holesOn(0), 1);

    // Its own name in another letter case is no conflict.
    shown.clear();
    // Opens the existing hole for editing; the last argument, false here, is true when the form is
    // to clone. The hole being edited has to be left out of the name check, or "DRILL" would
    // collide with itself.
    HoleSetupForm edit(identifierOf(*drill), false, drill, true, nullptr, false);
    edit.ui.editHoleName->setText("DRILL");
    edit.on_btnOk();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(drill->getName(), "DRILL");
}

TEST_F(HoleSetupFormTest, ClonesAreCheckedAsARowAndCommittedAsOneStep)
{
    CHole* source = addRoundHole(0, "Pin", 100, 50, 20);
    ASSERT_NE(source, nullptr);
    // In clone mode the original is a fixed reference: its name and location are locked, and only
    // the row of clones is set.
    HoleSetupForm form(identifierOf(*source), false, source, true, nullptr, true);
    EXPECT_EQ(form.ui.btnOk->text(), "Clone");
    EXPECT_FALSE(form.ui.editHoleName->isEnabled());
    EXPECT_FALSE(form.ui.groupBoxLocation->isEnabled());
    EXPECT_EQ(form.ui.groupBoxLocation->title(), "Location of original");
    EXPECT_FALSE(form.ui.groupBoxCloneAndSpace->isHidden());
    form.ui.spinClonesCount->setValue(3);
    // The space is the gap between rims, not centres. With diameter 20 and space 10 the step is
    // 30, so from 50 the clones lie at 80, 110 and 140, all at the original's height of 100.
    form.ui.spinFixedSpace->setExactValue(10.0);
    const std::vector<QPointF>& clones = form.ui.m_holePreviewWidget->clonePositions();
    ASSERT_EQ(clones.size(), 3u);
    EXPECT_EQ(clones[0].x(), 80.0);
    EXPECT_EQ(clones[2].x(), 140.0);
    EXPECT_EQ(clones[2].y(), 100.0);
    EXPECT_TRUE(form.ui.btnOk->isEnabled());
    shoot(form, "hole-form-clones");

    // The 30th clone would lie at 50 + 30 x 30 = 950, far beyond the face width of 500. One bad
    // clone is enough to disable OK for the whole row.
    form.ui.spinClonesCount->setValue(30);
    EXPECT_FALSE(form.ui.btnOk->isEnabled()) << "clones past the face spoil the row";
    form.ui.spinClonesCount->setValue(3);
    const int history = controller->getHistorySize();
    QSignalSpy ok(&form, &HoleSetupForm::ok);
    form.on_btnOk();
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    // The original and its three clones. The single undo below removes all three at once.
    EXPECT_EQ(holesOn(0), 4);
    controller->Undo();
    EXPECT_EQ(holesOn(0), 1);
}

TEST_F(HoleSetupFormTest, AnEdgeHoleStartsFlatAndItsContourDialogHasNoPlacement)
{
    HoleSetupForm form(edgeFace(0), true, false, nullptr);
    // Unlike a surface hole, an edge hole has no depth to start from, so one has to be entered
    // before OK is accepted.
    EXPECT_EQ(form.ui.spinDepth->value(), 0.0);
    // The hole is 8 wide, which has to fit across an edge strip as wide as the board is thick, 18.
    form.ui.spinBottom->setExactValue(300.0);
    form.ui.spinLeft->setExactValue(5.0);
    form.ui.spinHeight->setExactValue(40.0);
    form.ui.spinWidth->setExactValue(8.0);
    form.ui.spinDepth->setExactValue(20.0);
    EXPECT_TRUE(form.ui.btnOk->isEnabled()) << form.ui.lableMessage->text().toStdString();
    shoot(form, "hole-form-edge");
    EXPECT_FALSE(form.ui.spinHeight->isHidden());
    EXPECT_TRUE(form.ui.labelViewNameHint->text().endsWith(" Edge"));
    EXPECT_FALSE(form.ui.btnContouring->isEnabled());
    // The dialog is fetched without being opened, so the hidden state of its placement fields is
    // already settled before it is first shown.
    ContourEdgingDialog* contour = form.contourDialog();
    ASSERT_NE(contour, nullptr);
    EXPECT_TRUE(contour->offsetInput()->isHidden());
    EXPECT_TRUE(contour->lengthLabel()->isHidden());
    EXPECT_FALSE(contour->isVisible());
}

// A provisional hole must never reach the database: saves wait until the form is gone.
TEST_F(HoleSetupFormTest, SavesWaitWhileTheFormIsOpen)
{
    {
        // The hold begins with the form itself, before any provisional hole exists, and ends with
        // its destruction, which is why the form has a scope of its own.
        HoleSetupForm form(surfaceFace(0), false, true, nullptr);
        EXPECT_TRUE(SaveHold::isHeld());
        EXPECT_FALSE(controller->saveModel());
    }
    EXPECT_FALSE(SaveHold::isHeld());
}

// The board details panel's hole table opens the hole set-up for its Edit and Clone & Space entries.
TEST_F(HoleSetupFormTest, TheHoleTableOpensTheFormForEditAndCloning)
{
    CHole* pin = addRoundHole(0, "Pin", 100, 50, 20);
    ASSERT_NE(pin, nullptr);
    CBoardDetailDialogs dialogs;
    QWidget holder;
    auto* table = qobject_cast<HSForm*>(dialogs.createHoleTable(&holder, ItemKind::BoardInAssembly));
    ASSERT_NE(table, nullptr);
    for (const bool clone : {false, true})
    {
        QString title;
        bool cloning = false;
        // Registered before the signal is emitted: title and cloning are read right after the
        // emit, so by then the dialog must have been opened, inspected and closed.
        answerNextDialog(false,
                         [&](QWidget* dialog)
                         {
                             title = dialog->windowTitle();
                             // The clone group box tells the modes apart from inside the dialog,
                             // independently of the window title.
                             if (auto* hole = qobject_cast<HoleSetupDialog*>(dialog))
                                 cloning = !hole->form()->ui.groupBoxCloneAndSpace->isHidden();
                         });
        emit table->holeDialogRequested(identifierOf(*pin), clone);
        EXPECT_EQ(title, clone ? "Clone & Space" : "Hole");
        EXPECT_EQ(cloning, clone);
    }
}

// A refused clone row applies none of its clones and tells why: the form's own check with one clone
// past the face (OK pressed anyway), then the controller refusing a row that passed it.
TEST_F(HoleSetupFormTest, ARefusedCloneRowAppliesNothingAndSaysSo)
{
    CHole* source = addRoundHole(0, "Pin", 100, 50, 20);
    ASSERT_NE(source, nullptr);
    HoleSetupForm form(identifierOf(*source), false, source, true, nullptr, true);
    QSignalSpy ok(&form, &HoleSetupForm::ok);
    const int history = controller->getHistorySize();

    // Spaced 30 apart from 50: the 16th clone (at 530) leaves the face 500 wide, the 15th does not.
    form.ui.spinFixedSpace->setExactValue(10.0);
    form.ui.spinClonesCount->setValue(16);
    EXPECT_EQ(form.ui.m_holePreviewWidget->clonePositions().back().x(), 530.0);
    EXPECT_FALSE(form.ui.btnOk->isEnabled());
    EXPECT_FALSE(form.ui.lableMessage->text().isEmpty());
    // Unlike a refused single hole, a refused row is not applied provisionally: the face keeps
    // just the original.
    form.on_btnOk();
    EXPECT_EQ(ok.count(), 0);
    EXPECT_EQ(holesOn(0), 1);
    EXPECT_EQ(controller->getHistorySize(), history);
    EXPECT_FALSE(form.ui.lableMessage->text().isEmpty()) << "the reason stays shown";

    // Three clones pass the form's own check, so the refusal that follows can come from the
    // controller alone.
    form.ui.spinClonesCount->setValue(3);
    ASSERT_TRUE(form.ui.btnOk->isEnabled()) << form.ui.lableMessage->text().toStdString();
    shown.clear();
    // Makes the controller refuse the command. The block is lifted right after the OK so that it
    // does not reach the later commit.
    controller->setExecutionBlocked(true);
    form.on_btnOk();
    controller->setExecutionBlocked(false);
    EXPECT_EQ(ok.count(), 0) << "a refused row is no success";
    EXPECT_EQ(holesOn(0), 1);
    EXPECT_EQ(controller->getHistorySize(), history);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Warning");
    // The blocked controller gives no reason, so the form has to supply its own text instead of
    // showing an empty box.
    EXPECT_EQ(shown[0].text, "The cloned holes could not be applied.") << "a refusal without messages";

    // Nothing is entered again: after the refusal the form still holds a valid row, and the same
    // OK now commits it as one step.
    form.on_btnOk();
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(holesOn(0), 4);
    EXPECT_EQ(controller->getHistorySize(), history + 1);
}

// The final command refused at OK: the provisional hole is already rolled back, so the form holds
// no removed hole and a later OK inserts the hole once, as a new one.
TEST_F(HoleSetupFormTest, AFinalCommandRefusedAtOkLeavesTheFormReadyForANewInsert)
{
    HoleSetupForm form(surfaceFace(0), false, true, nullptr);
    place(form, 100, 600, 8);
    form.on_btnOk();
    ASSERT_TRUE(form.isProvisional());
    ASSERT_EQ(holesOn(0), 1);

    // From here the placement is valid, so only the blocked controller stands between the form and
    // the commit.
    place(form, 100, 100, 8);
    QSignalSpy ok(&form, &HoleSetupForm::ok);
    // The provisional insert is outside the history, so this is still the size from before the
    // form was used.
    const int history = controller->getHistorySize();
    shown.clear();
    controller->setExecutionBlocked(true);
    form.on_btnOk();
    controller->setExecutionBlocked(false);
    EXPECT_EQ(ok.count(), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Warning");
    EXPECT_EQ(shown[0].text, "The hole could not be applied.") << "a refusal without messages";
    // The rollback of the provisional hole takes effect although execution is blocked; only the
    // final command is refused.
    EXPECT_EQ(holesOn(0), 0) << "neither the provisional nor the refused hole";
    EXPECT_EQ(controller->getHistorySize(), history);
    EXPECT_FALSE(form.isProvisional());
    // The form must forget the rolled-back hole. If it still counted as existing, the next OK
    // would try to update a hole that is no longer on the edge of the board's data instead of
    // inserting one.
    EXPECT_FALSE(form.isExisting());
    EXPECT_EQ(form.provisionalCount(), 0u);

    form.on_btnOk();
    EXPECT_EQ(ok.count(), 1);
    ASSERT_EQ(holesOn(0), 1);
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    EXPECT_TRUE(surface(0)->CHoleMixinCollection::getAt(0, nullptr)->getSceneFlag());
}

// An edge hole is judged by one rule, live and at OK: its trial reaches 0.01 further into the board,
// so a hole ending within 0.01 of the opposite edge (500 away) is refused by both.
TEST_F(HoleSetupFormTest, TheEdgeHoleDepthRuleAnswersAliveAsAtOk)
{
    const struct
    {
        // With the extra 0.01 the trial for 499.0 ends at 499.01, inside the 500, while 499.995
        // ends at 500.005 and is refused.
        double depth;
        bool accepted;
    } cases[] = {{20.0, true}, {499.0, true}, {499.995, false}, {700.0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.depth);
        HoleSetupForm form(edgeFace(0), true, false, nullptr);
        form.ui.spinBottom->setExactValue(300.0);
        form.ui.spinLeft->setExactValue(5.0);
        form.ui.spinHeight->setExactValue(40.0);
        form.ui.spinWidth->setExactValue(8.0);
        form.ui.spinDepth->setExactValue(c.depth);
        EXPECT_EQ(form.ui.btnOk->isEnabled(), c.accepted) << form.ui.lableMessage->text().toStdString();
        QSignalSpy ok(&form, &HoleSetupForm::ok);
        // Called directly for the refused depths too, where the button is disabled, so that the
        // check at OK is exercised and compared with the live answer.
        form.on_btnOk();
        EXPECT_EQ(ok.count(), c.accepted ? 1 : 0);
        EXPECT_EQ(form.isProvisional(), !c.accepted);
        // Cancelling rolls back the provisional hole that a refused depth leaves behind.
        form.on_btnCancel();
        // Only an accepted hole has a step in the history. An undo after a refused one would have
        // no step of this pass to take back.
        if (c.accepted)
            controller->Undo();
        // Every pass has to end with a bare edge, or a leftover hole would influence the check of
        // the next depth.
        EXPECT_EQ(board->getEdgeInOrder(0)->CHoleMixinCollection::getCount(), 0);
    }
}
