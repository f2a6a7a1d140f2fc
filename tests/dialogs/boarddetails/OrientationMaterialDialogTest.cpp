// The board orientation and material dialog: the state before and after a material is picked, the
// sizes and the location carried between orientations, grain, the OK check, and the drawing of the
// board on the sheet; and the board panel's button through the installed dialog.
#include "BoardDetailsFixture.h"

#include "commands/CDeleteObjectCommand.h"
#include "dialogs/boarddetails/BoardSheetLayout.h"
#include "dialogs/boarddetails/CBoardDetailDialogs.h"
#include "dialogs/boarddetails/COrientationMaterialDialog.h"
#include "dialogs/materials/MaterialTableWidget.h"
#include "forms/BoardDetailDialogs.h"
#include "forms/PanelHooks.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "spreadsheets/InsertObjectOfKind.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

// layFace takes two sizes with their labels, the board's grain choice, the material's grain, then
// the sheet's length and width. Board grain wins over size: only when no grain choice is made does
// the longer board side go along the longer sheet side.
TEST(BoardSheet, TheFaceFollowsTheGrainOrTheLongerSide)
{
    using boardsheet::GrainChoice;
    using boardsheet::layFace;
    // The two labels differ so that alongLabel shows which size ended up along the sheet's length.
    // In the second call 600 comes in as the second size, so b must come back with it.
    const QString a = QStringLiteral("Board Width = "), b = QStringLiteral("Board Depth = ");
    auto f = layFace(600, a, 400, b, GrainChoice::None, MaterialGrain::None, 2440, 1220);
    EXPECT_EQ(f.along, 600.0);
    EXPECT_EQ(f.alongLabel, a);
    f = layFace(400, a, 600, b, GrainChoice::None, MaterialGrain::AlongSheetLength, 2440, 1220);
    EXPECT_EQ(f.along, 600.0) << "no board grain: the longer side along the sheet";
    EXPECT_EQ(f.alongLabel, b);
    f = layFace(600, a, 400, b, GrainChoice::None, MaterialGrain::None, 1220, 2440);
    EXPECT_EQ(f.across, 600.0) << "the sheet's width is its longer side";
    // This case separates the grain rule from the longer-side rule. By length alone 600 would lie
    // along the 2440 side, but the first size carries the board's grain and the sheet's grain runs
    // across it, so 600 goes across, on the 1220 side.
    f = layFace(600, a, 400, b, GrainChoice::FirstSize, MaterialGrain::AlongSheetWidth, 2440, 1220);
    EXPECT_EQ(f.across, 600.0) << "grain of both across the sheet";
    f = layFace(600, a, 400, b, GrainChoice::FirstSize, MaterialGrain::AlongSheetLength, 2440, 1220);
    EXPECT_EQ(f.along, 600.0);
}

// Adds to the shared fixture the removal of installed dialogs, a simulated click in the material
// table and a short way to a dialog's panel for one orientation.
class OrientationDialogTest : public BoardDetailsFixture
{
  protected:
    // The installed dialogs are reached through free functions and so outlive the fixture object.
    // Passing nullptr takes them out again, so a test that called boarddetails::install() leaves
    // nothing behind for the next one. This is done before the base fixture is torn down.
    void TearDown() override
    {
        panelhooks::installOrientationDialog(nullptr);
        boarddetaildialogs::install(nullptr);
        BoardDetailsFixture::TearDown();
    }
    // Picks the material's row as a click on it does.
    void pick(COrientationMaterialDialog& dialog, const CMaterial* material)
    {
        // Selecting a row from code does not emit clicked, which a view sends only for real mouse
        // input, so the signal is emitted by hand. The ASSERT leaves only this helper when the
        // material is not in the table; the calling test then goes on with nothing picked.
        MaterialTableWidget* table = dialog.materialTable();
        const int row = table->rowOfMaterial(material->getDatabaseId());
        ASSERT_GE(row, 0);
        table->selectRow(row);
        emit table->clicked(table->model()->index(row, 0));
    }
    const COrientationMaterialDialog::Panel& panel(COrientationMaterialDialog& d, ThicknessAxis o)
    {
        return d.panel(o);
    }
};

TEST_F(OrientationDialogTest, AFreshDialogWaitsForAMaterialThenShowsTheHorizontalPanel)
{
    // The orientation, grain and sizes are given to the dialog before any material exists. The
    // test checks that they are held back, with no picture checked and nothing drawn, and that
    // they appear once a row is picked.
    COrientationMaterialDialog dialog(false, false);
    dialog.setOrientation(kindValue(ThicknessAxis::Horizontal));
    dialog.setGrainDirectionCode(BoardGrain::NoGrain);
    // An id of -1 stands for no material chosen yet. It keeps the whole content and the OK button
    // disabled.
    dialog.setMaterial(-1);
    const double ones[3] = {1.0, 1.0, 1.0};
    dialog.setDimensions(ones);
    // isVisible() is false for every child of a window that has not been shown, so the visibility
    // checks further down need this call.
    dialog.show();
    EXPECT_FALSE(dialog.content()->isEnabled());
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_FALSE(panel(dialog, ThicknessAxis::Horizontal).button->isChecked());
    EXPECT_TRUE(dialog.scene()->items().isEmpty());

    const CMaterial* melamine = material("White Melamine 18 mm 2440 x 1220");
    pick(dialog, melamine);
    EXPECT_EQ(dialog.getSelectedMaterial(), melamine->getDatabaseId());
    EXPECT_TRUE(panel(dialog, ThicknessAxis::Horizontal).button->isChecked());
    EXPECT_TRUE(panel(dialog, ThicknessAxis::Horizontal).widget->isEnabled());
    EXPECT_FALSE(panel(dialog, ThicknessAxis::Vertical).widget->isEnabled());
    // The typed size of 1.0 survives the pick, while the thickness field goes from the 1.0 that
    // was passed in to the 18 of the material. Thickness follows the material, not the sizes given
    // to setDimensions.
    EXPECT_EQ(panel(dialog, ThicknessAxis::Horizontal).first->value(), 1.0);
    EXPECT_EQ(panel(dialog, ThicknessAxis::Horizontal).thickness->value(), 18.0);
    EXPECT_FALSE(dialog.scene()->items().isEmpty());
    EXPECT_TRUE(dialog.notification()->isVisible()) << "the melamine has no grain";
    EXPECT_EQ(dialog.notification()->text(),
              "Grain direction is not applied to this material in the material database.");
    // A note, not an error: in the dialog's own text colour, not red.
    EXPECT_EQ(dialog.notification()->palette().color(QPalette::Active, QPalette::WindowText),
              dialog.palette().color(QPalette::Active, QPalette::WindowText));
    EXPECT_NE(dialog.notification()->palette().color(QPalette::Active, QPalette::WindowText),
              QColor(Qt::red));
    EXPECT_FALSE(panel(dialog, ThicknessAxis::Horizontal).grainFirst->isEnabled());
    // With a material that has no grain the grain buttons are disabled, and the direction reported
    // is NoGrain.
    EXPECT_EQ(dialog.getGrainDirection(), BoardGrain::NoGrain);

    // Expand shows only the table, Shrink brings the rest back.
    dialog.expandButton()->click();
    EXPECT_EQ(dialog.expandButton()->text(), "Shrink");
    EXPECT_FALSE(dialog.content()->isVisible());
    EXPECT_FALSE(dialog.okButton()->isVisible());
    dialog.expandButton()->click();
    EXPECT_EQ(dialog.expandButton()->text(), "Expand");
    EXPECT_TRUE(dialog.okButton()->isVisible());

    // Clicking the checked picture again changes nothing.
    panel(dialog, ThicknessAxis::Horizontal).button->click();
    EXPECT_TRUE(panel(dialog, ThicknessAxis::Horizontal).button->isChecked());
    EXPECT_EQ(dialog.getOrientation(), kindValue(ThicknessAxis::Horizontal));
}

// Sizes and locations are arrays in the order height, width, depth. The thickness sits at index 0
// for a horizontal board, 1 for a vertical one and 2 for a flat one; the panel's first and second
// fields are the other two in that order.
TEST_F(OrientationDialogTest, SizesAndLocationTurnWithTheOrientation)
{
    COrientationMaterialDialog dialog(false, false);
    dialog.setOrientation(kindValue(ThicknessAxis::Horizontal));
    dialog.setGrainDirectionCode(BoardGrain::NoGrain);
    dialog.setMaterial(material("Hard Maple Melamine 18 mm 2800 x 2070")->getDatabaseId());
    const double size[3] = {18.0, 600.0, 300.0};
    dialog.setDimensions(size);
    const double location[3] = {1.0, 2.0, 3.0};
    dialog.setLocation(location);
    // Turning a straight board exchanges the thickness with the size on the new thickness axis:
    // {18, 600, 300} becomes {600, 18, 300}. The two face sizes therefore stay 600 and 300 in
    // their order.
    panel(dialog, ThicknessAxis::Vertical).button->click();
    EXPECT_EQ(dialog.getOrientation(), kindValue(ThicknessAxis::Vertical));
    EXPECT_EQ(panel(dialog, ThicknessAxis::Vertical).first->value(), 600.0);
    EXPECT_EQ(panel(dialog, ThicknessAxis::Vertical).second->value(), 300.0);
    // The second turn exchanges indices 1 and 2, giving {600, 300, 18}. The location goes through
    // the same two exchanges: {1, 2, 3} to {2, 1, 3} to {2, 3, 1}, which is what getLocation must
    // return.
    panel(dialog, ThicknessAxis::Flat).button->click();
    EXPECT_EQ(panel(dialog, ThicknessAxis::Flat).first->value(), 600.0);
    EXPECT_EQ(panel(dialog, ThicknessAxis::Flat).second->value(), 300.0);
    double turned[3];
    dialog.getLocation(turned);
    EXPECT_EQ(turned[0], 2.0);
    EXPECT_EQ(turned[1], 3.0);
    EXPECT_EQ(turned[2], 1.0);
    double dimensions[3];
    dialog.getDimensions(dimensions);
    EXPECT_EQ(dimensions[2], 18.0) << "flat: the thickness is the depth";

    // The maple has grain along its length: code 0 (height) on the flat panel.
    dialog.setGrainDirectionCode(BoardGrain::AlongHeight);
    EXPECT_TRUE(panel(dialog, ThicknessAxis::Flat).grainFirst->isChecked());
    EXPECT_EQ(dialog.getGrainDirection(), BoardGrain::AlongHeight);
    // The grain code is read against the orientation in force, so the orientation has to be set
    // first. The same AlongHeight that checked the first grain button on the flat panel is turned
    // down here and gives NoGrain.
    dialog.setOrientation(kindValue(ThicknessAxis::Horizontal));
    dialog.setGrainDirectionCode(BoardGrain::AlongHeight);
    EXPECT_EQ(dialog.getGrainDirection(), BoardGrain::NoGrain)
        << "height is the thickness axis of a horizontal board";
}

// A slanted board is turned by moving all three values round by one index instead of exchanging
// two of them, and its size fields cannot be edited.
TEST_F(OrientationDialogTest, ASlantedBoardKeepsItsSizesAndTurnsCyclically)
{
    // The second constructor argument is true here and false in the tests of straight boards; it
    // brings the locked sizes and the cyclic turn.
    COrientationMaterialDialog dialog(false, true);
    dialog.setOrientation(kindValue(ThicknessAxis::Vertical));
    dialog.setMaterial(material("White Melamine 18 mm 2440 x 1220")->getDatabaseId());
    const double size[3] = {600.0, 18.0, 300.0};
    dialog.setDimensions(size);
    const double location[3] = {1.0, 2.0, 3.0};
    dialog.setLocation(location);
    EXPECT_FALSE(panel(dialog, ThicknessAxis::Vertical).first->isEnabled());
    // Going from vertical to flat shifts each value one index up, the last one coming round to the
    // front: {600, 18, 300} becomes {300, 600, 18}. An exchange of two values would have left
    // first at 600 and second at 300.
    panel(dialog, ThicknessAxis::Flat).button->click();
    EXPECT_EQ(panel(dialog, ThicknessAxis::Flat).first->value(), 300.0);
    EXPECT_EQ(panel(dialog, ThicknessAxis::Flat).second->value(), 600.0);
    double turned[3];
    dialog.getLocation(turned);
    // The location {1, 2, 3} takes the same shift and becomes {3, 1, 2}; an exchange would have
    // given {1, 3, 2}.
    EXPECT_EQ(turned[0], 3.0);
    EXPECT_EQ(turned[1], 1.0);
    EXPECT_EQ(turned[2], 2.0);
}

TEST_F(OrientationDialogTest, PickingAThickerMaterialMovesTheThicknessExtentAndOkRecordsTheChoice)
{
    COrientationMaterialDialog dialog(false, false);
    dialog.setOrientation(kindValue(ThicknessAxis::Vertical));
    dialog.setMaterial(material("White Melamine 16 mm 2800 x 2070")->getDatabaseId());
    // The depth of 0 is there on purpose: it makes the first OK fail, and it is put right only
    // before the second one.
    const double size[3] = {600.0, 16.0, 0.0};
    dialog.setDimensions(size);
    const double location[3] = {0.0, 16.0, 0.0};
    dialog.setLocation(location);
    dialog.show();
    const CMaterial* imperial = material("White Melamine 3/4\" 49 x 97");
    pick(dialog, material("White Melamine 18 mm 2440 x 1220"));
    double moved[3];
    dialog.getLocation(moved);
    // For a vertical board the thickness axis is index 1. The location there was 16, equal to the
    // old thickness, and picking an 18 mm material takes it to 18.
    EXPECT_EQ(moved[1], 18.0);

    // onOK is called directly and refuses the zero depth with a message, which the fixture
    // collects in shown. The dialog is not accepted and stays usable, so the test goes on with the
    // same object.
    dialog.onOK();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, "Dimensions of board can't be less or equal to zero.");
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    pick(dialog, imperial);
    EXPECT_FALSE(panel(dialog, ThicknessAxis::Vertical).first->isFractionLocked())
        << "millimetres are never inch fractions";
    // The stock is measured in inches, the project in millimetres: 0.75 x 25.4 = 19.05.
    EXPECT_EQ(panel(dialog, ThicknessAxis::Vertical).thickness->value(), 19.05)
        << "3/4\" in the project's millimetres";
    // Replaces the zero depth, so that all three dimensions are above zero and the next OK goes
    // through.
    panel(dialog, ThicknessAxis::Vertical).second->setExactValue(12.0);
    dialog.onOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // An accepted OK leaves a valid last-used mark for the material in the project. The material
    // list reads its starting position from the last choice, as the test of the list at the end
    // shows.
    EXPECT_TRUE(model()->getProject()->getMaterialLastUsed(imperial->getDatabaseId()).isValid());
}

TEST_F(OrientationDialogTest, TheDrawingLaysTheBoardOnTheSheet)
{
    COrientationMaterialDialog dialog(false, false);
    dialog.setOrientation(kindValue(ThicknessAxis::Horizontal));
    dialog.setGrainDirectionCode(BoardGrain::NoGrain);
    dialog.setMaterial(material("White Melamine 18 mm 2440 x 1220")->getDatabaseId());
    const double size[3] = {18.0, 600.0, 400.0};
    dialog.setDimensions(size);
    dialog.setName("Shelf");
    dialog.show();
    dialog.DrawPreview();
    QGraphicsRectItem* boardRect = nullptr;
    QStringList texts;
    for (QGraphicsItem* item : dialog.scene()->items())
    {
        // Items in the scene are told apart by their z value: 200 is the board's rectangle and 100
        // the sheet's. Changing these values in the drawing code makes this search come up empty.
        if (auto* rect = dynamic_cast<QGraphicsRectItem*>(item); rect && rect->zValue() == 200)
            boardRect = rect;
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            texts << text->text();
    }
    ASSERT_NE(boardRect, nullptr);
    EXPECT_GT(boardRect->rect().width(), boardRect->rect().height()) << "600 along the sheet's length";
    // The scene returns its items in stacking order, which says nothing about the texts, so they
    // are sorted before being compared with a list written in sorted order.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"Board Depth = 400 [mm]", "Board Width = 600 [mm]",
                                  "Material Length = 2440 [mm]", "Material Width = 1220 [mm]"}));
    shoot(dialog, "orientation-dialog");
}

// At its default size and at 1024 x 700 every field shows its value whole inside its group, and the
// drawing keeps the sizes' texts on the sheet and in sight.
TEST_F(OrientationDialogTest, TheDialogLaysOutWithoutClippingAtItsDefaultSizeAndAt1024x700)
{
    // A default-constructed QSize is invalid (-1 x -1) and serves as the mark for leaving the
    // dialog at its own size; isValid() tells the two runs apart.
    for (const QSize size : {QSize(), QSize(1024, 700)})
    {
        SCOPED_TRACE(size.isValid() ? "1024 x 700" : "default size");
        COrientationMaterialDialog dialog(false, false);
        dialog.setOrientation(kindValue(ThicknessAxis::Horizontal));
        dialog.setGrainDirectionCode(BoardGrain::NoGrain);
        dialog.setMaterial(material("White Melamine 18 mm 2440 x 1220")->getDatabaseId());
        const double dimensions[3] = {18.0, 600.0, 400.0};
        dialog.setDimensions(dimensions);
        dialog.setName("Shelf");
        if (size.isValid())
            dialog.resize(size);
        dialog.show();
        // Makes the layout place its widgets now instead of at the next event, so the measurements
        // below see final geometry. The preview is drawn after that, when the view has its size.
        dialog.layout()->activate();
        dialog.DrawPreview();
        EXPECT_GE(dialog.content()->height(), dialog.content()->minimumSizeHint().height());
        for (ThicknessAxis o : {ThicknessAxis::Horizontal, ThicknessAxis::Vertical, ThicknessAxis::Flat})
        {
            const COrientationMaterialDialog::Panel& p = panel(dialog, o);
            auto* group = p.widget->parentWidget();
            // The list type is spelled out because the members are pointers to different widget
            // classes, from which a plain braced list could not deduce one type.
            for (QWidget* w : std::initializer_list<QWidget*>{p.button, p.first, p.second, p.thickness,
                                                              p.grainNone, p.grainFirst, p.grainSecond})
            {
                EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
                // A field holds a value of nine digits whole; a radio button its text.
                const int wide = qobject_cast<QRadioButton*>(w)
                                     ? w->minimumSizeHint().width()
                                     : w->fontMetrics().horizontalAdvance(QStringLiteral("12345.6789")) + 10;
                EXPECT_GE(w->width(), wide) << w->objectName().toStdString();
                // Each widget's rectangle is moved into the group's coordinates, because its own
                // geometry is relative to its direct parent. It must then lie within the group's
                // contents, inside any frame.
                const QRect inGroup(w->mapTo(group, QPoint(0, 0)), w->size());
                EXPECT_TRUE(group->contentsRect().contains(inGroup)) << w->objectName().toStdString();
            }
        }
        EXPECT_TRUE(dialog.rect().contains(
            QRect(dialog.okButton()->mapTo(&dialog, QPoint(0, 0)), dialog.okButton()->size())));

        QGraphicsRectItem* sheet = nullptr;
        QList<QGraphicsSimpleTextItem*> texts;
        for (QGraphicsItem* item : dialog.scene()->items())
        {
            if (auto* rect = dynamic_cast<QGraphicsRectItem*>(item); rect && rect->zValue() == 100)
                sheet = rect;
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item))
                texts << text;
        }
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(texts.size(), 4);
        const QRectF onSheet = sheet->sceneBoundingRect();
        // Turns the visible part of the view into scene coordinates, so that it can be compared
        // with the sheet whatever scale the view uses. mapToScene gives a polygon, hence the
        // bounding rectangle.
        const QRectF inSight = dialog.view()->mapToScene(dialog.view()->viewport()->rect()).boundingRect();
        EXPECT_TRUE(inSight.contains(onSheet));
        for (QGraphicsSimpleTextItem* text : texts)
        {
            EXPECT_TRUE(onSheet.contains(text->sceneBoundingRect())) << text->text().toStdString();
            // pointSizeF() is -1 for a font whose size was set in pixels, so this check also
            // requires the drawing to set its font in points.
            EXPECT_GE(text->font().pointSizeF(), 6.0);
        }
        shoot(dialog, size.isValid() ? "orientation-dialog-1024x700" : "orientation-dialog-default");
    }
}

// The entries are both input and output: the dialog is filled from them, and after OK they hold
// what was chosen. They start as a vertical board, orientation 1 with its 18 mm at index 1, and
// come back horizontal with the 18 at index 0.
TEST_F(OrientationDialogTest, TheBoardPanelRunsTheInstalledDialog)
{
    boarddetails::install();
    ASSERT_TRUE(panelhooks::hasOrientationDialog());
    panelhooks::OrientationDialogEntries entries;
    entries.orientation = 1;
    entries.materialId = material("White Melamine 18 mm 2440 x 1220")->getDatabaseId();
    entries.dimensions[0] = 700.0;
    entries.dimensions[1] = 18.0;
    entries.dimensions[2] = 500.0;
    entries.name = "Side";
    // The answer is queued before the dialog runs, since runOrientationDialog returns only once
    // the dialog is closed. The unchecked cast inside relies on the next dialog being the
    // orientation dialog.
    answerNextDialog(true,
                     [](QWidget* dialog)
                     {
                         auto* orientationDialog = static_cast<COrientationMaterialDialog*>(dialog);
                         orientationDialog->panel(ThicknessAxis::Horizontal).button->click();
                     });
    ASSERT_TRUE(panelhooks::runOrientationDialog(nullptr, entries));
    EXPECT_EQ(entries.orientation, 0);
    EXPECT_EQ(entries.dimensions[0], 18.0);
    EXPECT_EQ(entries.dimensions[1], 700.0);
    EXPECT_EQ(entries.name, "Side");
}

// Inserting a board asks for its orientation, material and sizes first; Cancel inserts nothing.
TEST_F(OrientationDialogTest, ANewBoardIsSetUpInTheDialogBeforeItIsInserted)
{
    boarddetails::install();
    // The insertion takes its target from the current item, here the first assembly, so this must
    // be set before insertItemOfKind is called.
    model()->setCurrentItem(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly));
    const int boards = cabinet()->CBoardMixinCollection::getCount();
    answerNextDialog(false);
    EXPECT_FALSE(insertItemOfKind(ItemKind::BoardInAssembly, nullptr));
    EXPECT_EQ(cabinet()->CBoardMixinCollection::getCount(), boards);

    const CMaterial* melamine = material("White Melamine 18 mm 2440 x 1220");
    answerNextDialog(true,
                     [melamine](QWidget* widget)
                     {
                         auto* dialog = static_cast<COrientationMaterialDialog*>(widget);
                         // The material comes first: without one the content is disabled, and
                         // click() does nothing on a disabled button. The orientation follows,
                         // because the sizes are then typed into the vertical panel's own fields.
                         dialog->setMaterial(melamine->getDatabaseId());
                         dialog->panel(ThicknessAxis::Vertical).button->click();
                         dialog->panel(ThicknessAxis::Vertical).first->setExactValue(700.0);
                         dialog->panel(ThicknessAxis::Vertical).second->setExactValue(500.0);
                         dialog->setName("Side");
                     });
    EXPECT_TRUE(insertItemOfKind(ItemKind::BoardInAssembly, nullptr))
        << (shown.empty() ? "" : shown.back().text.toStdString());
    ASSERT_EQ(cabinet()->CBoardMixinCollection::getCount(), boards + 1);
    const CBoard* side = nullptr;
    // The board is looked up by its name, so the check does not depend on where in the collection
    // it was put. There is no break, so of several boards of that name the last would be taken.
    for (int i = 0; i < cabinet()->CBoardMixinCollection::getCount(); ++i)
        if (const CBoard* b = cabinet()->CBoardMixinCollection::getAt(i, nullptr);
            b && b->getName() == "Side")
            side = b;
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->thicknessAxis(), ThicknessAxis::Vertical);
    EXPECT_EQ(side->getMaterialId(), melamine->getDatabaseId());
    // The vertical panel's 700 and 500 are height and depth; the width of 18 comes from the
    // melamine alone.
    EXPECT_EQ(side->getDimensions()[0], 700.0);
    EXPECT_EQ(side->getDimensions()[1], 18.0);
    EXPECT_FALSE(side->hasShapedOutline());
}

// A side 720 x 560 (28" x 22" in an imperial project) of metric and of imperial stock, in a metric and
// in an imperial project: the thickness comes in the project's units, the drawing names the unit of
// each number, and the board goes in (it used to be refused as not fitting, or to come out 0.75 mm
// thick; a 5/8" board came out 0.625 mm wide).
TEST_F(OrientationDialogTest, ASideOfAnyStockGoesIntoAProjectOfEitherUnits)
{
    boarddetails::install();
    // One row of the table: what goes into the dialog and what must come out. Height, depth and
    // thickness are in the project's units, where 0 is millimetres and 1 is inches.
    struct Case
    {
        int projectUnits;
        const char* material;
        double height, depth, thickness;
        // Whether the size fields are locked to fractions. That takes both an inch project and
        // inch stock: the last case has an inch project but 16 mm stock, and expects false.
        bool fractions;
        // Must be written in sorted order, because the texts read from the drawing are sorted
        // before the comparison. The board's numbers carry the project's unit, the sheet's numbers
        // the unit of the stock.
        QStringList texts;
    };
    // The converted thicknesses are 0.75 x 25.4 = 19.05 and 0.625 x 25.4 = 15.875 in millimetres,
    // and 16 / 25.4 = 0.62992126 in inches. Where stock and project share a unit the thickness
    // stays as it is.
    const Case cases[] = {
        {0, "White Melamine 16 mm 2800 x 2070", 720, 560, 16.0, false,
         {"Board Depth = 560 [mm]", "Board Height = 720 [mm]", "Material Length = 2800 [mm]",
          "Material Width = 2070 [mm]"}},
        {0, "White Melamine 3/4\" 49 x 97", 720, 560, 19.05, false,
         {"Board Depth = 560 [mm]", "Board Height = 720 [mm]", "Material Length = 97 [in]",
          "Material Width = 49 [in]"}},
        {0, "White Melamine 5/8\" 49 x 97", 720, 560, 15.875, false,
         {"Board Depth = 560 [mm]", "Board Height = 720 [mm]", "Material Length = 97 [in]",
          "Material Width = 49 [in]"}},
        {1, "White Melamine 3/4\" 49 x 97", 28, 22, 0.75, true,
         {"Board Depth = 22 [in]", "Board Height = 28 [in]", "Material Length = 97 [in]",
          "Material Width = 49 [in]"}},
        {1, "White Melamine 16 mm 2800 x 2070", 28, 22, 0.62992126, false,
         {"Board Depth = 22 [in]", "Board Height = 28 [in]", "Material Length = 2800 [mm]",
          "Material Width = 2070 [mm]"}},
    };
    model()->setCurrentItem(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "project units " << c.projectUnits << ", " << c.material);
        model()->getProject()->setUnits(c.projectUnits);
        const CMaterial* stock = material(c.material);
        ASSERT_NE(stock, nullptr);
        QStringList texts;
        bool locked = false;
        double shownThickness = 0.0;
        QString thicknessText;
        // The lambda runs while insertItemOfKind is executing, so capturing the loop's locals by
        // reference holds. What the dialog displays is copied out here, because it cannot be read
        // once the insertion has returned.
        answerNextDialog(true,
                         [&](QWidget* widget)
                         {
                             auto* dialog = static_cast<COrientationMaterialDialog*>(widget);
                             const MaterialTableWidget* table = dialog->materialTable();
                             const int row = table->rowOfMaterial(stock->getDatabaseId());
                             dialog->materialTable()->selectRow(row);
                             emit dialog->materialTable()->clicked(table->model()->index(row, 0));
                             dialog->panel(ThicknessAxis::Vertical).button->click();
                             dialog->panel(ThicknessAxis::Vertical).first->setExactValue(c.height);
                             dialog->panel(ThicknessAxis::Vertical).second->setExactValue(c.depth);
                             dialog->setName("Side");
                             dialog->DrawPreview();
                             for (QGraphicsItem* item : dialog->scene()->items())
                                 if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item))
                                     texts << text->text();
                             locked = dialog->panel(ThicknessAxis::Vertical).first->isFractionLocked();
                             shownThickness = dialog->panel(ThicknessAxis::Vertical).thickness->value();
                             thicknessText = dialog->panel(ThicknessAxis::Vertical).thickness->text();
                         });
        // Empties the collected messages, so that a failure below reports the message of this case
        // and not one left from an earlier case.
        shown.clear();
        ASSERT_TRUE(insertItemOfKind(ItemKind::BoardInAssembly, nullptr))
            << (shown.empty() ? "" : shown.back().text.toStdString());
        EXPECT_NEAR(shownThickness, c.thickness, 1e-6);
        EXPECT_EQ(locked, c.fractions);
        // The slash depends on the project's units alone, unlike the lock: 16 mm stock in an inch
        // project is also written as a fraction, while its value stays near 0.62992126.
        EXPECT_EQ(thicknessText.contains(QLatin1Char('/')), c.projectUnits == 1)
            << thicknessText.toStdString() << ": fractions of an inch only";
        texts.sort();
        EXPECT_EQ(texts, c.texts);
        // The new board is expected at the end of the collection. getAt also fills in the board's
        // key, which the delete command below needs.
        const int count = cabinet()->CBoardMixinCollection::getCount();
        int key = -1;
        const CBoard* side = cabinet()->CBoardMixinCollection::getAt(count - 1, &key);
        ASSERT_NE(side, nullptr);
        EXPECT_EQ(side->getName(), "Side");
        EXPECT_EQ(side->getDimensions()[0], c.height);
        EXPECT_NEAR(side->getDimensions()[1], c.thickness, 1e-6);
        EXPECT_EQ(side->getDimensions()[2], c.depth);
        std::list<std::string> problems;
        // verify is not a const method, hence the cast. It runs the board's own check within its
        // assembly, and the first problem found is printed on failure.
        EXPECT_TRUE(const_cast<CBoard*>(side)->verify(cabinet(), nullptr, ItemKind::BoardInAssembly, &problems))
            << (problems.empty() ? "" : problems.front());
        // Takes the board out again, so that each case inserts into the same cabinet and the last
        // index is again that of its own board.
        ASSERT_TRUE(controller->executeCommand(
            createDeleteObjectCommand(ItemIdentifier::makeTwoLevels(0, key, ItemKind::BoardInAssembly)),
            nullptr));
    }
}

// The chooser put the material chosen last at the top and opened scrolled to where the chosen row had
// been laid out before the window had its size: a click where the 16 mm melamine had been picked
// another material. The rows keep one order, and the selected (or the last chosen) material is shown.
TEST_F(OrientationDialogTest, TheMaterialListKeepsOneOrderAndShowsTheChosenMaterial)
{
    const auto names = [](MaterialTableWidget& table)
    {
        QStringList list;
        for (int row = 0; row < table.rowCount(); ++row)
            list << table.model()->index(row, MaterialTableWidget::ColName).data().toString();
        return list;
    };
    // A row counts as shown when the centre of its name cell lies in the viewport, so a partly cut
    // row can still pass. An unknown row gives an empty rectangle, and the row >= 0 test makes the
    // answer false.
    const auto shows = [](MaterialTableWidget& table, int row)
    {
        const QRect cell = table.visualRect(table.model()->index(row, MaterialTableWidget::ColName));
        return row >= 0 && table.viewport()->rect().contains(cell.center());
    };
    QStringList order;
    {
        // Records the order before this test has chosen any material. The block ends the dialog's
        // life, so the later dialogs build their tables afresh.
        COrientationMaterialDialog dialog(false, false);
        order = names(*dialog.materialTable());
        ASSERT_GT(order.size(), 4);
    }
    // The material of the last row is chosen and taken.
    const CMaterial* chosen = material(order.last().toStdString().c_str());
    ASSERT_NE(chosen, nullptr);
    {
        COrientationMaterialDialog dialog(false, false);
        dialog.setOrientation(kindValue(ThicknessAxis::Horizontal));
        dialog.setMaterial(chosen->getDatabaseId());
        const double size[3] = {16.0, 500.0, 400.0};
        dialog.setDimensions(size);
        dialog.show();
        // The table reaches its real size, and any scrolling put off until then happens, only once
        // the window is exposed and pending events are handled. Measured earlier, the row's
        // position could differ from what the user sees.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QCoreApplication::processEvents();
        MaterialTableWidget& table = *dialog.materialTable();
        const int row = table.rowOfMaterial(chosen->getDatabaseId());
        EXPECT_TRUE(shows(table, row)) << "the board's material is in view";
        // A click where the row is shown picks it.
        const QRect cell = table.visualRect(table.model()->index(row, MaterialTableWidget::ColName));
        // A real mouse event at the cell's position, unlike pick(), which names the row itself. It
        // fails if the row drawn at that point is not the row of the chosen material.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(dialog.getSelectedMaterial(), chosen->getDatabaseId());
        dialog.onOK();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    ASSERT_TRUE(model()->getProject()->getMaterialLastUsed(chosen->getDatabaseId()).isValid());
    // A new board: the order is the one seen before, and the material chosen last is in view.
    COrientationMaterialDialog dialog(false, false);
    dialog.setOrientation(kindValue(ThicknessAxis::Horizontal));
    // No material is set for the new board, so the row brought into view can come only from the
    // choice recorded by the OK above.
    dialog.setMaterial(-1);
    MaterialTableWidget& table = *dialog.materialTable();
    EXPECT_EQ(names(table), order);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::processEvents();
    EXPECT_TRUE(shows(table, table.rowOfMaterial(chosen->getDatabaseId())));
    // Scrolling to the last chosen material must not select it: the id stays 0, meaning none,
    // until the user picks a row.
    EXPECT_EQ(dialog.getSelectedMaterial(), 0) << "shown, not chosen";
}
