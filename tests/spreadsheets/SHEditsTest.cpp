// Cell edits of the project spreadsheet: axis checks, recalculation from the header, one update
// command per edit with the row's values, refusals that blink and change nothing, names, check boxes
// and the editors.
#include "SpreadsheetFixture.h"

#include <QLabel>

#include "commands/CChangeCurrentElement.h"
#include "lengthinputs/CalculatorSpinBox.h"
#include "spreadsheets/SHCheckCells.h"
#include "spreadsheets/SHEditDelegate.h"
#include "spreadsheets/SHTableView.h"
#include "spreadsheets/SHViewActions.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

class SHEditsTest : public SpreadsheetTest
{
  protected:
    CBoard* firstBoard() { return assembly()->CBoardMixinCollection::getAt(1, nullptr); }
    // Types a value into a cell the way the view stores a committed editor.
    void typeValue(SHItem* row, int type, double value)
    {
        SHCell* cell = row->getCell(type);
        cell->setAbsoluteValue(value);
        cell->updateText();
    }
};

TEST_F(SHEditsTest, AnInconsistentAxisAppliesNothingUntilRecalculated)
{
    std::vector<std::string> reasons;
    QObject::connect(&general(), &SpreadsheetForm::EnteredNotVerifiedState, &general(),
                     [&reasons](std::list<std::string>& messages) { reasons.insert(reasons.end(), messages.begin(), messages.end()); });
    SHItem* row = rowOf(general(), *firstBoard());
    selectCell(general(), row);
    typeValue(row, SHCell::Height, 600.0);
    EXPECT_EQ(historySize(), 0);
    EXPECT_FALSE(row->getCell(SHCell::Bottom)->isValueValid());
    EXPECT_FALSE(row->getCell(SHCell::Top)->isValueValid());
    EXPECT_TRUE(row->getCell(SHCell::Height)->isValueValid());
    EXPECT_DOUBLE_EQ(firstBoard()->getDimensions()[0], 700.0);
    // The reason goes to the level's panel and the row is held as refused.
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_EQ(reasons.back(), "Bottom, Height and Top do not agree, so nothing is applied: click the header of "
                              "the column to recalculate from the other two.");
    EXPECT_EQ(general().getErrorRow(), row);
    EXPECT_TRUE(general().blinker().isActive());
    EXPECT_EQ(general().refusalMessage()->text().toStdString(), reasons.back()) << "said above the rows";
    EXPECT_FALSE(general().refusalMessage()->isHidden());

    general().checkCell(SHCell::Top);
    EXPECT_TRUE(general().refusalMessage()->isHidden());
    EXPECT_EQ(general().getErrorRow(), nullptr) << "settled and applied";
    EXPECT_FALSE(general().blinker().isActive());
    EXPECT_EQ(row->getCell(SHCell::Top)->text(), "600");
    EXPECT_TRUE(row->getCell(SHCell::Bottom)->isValueValid());
    EXPECT_EQ(historySize(), 1) << "one update command";
    EXPECT_DOUBLE_EQ(firstBoard()->getDimensions()[0], 600.0);
    controller->Undo();
    EXPECT_DOUBLE_EQ(firstBoard()->getDimensions()[0], 700.0);
    EXPECT_EQ(row->getCell(SHCell::Height)->text(), "700");
}

// A value typed into a held row and never settled does not stay: another row brings the model back.
TEST_F(SHEditsTest, AnUnsettledValueIsNotLeftShownWhenAnotherRowIsSelected)
{
    SHItem* row = rowOf(general(), *firstBoard());
    selectCell(general(), row);
    typeValue(row, SHCell::Height, 600.0);
    selectCell(general(), rowOf(general(), *assembly()->CBoardMixinCollection::getAt(0, nullptr)));
    EXPECT_EQ(row->getCell(SHCell::Height)->text(), "700");
    EXPECT_TRUE(row->getCell(SHCell::Top)->isValueValid());
    EXPECT_EQ(general().getErrorRow(), nullptr);
    EXPECT_EQ(historySize(), 0);
}

TEST_F(SHEditsTest, AxisTestsNeedASizeOfAtLeastATenThousandth)
{
    SHItem* row = rowOf(general(), *firstBoard());
    row->setCellValue(SHCell::Bottom, 0.0, false);
    row->setCellValue(SHCell::Height, 0.00009, false);
    row->setCellValue(SHCell::Top, 0.00009, false);
    EXPECT_FALSE(SpreadsheetForm::isHeightAxisConsistent(*row));
    row->setCellValue(SHCell::Height, 0.0001, false);
    row->setCellValue(SHCell::Top, 0.0001, false);
    EXPECT_TRUE(SpreadsheetForm::isHeightAxisConsistent(*row));
}

TEST_F(SHEditsTest, RecalculatingTheThicknessCellDoesNothing)
{
    SHItem* row = rowOf(general(), *firstBoard());
    selectCell(general(), row);
    row->setCellValue(SHCell::Width, 30.0, false);
    general().checkCell(SHCell::Width);
    EXPECT_DOUBLE_EQ(row->getCellValue(SHCell::Width), 30.0);
    EXPECT_EQ(historySize(), 0);
}

TEST_F(SHEditsTest, ARefusedEditBlinksAndLeavesTheModelUntilAnotherRowIsSelected)
{
    SHItem* row = rowOf(general(), *firstBoard());
    selectCell(general(), row);
    QSignalSpy entered(&general(), &SpreadsheetForm::EnteredNotVerifiedState);
    // Far outside its assembly (800 high): the controller refuses the update.
    typeValue(row, SHCell::Height, 5000.0);
    general().checkCell(SHCell::Top);
    EXPECT_EQ(historySize(), 0);
    // First the disagreeing axis, then the controller's refusal of the recalculated row.
    EXPECT_EQ(entered.count(), 2);
    EXPECT_EQ(general().getErrorRow(), row);
    EXPECT_TRUE(general().blinker().isActive());
    EXPECT_DOUBLE_EQ(firstBoard()->getDimensions()[0], 700.0);
    // An announcement from elsewhere leaves it blinking.
    controller->notifyModelChanged(eElementChangeSource::ecsGraphicalOptions, nullptr);
    EXPECT_EQ(general().getErrorRow(), row);

    selectCell(general(), rowOf(general(), *assembly()->CBoardMixinCollection::getAt(0, nullptr)));
    EXPECT_EQ(general().getErrorRow(), nullptr);
    EXPECT_FALSE(general().blinker().isActive());
    EXPECT_EQ(row->getCell(SHCell::Height)->text(), "700") << "restored from the model";
}

TEST_F(SHEditsTest, ANameClashAsksAndYesAppliesTheProposedName)
{
    SHItem* row = rowOf(general(), *firstBoard());
    selectCell(general(), row);
    answer = platform::No;
    row->setName("Board0");
    EXPECT_EQ(historySize(), 0);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Apply changes");
    EXPECT_EQ(row->text(), "Board0");

    answer = platform::Yes;
    {
        const QSignalBlocker quiet(general().model());
        row->setText("Board1");
    }
    row->setName("Board0");
    EXPECT_EQ(historySize(), 1);
    EXPECT_NE(firstBoard()->getName(), "Board0");
    EXPECT_EQ(row->text().toStdString(), firstBoard()->getName());
}

// A board deep in a door was updated through the current board instead of its own.
TEST_F(SHEditsTest, ANonValueEditAppliesToTheRowsOwnBoardWithItsStoredPlacement)
{
    CHardware* knob =
        assembly()->CDoorMixinCollection::getAt(0, nullptr)->CHardwareMixinCollection::getAt(0, nullptr);
    CBoard* knobBoard = knob->CBoardMixinCollection::getAt(0, nullptr);
    model()->setCurrentItem(identifierOf(*firstBoard()));
    SHItem* row = rowOf(general(), *knobBoard);
    ASSERT_NE(row, nullptr);
    row->setCellValue(SHCell::Height, 1.0, false); // an unapplied value
    row->getNotesCell()->setText("turned");
    ASSERT_EQ(historySize(), 1);
    EXPECT_EQ(knobBoard->getNotes(), "turned");
    EXPECT_DOUBLE_EQ(knobBoard->getDimensions()[0], 50.0) << "stored placement kept";
    EXPECT_EQ(firstBoard()->getNotes(), "");

    row->setHiddenChecked(true);
    EXPECT_EQ(historySize(), 2) << "the check is one update of its own";
    EXPECT_DOUBLE_EQ(knobBoard->getDimensions()[0], 50.0);
}

TEST_F(SHEditsTest, AValueEditAtAnotherLevelChangesTheLevelFirst)
{
    CBoard* doorPanel =
        assembly()->CDoorMixinCollection::getAt(0, nullptr)->CBoardMixinCollection::getAt(0, nullptr);
    SHItem* row = rowOf(general(), *doorPanel);
    selectCell(general(), row);
    model()->setLevel(EditingLevel::Project);
    typeValue(row, SHCell::Front, 10.0);
    general().checkCell(SHCell::Back);
    EXPECT_EQ(model()->getLevel(), EditingLevel::Door);
    EXPECT_EQ(historySize(), 2) << "the level change, then the update";
    EXPECT_DOUBLE_EQ(doorPanel->getLocation()[2], 10.0);
}

TEST_F(SHEditsTest, EditorsLoadShownValuesAndAnUntouchedEditorChangesNothing)
{
    auto& view = *qobject_cast<SHTableView*>(level().viewWidget());
    SHItem* row = level().model()->topRows()[1];
    SHEditDelegate delegate;
    QStyleOptionViewItem option;
    const QModelIndex left = row->getCell(SHCell::Left)->index();
    std::unique_ptr<QWidget> editor(delegate.createEditor(nullptr, option, left));
    auto* spin = dynamic_cast<CalculatorSpinBox*>(editor.get());
    ASSERT_NE(spin, nullptr);
    EXPECT_LT(spin->minimum(), 0.0) << "locations may be negative";
    delegate.setEditorData(spin, left);
    EXPECT_DOUBLE_EQ(spin->value(), 1000.0);
    std::unique_ptr<QWidget> sizeEditor(
        delegate.createEditor(nullptr, option, row->getCell(SHCell::Width)->index()));
    EXPECT_DOUBLE_EQ(dynamic_cast<CalculatorSpinBox*>(sizeEditor.get())->minimum(), 0.0);

    // Opening and closing the editor on the current cell: no command, no change.
    level().show();
    view.setCurrentIndex(left);
    static_cast<QAbstractItemView&>(view).edit(left);
    QWidget* open = view.indexWidget(left);
    ASSERT_NE(open, nullptr);
    QTest::keyClick(open, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(historySize(), 0);
    EXPECT_DOUBLE_EQ(assembly(1)->getLocation()[1], 1000.0);

    // A negative location is typed and committed into the cell; whether it fits is the model's call.
    static_cast<QAbstractItemView&>(view).edit(left);
    open = view.indexWidget(left);
    ASSERT_NE(open, nullptr);
    dynamic_cast<CalculatorSpinBox*>(open)->setValue(-50.0);
    QTest::keyClick(open, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(row->getCellValue(SHCell::Left), -50.0);
    EXPECT_FALSE(row->getCell(SHCell::Right)->isValueValid()) << "Right no longer matches";
}

TEST_F(SHEditsTest, EditAdmissionByTheSelectedCells)
{
    auto& view = *qobject_cast<SHTableView*>(level().viewWidget());
    level().show();
    const std::vector<SHItem*> rows = level().model()->topRows();
    // Two name cells: no editor.
    selectCell(level(), rows[0]);
    selectCell(level(), rows[1], 0, true);
    EXPECT_FALSE(
        shview::admitEdit(view, *level().model(), view.currentIndex(), QAbstractItemView::AnyKeyPressed));
    // Two Width cells: the editor opens.
    selectCell(level(), rows[0], 2);
    selectCell(level(), rows[1], 2, true);
    EXPECT_TRUE(
        shview::admitEdit(view, *level().model(), view.currentIndex(), QAbstractItemView::AnyKeyPressed));
}

TEST_F(SHEditsTest, NotesOfItemsDirectlyInAnAssemblyReachTheirOwnItem)
{
    int updates = 0;
    const auto check = [&](auto* item)
    {
        SHItem* row = rowOf(general(), *item);
        ASSERT_NE(row, nullptr) << item->getName();
        row->getNotesCell()->setText("noted");
        EXPECT_EQ(historySize(), ++updates) << item->getName();
        EXPECT_EQ(item->getNotes(), "noted") << item->getName();
    };
    // The second assembly: its items' keys differ from its own.
    ASSERT_NE(assembly(1), nullptr);
    check(assembly(1)->CHardwareMixinCollection::getAt(0, nullptr));
    check(assembly(1)->CDoorMixinCollection::getAt(0, nullptr));
    check(assembly(1)->CDrawerMixinCollection::getAt(0, nullptr));
}

// A note typed into the Notes cell and entered with Enter was not kept: Enter only broke the line in the
// cell's text editor, and the note went with the editor. Enter now enters it in both views; Shift+Enter
// breaks the line.
TEST_F(SHEditsTest, ANoteEnteredInTheNotesCellIsKept)
{
    for (SpreadsheetForm* panel : {&general(), &level()})
    {
        panel->show();
        QApplication::setActiveWindow(panel);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        auto& view = viewOf(*panel);
        CAssembly* cabinet = assembly(1);
        SHItem* row = rowOf(*panel, *cabinet);
        ASSERT_NE(row, nullptr);
        const QModelIndex notes = row->getNotesCell()->index();
        view.setCurrentIndex(notes);
        view.edit(notes);
        QWidget* editor = view.indexWidget(notes);
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        const std::string note = panel == &general() ? "Scribe the back" : "Glue only";
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QString::fromStdString(note));
        QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_EQ(view.indexWidget(notes), editor) << "Shift+Enter keeps the editor open";
        QTest::keyClicks(editor, QStringLiteral("twice"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(cabinet->getNotes(), note + "\ntwice");
        EXPECT_EQ(row->getNotesCell()->text().toStdString(), note + "\ntwice");
        EXPECT_EQ(view.indexWidget(notes), nullptr);
        panel->hide();
    }
}

// A note still being typed when a pick in the views made another element current went, when the focus
// left the editor, into the cell that was current by then: the picked element's name. It goes into the
// cell it was typed into.
TEST_F(SHEditsTest, AnOpenEditorCommitsIntoItsOwnCellAfterTheCurrentRowMoved)
{
    SpreadsheetForm& panel = level();
    panel.show();
    QApplication::setActiveWindow(&panel);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    auto& view = viewOf(panel);
    SHItem* typedInto = panel.model()->topRows()[0];
    SHItem* picked = panel.model()->topRows()[1];
    const std::string pickedName = assembly(1)->getName();
    const QModelIndex notes = typedInto->getNotesCell()->index();
    view.setCurrentIndex(notes);
    view.edit(notes);
    QWidget* editor = view.indexWidget(notes);
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("Back panel loose"));
    ASSERT_TRUE(controller->executeCommand(createChangeCurrentElementCommand(picked->getIdentifier(), false),
                                           nullptr));
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    elsewhere.setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(assembly(0)->getNotes(), "Back panel loose");
    EXPECT_EQ(assembly(1)->getName(), pickedName);
    EXPECT_EQ(assembly(1)->getNotes(), "");
}
