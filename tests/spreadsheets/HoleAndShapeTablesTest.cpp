// The hole spreadsheet and the shape point table: their texts, their following of the model, and a
// look at the three panels.
#include "SpreadsheetFixture.h"

#include "commands/CDeleteObjectCommand.h"
#include "model/CControlPoint.h"
#include "platform/DeferredUpdates.h"
#include "spreadsheets/HSForm.h"
#include "spreadsheets/HSItem.h"
#include "spreadsheets/HSModel.h"
#include "spreadsheets/HSView.h"
#include "spreadsheets/HolePlacement.h"
#include "spreadsheets/ShapeSpreadsheetForm.h"
#include "spreadsheets/ShapeSpreadsheetWidget.h"

#include <QDir>
#include <QMenu>
#include <QTreeView>

// Checks the hole table and the shape point table against a small kitchen model, whose first board
// has two edge holes, EdgeA and EdgeB, and a surface hole, Face. Tests add holes to that board,
// fill an HSForm from it, and read the cell texts and background colours back through the form's
// model. The shape table is filled differently: the board is made current in the model and the
// controller then announces a change. Tests of deletion and model replacement also go through the
// controller, because the tables follow its announcements.
class TablesTest : public SpreadsheetTest
{
  protected:
    CBoard* firstBoard() { return assembly()->CBoardMixinCollection::getAt(0, nullptr); }
    QString text(HSForm& form, int row, int column) { return form.holeModel()->item(row, column)->text(); }
};

// The expected texts come from makeHole: it gives both kinds of hole a diameter of 8, a depth of
// 10 and a size, so the empty cells show that the table picks columns by roundness. Round holes
// are stored with units 2, shown as Metric, the others with 1, shown as Imperial.
TEST_F(TablesTest, HoleRowsListEdgeHolesFirstWithTheirTexts)
{
    HSForm form(nullptr, eElementChangeSource::ecsNone);
    form.fillFromBoard(firstBoard(), false);
    ASSERT_EQ(form.holeModel()->rowCount(), 3);
    EXPECT_EQ(text(form, 0, HSModel::NameColumn), "EdgeA");
    EXPECT_EQ(text(form, 1, HSModel::NameColumn), "EdgeB");
    EXPECT_EQ(text(form, 2, HSModel::NameColumn), "Face");
    EXPECT_EQ(form.view()->currentIndex().row(), 2) << "the last added row is current";
    // Round: diameter and depth, no width or height; metric.
    EXPECT_EQ(text(form, 0, HSModel::DiameterColumn), "8");
    EXPECT_EQ(text(form, 0, HSModel::DepthColumn), "10");
    EXPECT_EQ(text(form, 0, HSModel::WidthColumn), "");
    EXPECT_EQ(text(form, 0, HSModel::UnitsColumn), "Metric");
    // Not round: width, height and depth, no diameter; imperial.
    EXPECT_EQ(text(form, 1, HSModel::DiameterColumn), "");
    EXPECT_FALSE(text(form, 1, HSModel::WidthColumn).isEmpty());
    EXPECT_EQ(text(form, 1, HSModel::UnitsColumn), "Imperial");
    EXPECT_TRUE(text(form, 0, HSModel::FaceColumn).endsWith(" Edge"));
    EXPECT_TRUE(text(form, 2, HSModel::FaceColumn).endsWith(" Surface"));
    EXPECT_EQ(text(form, 2, HSModel::NotesColumn), "Face notes");
    EXPECT_EQ(form.holeModel()->headerData(HSModel::AColumn, Qt::Horizontal, Qt::ToolTipRole).toString(),
              "Distance from bottom of board");

    // The same board again without forcing keeps the table.
    form.holeModel()->item(0, 0)->setText("kept");
    form.fillFromBoard(firstBoard(), false);
    EXPECT_EQ(text(form, 0, 0), "kept");
    form.fillFromBoard(firstBoard(), true);
    EXPECT_EQ(text(form, 0, 0), "EdgeA");

    // Legal holes: the menu offers cloning with spacing.
    form.view()->setCurrentIndex(form.holeModel()->index(0, 0));
    std::unique_ptr<QMenu> menu(form.view()->buildContextMenu());
    ASSERT_TRUE(menu);
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << action->text();
    if (!form.view()->isCurrentHoleIllegal())
    {
        // The doubled ampersand is Qt's escape for a literal one in an action's text, so the user
        // reads Clone&Space.
        EXPECT_EQ(entries, (QStringList{"Clone&&Space", "Edit", "Delete"}));
    }
    menu.release();
}

TEST_F(TablesTest, IllegalHolesAreYellowAndKeepTheWindowOpen)
{
    // 5000 along a face of 700 by 500 lies far outside the board. The hole is added after Face, so
    // it becomes row 3.
    CHole* outside = kitchen::makeHole("Outside", true, 5000.0);
    firstBoard()->CSurfaceMixinCollection::getAt(0, nullptr)->CHoleMixinCollection::add(outside, -1);
    QWidget window;
    HSForm* form = new HSForm(&window, eElementChangeSource::ecsNone);
    // The form was created before this call, so it becomes visible together with its parent. The
    // hide() below is then a real change from visible to hidden, which is what brings up the
    // message box.
    window.show();
    form->fillFromBoard(firstBoard(), false);
    ASSERT_EQ(form->holeModel()->rowCount(), 4);
    EXPECT_EQ(form->holeModel()->item(3, 0)->background().color(), QColor(Qt::yellow));
    EXPECT_EQ(form->holeModel()->item(0, 0)->background().color(), QColor(Qt::transparent));
    EXPECT_TRUE(form->view()->hasIllegalHoles());
    form->view()->setCurrentIndex(form->holeModel()->index(3, 0));
    std::unique_ptr<QMenu> menu(form->view()->buildContextMenu());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->actions().size(), 2) << "no Clone&Space for an illegal hole";
    menu.release();
    form->hide();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Illegal holes");
    EXPECT_EQ(boxes.back().text, "Some holes are illegal, edit or delete them.");
}

// A hole is checked against the board's other holes, never against itself.
TEST_F(TablesTest, AHoleOnTopOfAnotherIsIllegalAndTheOtherHolesStayLegal)
{
    // makeHole gives this hole the same position and size as Face, which also lies at 200, so the
    // two coincide completely.
    firstBoard()
        ->CSurfaceMixinCollection::getAt(0, nullptr)
        ->CHoleMixinCollection::add(kitchen::makeHole("OnTopOfFace", true, 200.0), -1);
    QWidget window;
    HSForm* form = new HSForm(&window, eElementChangeSource::ecsNone);
    form->fillFromBoard(firstBoard(), false);
    ASSERT_EQ(form->holeModel()->rowCount(), 4);
    // Counting over all rows also catches a hole marked by mistake, for instance one that was
    // found to overlap itself.
    int yellow = 0;
    for (int row = 0; row < 4; ++row)
        yellow += form->holeModel()->item(row, 0)->background().color() == QColor(Qt::yellow) ? 1 : 0;
    EXPECT_EQ(yellow, 2) << "the two overlapping holes, each against the other";
    EXPECT_EQ(form->holeModel()->item(0, 0)->background().color(), QColor(Qt::transparent));
}

// Rows added in a run of announcements (a Clone & Space step) are checked once, when the run ends.
TEST_F(TablesTest, RowsAddedInARunAreMarkedWhenItEnds)
{
    QWidget window;
    HSForm* form = new HSForm(&window, eElementChangeSource::ecsNone);
    form->fillFromBoard(firstBoard(), false);
    ASSERT_EQ(form->holeModel()->rowCount(), 3);
    CHoleMixinCollection* holes = firstBoard()->CSurfaceMixinCollection::getAt(0, nullptr);
    {
        // The run lasts as long as this object, so the inner braces decide when the new rows are
        // checked.
        const platform::DeferredUpdates run;
        for (const char* name : {"Outside", "Far outside"})
        {
            CHole* hole = kitchen::makeHole(name, true, 5000.0);
            holes->add(hole, -1);
            AttributeIdentifier identifier;
            ASSERT_TRUE(hole->makeIdentifier(&identifier));
            // The hole goes into the board first and its row is added by hand afterwards; the new
            // rows become 3 and 4, after the three from the fill.
            form->holeModel()->addHole(identifier, *hole);
        }
        EXPECT_NE(form->holeModel()->item(3, 0)->background().color(), QColor(Qt::yellow)) << "not checked yet";
    }
    // No events are processed between the closing brace and this line, so the marking has to be
    // complete as soon as the run ends.
    EXPECT_EQ(form->holeModel()->item(3, 0)->background().color(), QColor(Qt::yellow));
    EXPECT_EQ(form->holeModel()->item(4, 0)->background().color(), QColor(Qt::yellow));
    EXPECT_EQ(form->holeModel()->item(0, 0)->background().color(), QColor(Qt::transparent));
}

// The check of many holes at once (the board built once) says what the check of each hole alone says:
// edge holes, a pair on top of each other, one outside the board, a surface hole that meets an edge hole
// (both refused), a clear one, and an identifier of no hole.
TEST_F(TablesTest, CheckingAllHolesAtOnceAgreesWithCheckingEachAlone)
{
    // Face lies at 200 and EdgeB at 300. OnTopOfFace repeats the first position and ByEdgeB the
    // second, while Clear at 150 keeps 50 away from Face.
    CHoleMixinCollection* face = firstBoard()->CSurfaceMixinCollection::getAt(0, nullptr);
    face->add(kitchen::makeHole("OnTopOfFace", true, 200.0), -1);
    face->add(kitchen::makeHole("Outside", true, 5000.0), -1);
    face->add(kitchen::makeHole("Clear", true, 150.0), -1);
    face->add(kitchen::makeHole("ByEdgeB", true, 300.0), -1);
    std::vector<AttributeIdentifier> holes;
    // An ASSERT inside a lambda returns from the lambda alone, so a hole without an identifier
    // would be left out and the loops would go on. The size check after the loops is what stops
    // the test then.
    const auto list = [&holes](CHole* hole)
    {
        AttributeIdentifier identifier;
        ASSERT_TRUE(hole && hole->makeIdentifier(&identifier));
        holes.push_back(identifier);
    };
    // Edge holes go first, then those of the surface in the order they were added. The list
    // becomes EdgeA, EdgeB, Face, OnTopOfFace, Outside, Clear, ByEdgeB, and the indices checked
    // below depend on it.
    for (int e = 0; e < firstBoard()->CEdgeMixinCollection::getCount(); ++e)
        for (const auto& entry : firstBoard()->getEdgeAt(e)->getHoleCollection().items())
            list(dynamic_cast<CHole*>(entry.second));
    for (int i = 0; i < face->getCount(); ++i)
        list(face->getAt(i, nullptr));
    // A default identifier names no hole. Both checks must accept it, and it must still take a
    // place in the result so that the indices match.
    holes.emplace_back();
    ASSERT_EQ(holes.size(), 8u);

    const std::vector<bool> together = areHolePlacementsLegal(holes);
    ASSERT_EQ(together.size(), holes.size());
    int illegal = 0;
    for (std::size_t i = 0; i < holes.size(); ++i)
    {
        EXPECT_EQ(together[i], isHolePlacementLegal(holes[i])) << "hole " << i;
        illegal += together[i] ? 0 : 1;
    }
    // Of the eight entries, Face, OnTopOfFace, Outside, EdgeB and ByEdgeB are refused; EdgeA,
    // Clear and the empty identifier pass.
    EXPECT_EQ(illegal, 5) << "the pair on top of each other, the one outside, EdgeB and ByEdgeB";
    EXPECT_TRUE(together[0]) << "EdgeA";
    EXPECT_FALSE(together[1]) << "EdgeB";
    EXPECT_TRUE(together.back()) << "no hole";
}

// The holes of a removed board stayed in the table when its assembly went.
TEST_F(TablesTest, RemovingTheBoardOrItsAssemblyEmptiesTheHoleTable)
{
    HSForm form(nullptr, eElementChangeSource::ecsBoardInAssembly);
    form.fillFromBoard(firstBoard(), false);
    ASSERT_TRUE(controller->executeCommand(createDeleteObjectCommand(identifierOf(*firstBoard())), nullptr));
    EXPECT_EQ(form.holeModel()->rowCount(), 0);
    controller->Undo();
    // Not forced, yet the rows must return: emptying the table must also make the form forget
    // which board it showed, or this fill would be skipped as a repeat. The board is looked up
    // again after the undo instead of being kept in a pointer.
    form.fillFromBoard(firstBoard(), false);
    ASSERT_EQ(form.holeModel()->rowCount(), 3);
    ASSERT_TRUE(controller->executeCommand(createDeleteObjectCommand(identifierOf(*assembly())), nullptr));
    EXPECT_EQ(form.holeModel()->rowCount(), 0);
    // A replaced model announced to a table that is already empty must leave it empty.
    controller->notifyModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
    EXPECT_EQ(form.holeModel()->rowCount(), 0);
}

TEST_F(TablesTest, ShapeTableListsPointsInFaceCoordinates)
{
    ShapeSpreadsheetForm form;
    model()->setLevel(EditingLevel::Assembly);
    // Level and current item have to be set before the announcement below, because the form learns
    // its board from the model at that moment.
    model()->setCurrentItem(identifierOf(*firstBoard()));
    ASSERT_EQ(model()->getCurrentBoard(), firstBoard());
    controller->notifyModelChanged(eElementChangeSource::ecsEditSurfaceMode, nullptr);
    ShapeSpreadsheetWidget* table = form.widget();
    // One row for each corner point of the default outline, numbered from 1 in column 0.
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->item(0, 0)->text(), "1");
    EXPECT_EQ(table->item(3, 0)->text(), "4");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Point Front");
    EXPECT_EQ(table->horizontalHeaderItem(6)->text(), "Tangent2 Bottom");
    EXPECT_EQ(table->item(0, 3)->background().color(), QColor(200, 200, 200));
    // Thickness direction 1: a stored (bottom, front) shows as (front, bottom), as the toolbar shows it.
    for (int row = 0; row < 4; ++row)
    {
        // The coordinates change places: Y goes to column 1, Point Front, and X to column 2. A
        // stored (700, 0) would read 0 and then 700.
        const CControlPoint* stored = firstBoard()->getEdgeStartPoint(row);
        EXPECT_EQ(table->item(row, 1)->text(), ShapeSpreadsheetWidget::number(stored->getY())) << row;
        EXPECT_EQ(table->item(row, 2)->text(), ShapeSpreadsheetWidget::number(stored->getX())) << row;
    }
    // Numbers are shown with six significant digits, so larger values switch to exponent form.
    EXPECT_EQ(ShapeSpreadsheetWidget::number(1234567.0), "1.23457e+06");

    controller->notifyModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
    // Unlike the hole table, this one keeps its rows when the model is replaced; the cells and
    // header items are what disappear.
    EXPECT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->item(0, 0), nullptr);
    EXPECT_EQ(table->horizontalHeaderItem(1), nullptr);
}

// Checks just that each picture could be written; how the panels look is left to a person opening
// the files.
TEST_F(TablesTest, ScreenshotsOfTheThreePanels)
{
    const QString folder = "/tmp/sheets-shots";
    // QPixmap::save does not create folders, so this has to come before the first picture.
    QDir().mkpath(folder);
    general().resize(1100, 420);
    general().onAbsoluteCoordSysChanged(false);
    qobject_cast<QTreeView*>(general().viewWidget())->expandAll();
    general().show();
    general().view()->resizeColumns();
    EXPECT_TRUE(general().grab().save(folder + "/general-spreadsheet.png"));
    level().show();
    EXPECT_TRUE(level().grab().save(folder + "/level-spreadsheet.png"));

    HSForm holes(nullptr, eElementChangeSource::ecsNone);
    holes.resize(1000, 200);
    holes.fillFromBoard(firstBoard(), false);
    holes.show();
    EXPECT_TRUE(holes.grab().save(folder + "/hole-spreadsheet.png"));

    ShapeSpreadsheetForm shape;
    model()->setLevel(EditingLevel::Assembly);
    model()->setCurrentItem(identifierOf(*firstBoard()));
    // The shape form has no fill call here and gets its points from this announcement, so it must
    // exist before it is sent. The hole form above is filled directly.
    controller->notifyModelChanged(eElementChangeSource::ecsEditSurfaceMode, nullptr);
    shape.resize(700, 200);
    shape.show();
    EXPECT_TRUE(shape.grab().save(folder + "/shape-point-table.png"));
}

// A and B are the distances from the face's bottom and left, Width and Height the extents along them,
// as the hole set-up form shows them. The board is a side (thickness along the width) 700 high and
// 500 deep; its edge 0 runs up the front, edge 2 down the back (turned round on the face).
TEST_F(TablesTest, HolePositionsAreShownAsSeenOnTheirFace)
{
    // One hole in stored form with the four texts it must show. The coordinates are the first two
    // of three; the loop below adds 0 as the third position and 5 as the third size.
    struct Case
    {
        const char* name;
        bool onEdge;
        int face; // surface number or edge outline position
        bool round;
        double position[2];
        double size[2];
        QStringList expected; // A, B, Width, Height
    };
    // Surface1 shows the stored position with its two numbers swapped. Surface0 is seen from the
    // other side, so B is measured from the opposite end: 500 - 30 - 10 = 460. A round hole has no
    // width to subtract, giving 500 - 30 = 470, and its Width and Height stay blank. Edge2 is
    // turned round, so both distances flip: A is 700 - 40 - 20 = 640 and B is 19 - 4 - 8 = 7, with
    // 19 as the board's thickness.
    const Case cases[] = {
        {"Surface1", false, 1, false, {30, 40}, {10, 20}, {"40", "30", "10", "20"}},
        {"Surface0", false, 0, false, {30, 40}, {10, 20}, {"40", "460", "10", "20"}},
        {"Surface0Round", false, 0, true, {30, 40}, {10, 20}, {"40", "470", "", ""}},
        {"Edge0", true, 0, false, {4, 40}, {8, 20}, {"40", "4", "8", "20"}},
        {"Edge2", true, 2, false, {4, 40}, {8, 20}, {"640", "7", "8", "20"}},
    };
    CBoard* board = firstBoard();
    for (const Case& c : cases)
    {
        // The 0.0 is a filler, since position and size are both replaced below.
        CHole* hole = kitchen::makeHole(c.name, c.round, 0.0);
        const double position[3] = {c.position[0], c.position[1], 0.0};
        const double size[3] = {c.size[0], c.size[1], 5.0};
        hole->setPosition(position);
        hole->setSize(size);
        if (c.onEdge)
            board->getEdgeInOrder(c.face)->CHoleMixinCollection::add(hole, -1);
        else
            board->CSurfaceMixinCollection::getAt(c.face, nullptr)->CHoleMixinCollection::add(hole, -1);
    }
    HSForm form(nullptr, eElementChangeSource::ecsNone);
    form.fillFromBoard(board, false);
    for (const Case& c : cases)
    {
        // The kitchen's own three holes are in the table too, and rows are grouped by edge and
        // surface, so the row is found by name. findItems looks for an exact match in column 0,
        // which holds the names; each case therefore needs a name of its own.
        const QList<QStandardItem*> found = form.holeModel()->findItems(c.name);
        ASSERT_EQ(found.size(), 1) << c.name;
        const int row = found.front()->row();
        const QStringList shown{text(form, row, HSModel::AColumn), text(form, row, HSModel::BColumn),
                                text(form, row, HSModel::WidthColumn),
                                text(form, row, HSModel::HeightColumn)};
        // Joined into one string so that a failure prints all four values side by side.
        EXPECT_EQ(shown.join(" | ").toStdString(), c.expected.join(" | ").toStdString()) << c.name;
    }
}
