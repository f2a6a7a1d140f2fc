// The cutting-layout dialog on the controller's model: the kitchen's sheets with captions, tables,
// navigation and filters (every shown sheet through the independent validator), and the small cases:
// units, trim precision, parts that fit no sheet, missing materials, selection between table and drawing.
#include "CutFixtures.h"
#include "LayoutValidator.h"

#include "codes/SaleUnit.h"
#include "commands/IController.h"
#include "cutting/layouts/BoardGraphicsItem.h"
#include "cutting/layouts/CCuttingLayoutDialog.h"
#include "cutting/layouts/CuttingLayoutDrawingControl.h"
#include "cutting/layouts/CuttingLayoutView.h"
#include "cutting/layouts/LayoutTextItem.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CHardware.h"
#include "model/CMaterial.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "platform/UserMessages.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace cutfixtures;

namespace
{
// Finds a widget by its object name and its type together. findChild returns null when either
// differs, so renaming a widget in the dialog or changing its class makes the expectation print
// the name that was asked for. The expectation does not end the test, and callers use the pointer
// at once.
template <typename T> T* child(const QWidget& dialog, const char* name)
{
    T* widget = dialog.findChild<T*>(name);
    EXPECT_NE(nullptr, widget) << name;
    return widget;
}

// Reads the label at the moment of the call, so take it after the click whose effect is to be
// checked.
std::string caption(const QWidget& dialog)
{
    return child<QLabel>(dialog, "labelSheetNumber")->text().toStdString();
}

// rfind with position 0 can match only at the very start of the text, which makes this a prefix
// test that does not search the rest.
bool startsWith(const std::string& text, const QString& start)
{
    return text.rfind(start.toStdString(), 0) == 0;
}

// One text per row, with "-" for a cell that holds no item, so an index in the list is still the
// row number.
QStringList column(const QTableWidget& table, int c)
{
    QStringList texts;
    for (int r = 0; r < table.rowCount(); ++r)
        texts << (table.item(r, c) ? table.item(r, c)->text() : QString("-"));
    return texts;
}

// Gives each test a fresh model on the shared controller and collects the messages the code under
// test presents. The dialogs are locals of the test bodies, so they are gone before TearDown
// replaces the model they point to.
class CuttingLayoutDialogTest : public ::testing::Test
{
  protected:
    // A failed ASSERT here keeps the test body from running, so the bodies may use model without
    // checking it.
    void SetUp() override
    {
        getController()->newModel();
        model = dynamic_cast<CModel*>(getController()->getModel());
        ASSERT_NE(nullptr, model);
    }
    // Leaves an empty model behind, so that the project and materials of one test do not reach a
    // later test that uses the same controller.
    void TearDown() override { getController()->newModel(); }

    // A project of one assembly, its boards added by the test.
    CAssembly* smallProject(int units = 0, double blade = 4, double trim = 10)
    {
        // setProject replaces the model's earlier project but leaves its materials alone. A test
        // can therefore call this twice and keep cutting from the same sheets. Units are 0 for
        // metric and 1 for imperial, and blade and trim are lengths in that unit.
        auto* project = new CProject;
        project->setUnits(units);
        project->setBladeWidth(blade);
        project->setTrimWidth(trim);
        auto* assembly = new CAssembly;
        assembly->setName("Vanity");
        project->CAssemblyMixinCollection::add(assembly);
        model->setProject(project);
        return assembly;
    }

    // Belongs to the controller. The pointer holds from SetUp until the next newModel(), which
    // TearDown calls.
    CModel* model = nullptr;
    // Declared before the presenter, whose callback writes to it: members are built in this order
    // and destroyed in reverse, so the list exists for as long as the presenter does.
    std::vector<platform::MessageRequest> boxes;
    // Records the request and answers Ok at once, so a test does not wait for someone to close a
    // message box.
    platform::ScopedMessagePresenter presenter{[this](const platform::MessageRequest& request)
                                               {
                                                   boxes.push_back(request);
                                                   return platform::Ok;
                                               }};
};

// The shown sheets as a validator task: every placed part a demand of its own size, in scaled lengths.
std::vector<std::string> validateShown(const CuttingLayoutResult& result, double blade, double trim,
                                       double scale)
{
    // The validator works on integers. With scale 10000 a 4 mm blade becomes 40000, and rounding
    // to the nearest removes the small errors of floating-point sums that would otherwise look
    // like tiny overlaps or gaps.
    auto s = [scale](double v) { return std::int64_t(std::llround(v * scale)); };
    layoutcheck::Task task;
    task.blade = s(blade);
    std::vector<layoutcheck::Layout> layouts;
    for (int i = 0; i < result.sheetCount(); ++i)
    {
        const auto& size = result.sheetSizes[std::size_t(i)];
        // One sheet entry per layout, pushed in the same order, so that layout.sheet = i below
        // points to the right one. The same trim goes on all four edges.
        task.sheets.push_back({s(size.first), s(size.second), s(trim), s(trim), s(trim), s(trim)});
        layoutcheck::Layout layout;
        layout.sheet = i;
        for (const CuttingLayoutPiece& p : result.sheets[std::size_t(i)])
        {
            // The id is the number of demands so far, which is the index the demand pushed below
            // will get; offcuts carry -1. The far edges are rounded from the sum x + length, not
            // from two rounded values, so two pieces that share an edge get the same integer for
            // it.
            const layoutcheck::Rect r{p.isWaste ? -1 : int(task.parts.size()), s(p.x), s(p.y),
                                      s(p.x + p.length), s(p.y + p.width)};
            if (p.isWaste)
                layout.waste.push_back(r);
            else
            {
                // The demand is taken from the placed rectangle itself, so its size matches by
                // construction. What this checks is the placement; a part missing from the result
                // or placed with a wrong size has to be caught elsewhere, as by unplacedPieces()
                // in the kitchen test.
                task.parts.push_back({r.x2 - r.x1, r.y2 - r.y1, false});
                layout.parts.push_back(r);
            }
        }
        layouts.push_back(layout);
    }
    return layoutcheck::validate(task, layouts, {});
}
} // namespace

TEST_F(CuttingLayoutDialogTest, KitchenSheetsNavigationAndFilters)
{
    // The kitchen must be in the model before the dialog is made, because the constructor already
    // cuts: the result is read right after it.
    loadKitchenInto(*model);
    CCuttingLayoutDialog dialog(model, nullptr, true);
    // A copy of the full run, kept as the reference for the filters that are clicked further down.
    const CuttingLayoutResult result = dialog.getResult();
    ASSERT_GT(result.sheetCount(), 10);
    EXPECT_TRUE(dialog.getRun().unplacedPieces().empty());
    // An empty list means no complaint. The streamed front() is evaluated only when the
    // expectation fails, and then the list has a first entry.
    EXPECT_TRUE(validateShown(result, 4, 10, 10000).empty()) << validateShown(result, 4, 10, 10000).front();
    // The widths the run used are the project's, and go back to it.
    EXPECT_DOUBLE_EQ(4, child<QDoubleSpinBox>(dialog, "doubleSpinBoxBladeWidth")->value());
    EXPECT_DOUBLE_EQ(10, child<QDoubleSpinBox>(dialog, "doubleSpinBoxTrimWidth")->value());

    // Counts the sheets of both sheet-goods materials, so MDF as well as birch. The same count is
    // taken again after the filters have been used.
    const int birch = CCuttingLayoutDialog::countSheetsOfType(*model, result, SheetGoods);
    // The caption writes thickness, length, width, while makeMaterial takes thickness, width,
    // length: 18, 1220, 2440 is shown as 18mmx2440mmx1220mm.
    EXPECT_EQ(QString("Sheet 1 of %1 - Birch 18mmx2440mmx1220mm").arg(result.sheetCount()).toStdString(),
              caption(dialog));
    auto* table = child<QTableWidget>(dialog, "tableWidgetPieces");
    ASSERT_EQ(5, table->columnCount());
    EXPECT_EQ("Assembly Name", table->horizontalHeaderItem(4)->text());
    EXPECT_EQ(50, table->columnWidth(0));
    int placed = 0;
    for (const CuttingLayoutPiece& p : result.sheets[0])
        placed += p.isWaste ? 0 : 1;
    ASSERT_EQ(placed, table->rowCount()) << "offcuts get no row";
    // Rows are numbered from 1 in the first column, so the last row shows the number of placed
    // parts.
    EXPECT_EQ("1", table->item(0, 0)->text());
    EXPECT_EQ(QString::number(placed), table->item(placed - 1, 0)->text());
    EXPECT_EQ(int(result.sheets[0].size()), dialog.getDrawingControl()->pieceCount()) << "offcuts are drawn";
    // Birch parts only, each row named after its board and carcass, with its nominal size.
    for (int r = 0; r < table->rowCount(); ++r)
    {
        EXPECT_TRUE(table->item(r, 4)->text().startsWith("Carcass ")) << r;
        const QString name = table->item(r, 1)->text();
        if (name.endsWith("side"))
        {
            EXPECT_EQ("720mmx560mm", table->item(r, 3)->text().toStdString());
        }
        EXPECT_FALSE(name.startsWith("Back")) << "MDF parts are on MDF sheets";
    }

    auto* prev = child<QPushButton>(dialog, "pushButtonPrev");
    auto* next = child<QPushButton>(dialog, "pushButtonNext");
    EXPECT_FALSE(prev->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    // One click fewer than there are sheets leads from sheet 1 to the last one, where Next must
    // switch itself off.
    for (int i = 1; i < result.sheetCount(); ++i)
        next->click();
    EXPECT_FALSE(next->isEnabled()) << "on the last sheet";
    EXPECT_TRUE(prev->isEnabled());
    // arg() replaces both %1 markers with the same number, as in "Sheet 12 of 12". Pine is the
    // material added last, and its sheets come last.
    EXPECT_TRUE(startsWith(caption(dialog), QString("Sheet %1 of %1 - Pine").arg(result.sheetCount())));

    // Show Dimension keeps the sheet; a material type returns to sheet 1 and keeps the totals consistent.
    prev->click();
    child<QCheckBox>(dialog, "checkBoxShowDimLumber")->click();
    EXPECT_TRUE(startsWith(caption(dialog), QString("Sheet %1 of").arg(result.sheetCount() - 1)));
    EXPECT_TRUE(dialog.getDrawingControl()->showDimensions());

    auto* all = child<QDoubleSpinBox>(dialog, "doubleSpinBoxUtilizedAll");
    auto* wasteAll = child<QDoubleSpinBox>(dialog, "doubleSpinBoxWasteAll");
    // A type button, the material type it stands for, and the material whose sheet must come first
    // under it. For sheet goods that is birch, since its sheets come before those of MDF.
    struct Filter
    {
        const char* button;
        int type;
        const char* first;
    };
    for (const Filter& f : {Filter{"radioButtonSheetGoods", SheetGoods, "Birch"},
                            Filter{"radioButtonDimLumber", DimensionedLumber, "Pine"},
                            Filter{"radioButtonMiscellaneousType", Miscellaneous, "Oak veneer"}})
    {
        child<QRadioButton>(dialog, f.button)->click();
        CuttingLayoutResult kept;
        // The expected selection is worked out from the copied full result, so the dialog's
        // numbers are compared with a separate filtering and not with what the dialog itself
        // holds.
        CuttingLayoutResult::filterByMaterial(*model, result, kept, f.type, CuttingLayoutResult::kAnyGroup);
        ASSERT_GT(kept.sheetCount(), 0) << f.button;
        EXPECT_TRUE(
            startsWith(caption(dialog), QString("Sheet 1 of %1 - %2").arg(kept.sheetCount()).arg(f.first)))
            << caption(dialog);
        // The overall share is the used area of the kept sheets over their total area, not an
        // average of the shares per sheet. The tolerance leaves room for the rounding of the spin
        // box.
        EXPECT_NEAR(kept.totalUsedArea / kept.totalSheetArea, all->value(), 0.005) << f.button;
        EXPECT_NEAR(1.0, all->value() + wasteAll->value(), 1e-9);
    }
    EXPECT_EQ(birch, CCuttingLayoutDialog::countSheetsOfType(*model, result, SheetGoods));
    // No kitchen material has the type Boards, so this button leads to the empty state although
    // other types do have sheets.
    child<QRadioButton>(dialog, "radioButtonBoards")->click();
    EXPECT_EQ("No sheets to display", caption(dialog));
    EXPECT_FALSE(next->isEnabled());
    EXPECT_FALSE(child<QPushButton>(dialog, "pushButtonReCut")->isEnabled())
        << "no sheet of that type was cut";

    // A picture of the first sheet with dimensions, to look at.
    child<QRadioButton>(dialog, "radioButtonAll")->click();
    dialog.resize(900, 700);
    dialog.show();
    // Runs the event loop for a while, so that the resized dialog is laid out and painted before
    // it is grabbed.
    QTest::qWait(50);
    // Saving a pixmap does not create folders, so the folder has to be there first. Whether the
    // pictures could be written is not checked.
    QDir().mkpath(QDir::tempPath() + "/cutlayouts");
    dialog.grab().save(QDir::tempPath() + "/cutlayouts/kitchen-dialog.png");
    dialog.getDrawingControl()->renderToPixmap().save(QDir::tempPath() + "/cutlayouts/kitchen-sheet.png");
    // Checked after show(), because parts that fit no sheet are reported only once the dialog is
    // visible.
    EXPECT_TRUE(boxes.empty()) << "nothing to report";
}

// The parts are the project's lengths and are written in its unit; the sheet in the caption is written
// in its material's own (the parts of a metric project cut from an inch sheet used to carry the inch
// mark).
TEST_F(CuttingLayoutDialogTest, ImperialProjectKeepsA16thTrimPartsInTheProjectsUnitSheetInItsOwn)
{
    CAssembly* assembly = smallProject(1, 0.125, 0.0625);
    CMaterial* birch = makeMaterial(10, "Birch", SheetGoods, GrainLength, 0.75, 48, 96, true);
    model->getMaterials().add(birch, -1);
    assembly->CBoardMixinCollection::add(makeBoard("Top", 10, 24.5, 16.25, 0.75));
    CCuttingLayoutDialog dialog(model, nullptr, true);

    // 1/16" needs four decimals. A box with two would turn 0.0625 into 0.06, and the project's
    // trim, checked next, would change with it if that value were written back.
    EXPECT_DOUBLE_EQ(0.0625, child<QDoubleSpinBox>(dialog, "doubleSpinBoxTrimWidth")->value());
    EXPECT_DOUBLE_EQ(0.0625, model->getProject()->getTrimWidth());
    EXPECT_EQ("Sheet 1 of 1 - Birch 0.75\"x96\"x48\"", caption(dialog));
    auto* table = child<QTableWidget>(dialog, "tableWidgetPieces");
    ASSERT_EQ(1, table->rowCount());
    // Imperial parts are written in fractions, so 24.5 becomes 24 1/2, while the sheet in the
    // caption keeps its decimal 0.75.
    EXPECT_EQ("24 1/2\" x 16 1/4\"", table->item(0, 2)->text().toStdString());
    EXPECT_EQ("Top", table->item(0, 1)->text().toStdString());
    EXPECT_EQ("Vanity", table->item(0, 4)->text().toStdString());
    EXPECT_EQ(Qt::AlignCenter, Qt::Alignment(table->item(0, 0)->textAlignment()));
    EXPECT_FALSE(table->item(0, 0)->flags() & Qt::ItemIsEditable);

    // A metric project writes plain numbers in millimetres, also when the sheet is measured in inches.
    smallProject(0)->CBoardMixinCollection::add(makeBoard("Top", 10, 600.5, 400.25, 19.05));
    child<QPushButton>(dialog, "pushButtonReCut")->click();
    ASSERT_EQ(1, table->rowCount());
    EXPECT_EQ("600.5mmx400.25mm", table->item(0, 2)->text().toStdString());
    EXPECT_EQ("Sheet 1 of 1 - Birch 0.75\"x96\"x48\"", caption(dialog));
}

TEST_F(CuttingLayoutDialogTest, PartsThatFitNoSheetAreReportedWhenTheDialogShows)
{
    CAssembly* assembly = smallProject();
    model->getMaterials().add(makeMaterial(10, "Birch", SheetGoods, GrainLength, 18, 1220, 2440), -1);
    // 3000 is longer than the 2440 sheet even before trimming, so turning the worktop does not
    // help either. The shelf fits easily and has to be placed regardless.
    assembly->CBoardMixinCollection::add(makeBoard("Worktop", 10, 3000, 600, 18));
    assembly->CBoardMixinCollection::add(makeBoard("Shelf", 10, 600, 400, 18));
    CCuttingLayoutDialog dialog(model, nullptr, true);
    EXPECT_EQ(1, dialog.getResult().sheetCount()) << "the rest is placed";
    // The constructor has already cut and found the worktop too long, but the message is held back
    // until the dialog is shown.
    EXPECT_TRUE(boxes.empty()) << "nothing shown while the dialog is hidden";

    dialog.show();
    QTest::qWait(20);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(platform::MessageKind::Warning, boxes[0].kind);
    EXPECT_TRUE(boxes[0].text.contains("Worktop (Vanity): 3000mmx600mm on Birch"))
        << boxes[0].text.toStdString();

    // Re-Cut while shown reports at once.
    child<QPushButton>(dialog, "pushButtonReCut")->click();
    // No wait before this line: with the dialog visible the second message must have been
    // presented by the time click() returns.
    EXPECT_EQ(2u, boxes.size());
}

TEST_F(CuttingLayoutDialogTest, AHugeMaterialIsRefusedWithAMessage)
{
    CAssembly* assembly = smallProject();
    // A sheet 5e8 mm long, which is 500 km. The strip itself is small, so the size of the material
    // alone is what makes the run refuse it, and the message must name the material.
    model->getMaterials().add(makeMaterial(10, "Runway", SheetGoods, GrainLength, 18, 1220, 5e8), -1);
    assembly->CBoardMixinCollection::add(makeBoard("Strip", 10, 600, 400, 18));
    CCuttingLayoutDialog dialog(model, nullptr, true);
    dialog.show();
    QTest::qWait(20);
    EXPECT_EQ(0, dialog.getResult().sheetCount());
    EXPECT_EQ("No sheets to display", caption(dialog));
    ASSERT_EQ(1u, boxes.size());
    EXPECT_TRUE(boxes[0].text.contains("Runway")) << boxes[0].text.toStdString();
}

TEST_F(CuttingLayoutDialogTest, MissingMaterialsAndAnEmptyTypeShowNoSheets)
{
    CAssembly* assembly = smallProject();
    // No material with id 77 is added to the model, so this board has no sheet to be cut from and
    // the run ends without a layout.
    assembly->CBoardMixinCollection::add(makeBoard("Orphan", 77, 600, 400, 18));
    {
        CCuttingLayoutDialog dialog(model, nullptr, true);
        EXPECT_EQ("No sheets to display", caption(dialog));
        // With nothing cut at all, the type buttons are off too. Further down, where one type has
        // sheets, the group stays on even while an empty type is chosen, or there would be no way
        // back to the pine sheet.
        EXPECT_FALSE(child<QGroupBox>(dialog, "groupBoxMaterialType")->isEnabled());
        EXPECT_FALSE(child<QPushButton>(dialog, "pushButtonNext")->isEnabled());
        EXPECT_FALSE(child<QTableWidget>(dialog, "tableWidgetPieces")->isEnabled());
        // Without sheets the total area is 0. The share must then read 0 and not the outcome of 0
        // / 0.
        EXPECT_DOUBLE_EQ(0.0, child<QDoubleSpinBox>(dialog, "doubleSpinBoxUtilizedAll")->value());
    }

    model->getMaterials().add(makeMaterial(13, "Pine", DimensionedLumber, GrainLength, 20, 200, 3000), -1);
    assembly->CBoardMixinCollection::add(makeBoard("Rail", 13, 600, 100, 20));
    // A second dialog, since the first one cut before the pine was added. The orphan board is
    // still in the project and must not keep the rail from being placed.
    CCuttingLayoutDialog dialog(model, nullptr, true);
    EXPECT_TRUE(child<QGroupBox>(dialog, "groupBoxMaterialType")->isEnabled());
    child<QRadioButton>(dialog, "radioButtonSheetGoods")->click();
    EXPECT_EQ("No sheets to display", caption(dialog));
    EXPECT_FALSE(child<QGroupBox>(dialog, "groupBoxGenInfo")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(dialog, "pushButtonReCut")->isEnabled());
    child<QRadioButton>(dialog, "radioButtonDimLumber")->click();
    EXPECT_TRUE(startsWith(caption(dialog), QString("Sheet 1 of 1 - Pine")));
    EXPECT_TRUE(child<QPushButton>(dialog, "pushButtonReCut")->isEnabled());
}

TEST_F(CuttingLayoutDialogTest, TableAndDrawingSelectTheSamePiece)
{
    CAssembly* assembly = smallProject();
    model->getMaterials().add(makeMaterial(10, "Birch", SheetGoods, GrainLength, 18, 1220, 2440), -1);
    // Builds a board two levels down: the plate belongs to a hinge, and the hinge to a door of the
    // assembly. A door holds both hardware and boards, so the qualified add calls say which
    // collection is meant.
    auto* door = new CDoor;
    door->setName("Left door");
    auto* hinge = new CHardware;
    hinge->setName("Hinge");
    hinge->CBoardMixinCollection::add(makeBoard("Plate", 10, 300, 200, 18));
    door->CHardwareMixinCollection::add(hinge);
    door->CBoardMixinCollection::add(makeBoard("Panel", 10, 700, 400, 18));
    assembly->CDoorMixinCollection::add(door);
    assembly->CBoardMixinCollection::add(makeBoard("Side", 10, 720, 560, 18));
    CCuttingLayoutDialog dialog(model, nullptr, true);
    auto* table = child<QTableWidget>(dialog, "tableWidgetPieces");
    CuttingLayoutDrawingControl* drawing = dialog.getDrawingControl();
    ASSERT_EQ(3, table->rowCount());
    // The part name is put together from the owners below the assembly, as in "Left door Hinge
    // Plate". The row is searched for, not assumed, because the order of the parts depends on the
    // layout.
    EXPECT_TRUE(column(*table, 1).contains("Left door Hinge Plate"));
    EXPECT_TRUE(column(*table, 1).contains("Left door Panel"));

    // From table to drawing first, then the other way round. Both directions use the same index:
    // row 2 is piece 2.
    table->selectRow(2);
    EXPECT_EQ(2, drawing->selected());
    EXPECT_TRUE(drawing->pieceItem(2)->isSelected());

    drawing->pieceItem(0)->setSelected(true);
    EXPECT_EQ(0, drawing->selected());
    // Exactly one row: picking piece 0 has to replace the selection of row 2, not add to it.
    ASSERT_EQ(1, table->selectionModel()->selectedRows().size());
    EXPECT_EQ(0, table->selectionModel()->selectedRows().front().row());

    drawing->SelectPiece(-1);
    drawing->pieceItem(0)->setSelected(false);
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty());
}

TEST_F(CuttingLayoutDialogTest, TheSheetFillsTheViewAtEverySizeAndNoTwoTextsOverlap)
{
    loadKitchenInto(*model);
    CCuttingLayoutDialog dialog(model, nullptr, true);
    // Dimensions are switched on so that the drawing carries its labels and its dimension texts
    // together, the crowded case for overlaps.
    child<QCheckBox>(dialog, "checkBoxShowDimLumber")->click();
    CuttingLayoutDrawingControl* drawing = dialog.getDrawingControl();
    CuttingLayoutView* view = drawing->view();
    QGraphicsRectItem* sheet = nullptr;
    // The sheet is recognised by its z value, -1000, which the drawing gives to this rectangle.
    for (QGraphicsItem* item : drawing->scene()->items())
        if (item->zValue() == -1000)
            sheet = dynamic_cast<QGraphicsRectItem*>(item);
    ASSERT_NE(nullptr, sheet);
    // Kept by value: resizing and zooming may change only the view's transform, so the rectangle
    // in the scene must still equal this one afterwards.
    const QRectF laidOut = sheet->rect();

    std::vector<double> drawnWidths;
    for (const QSize size : {QSize(800, 640), QSize(1500, 950)})
    {
        dialog.resize(size);
        dialog.show();
        QTest::qWait(50);
        EXPECT_EQ(laidOut, sheet->rect()) << "the scene keeps its layout";
        // The whole scene is in view and fills it one way.
        const QRect port = view->viewport()->rect();
        const QRectF scene = view->mapFromScene(drawing->scene()->sceneRect()).boundingRect();
        // mapFromScene rounds to whole pixels, hence the pixel of slack on each side. The next
        // check lets up to 6 pixels stay free in the direction that limits the size.
        EXPECT_TRUE(QRectF(port).adjusted(-1, -1, 1, 1).contains(scene)) << size.width();
        EXPECT_TRUE(scene.width() >= port.width() - 6 || scene.height() >= port.height() - 6) << size.width();
        drawnWidths.push_back(view->mapFromScene(laidOut).boundingRect().width());

        // Texts, in the view and in the printed picture (drawn at one pixel per scene unit): drawn boxes
        // apart, each label inside its part, every part's tool tip with its label.
        for (const double scale : {view->zoom(), 1.0})
        {
            // Holds the text rectangles of this scale and hides the fixture's message list of the
            // same name inside the loop.
            std::vector<QRectF> boxes;
            int labelsLeftOut = 0;
            for (int i = 0; i < drawing->pieceCount(); ++i)
            {
                BoardGraphicsItem* piece = drawing->pieceItem(i);
                for (QGraphicsItem* childItem : piece->childItems())
                    if (auto* text = dynamic_cast<LayoutTextItem*>(childItem))
                    {
                        const QRectF box = text->drawnSceneRect(scale);
                        // Dimension texts use an 8 point font, and this is how they are told from
                        // the part labels. Only labels must stay inside their part; both kinds
                        // take part in the overlap check.
                        if (text->font().pointSize() != 8)
                        {
                            EXPECT_EQ(text->text(), piece->toolTip());
                            // A null box means that the label is not drawn at this scale because
                            // it would not fit. The tool tip still carries its text.
                            EXPECT_TRUE(box.isNull() || piece->rect().adjusted(-1, -1, 1, 1).contains(box)) << i;
                            labelsLeftOut += box.isNull() ? 1 : 0;
                        }
                        if (!box.isNull())
                            boxes.push_back(box);
                    }
            }
            // Guards the overlap check below, which would also pass if hardly any label were
            // drawn.
            EXPECT_LT(labelsLeftOut, drawing->pieceCount() / 2) << scale;
            for (std::size_t a = 0; a < boxes.size(); ++a)
                for (std::size_t b = a + 1; b < boxes.size(); ++b)
                {
                    // Compares the area in common, so texts that merely touch are accepted. Boxes
                    // that lie apart give an empty rectangle with area 0.
                    const QRectF common = boxes[a].intersected(boxes[b]);
                    EXPECT_TRUE(common.width() * common.height() < 1e-6)
                        << scale << ": texts " << a << " and " << b << " overlap";
                }
        }
        QDir().mkpath(QDir::tempPath() + "/cutlayouts");
        dialog.grab().save(QDir::tempPath() + QString("/cutlayouts/kitchen-dialog-%1.png").arg(size.width()));
    }
    // The dialog grows by 1.87 in width and 1.48 in height. Asking for 1.3 leaves room for the
    // parts of the dialog that do not scale with it.
    EXPECT_GT(drawnWidths[1], drawnWidths[0] * 1.3) << "the sheet grows with the dialog";
    drawing->renderToPixmap().save(QDir::tempPath() + "/cutlayouts/kitchen-sheet-printed.png");

    // The wheel zooms in about the mouse, never out past the fitted size; a drag on the sheet pans.
    const double fitted = view->zoom();
    const QPoint centre = view->viewport()->rect().center();
    // The number goes into the event's angle delta, which Qt counts in eighths of a degree, so 120
    // is one notch of a usual wheel. wheel(720) is six notches in, and the factor of 2.5 expected
    // below means about 1.17 or more per notch.
    auto wheel = [&](int degrees)
    {
        QWheelEvent event(centre, view->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, degrees),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &event);
    };
    wheel(720);
    EXPECT_GT(view->zoom(), fitted * 2.5);
    EXPECT_EQ(laidOut, sheet->rect());
    const QPoint scrolled(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    // A point of the view where no part takes the press.
    QPoint onSheet(-1, -1);
    // Looks on a 10 pixel grid for a point with nothing selectable under it, since a press on a
    // part would pick the part instead of panning. Both loops stop at the first hit. Starting at x
    // = 150 keeps the end of the drag, 120 pixels to the left, inside the view.
    for (int y = 10; y < view->viewport()->height() && onSheet.x() < 0; y += 10)
        for (int x = 150; x < view->viewport()->width() && onSheet.x() < 0; x += 10)
        {
            bool free = true;
            for (QGraphicsItem* item : view->items(QPoint(x, y)))
                free = free && !(item->flags() & QGraphicsItem::ItemIsSelectable);
            if (free)
                onSheet = QPoint(x, y);
        }
    ASSERT_GE(onSheet.x(), 0);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, onSheet);
    QTest::mouseMove(view->viewport(), onSheet + QPoint(-120, 60));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, onSheet + QPoint(-120, 60));
    // The sheet follows the mouse, so the scroll bars move the opposite way: 120 left and 60 down
    // adds 120 to the horizontal value and takes 60 from the vertical one.
    EXPECT_EQ(scrolled + QPoint(120, -60),
              QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()))
        << "dragging pans";
    // Twelve notches out after six in, far more than needed to get back, so the zoom must stop at
    // the fitted size.
    wheel(-360 * 4);
    EXPECT_DOUBLE_EQ(fitted, view->zoom());

    // The next sheet is fitted afresh.
    wheel(240);
    child<QPushButton>(dialog, "pushButtonNext")->click();
    EXPECT_NEAR(view->fittedZoom(), view->zoom(), 1e-9);
}

TEST_F(CuttingLayoutDialogTest, BladeWidthInTheProjectsUnitsCostsPercentagesAndWholeSizeCells)
{
    // A metric project starts with a 4 mm kerf, an imperial one with 1/8".
    for (const int units : {0, 1})
    {
        // The blade width is left unset here, so the box shows the value a new project gets from
        // its units.
        auto* project = new CProject;
        project->setUnits(units);
        model->setProject(project);
        CCuttingLayoutDialog dialog(model, nullptr, true);
        EXPECT_NEAR(units == 0 ? 4.0 : 0.125, child<QDoubleSpinBox>(dialog, "doubleSpinBoxBladeWidth")->value(),
                    1e-9);
    }

    CAssembly* assembly = smallProject();
    CMaterial* birch = makeMaterial(10, "Birch", SheetGoods, GrainLength, 18, 1220, 2440);
    birch->setCostPerUnits(64);
    CMaterial* mdf = makeMaterial(11, "MDF", SheetGoods, GrainNone, 8, 1220, 2440);
    mdf->setCostPerUnits(27.5);
    model->getMaterials().add(birch, -1);
    model->getMaterials().add(mdf, -1);
    assembly->CBoardMixinCollection::add(makeBoard("Left side of the tall larder unit", 10, 2100.25, 600.5, 18));
    assembly->CBoardMixinCollection::add(makeBoard("Back", 11, 2000, 1100, 8));
    CCuttingLayoutDialog dialog(model, nullptr, true);
    dialog.show();
    QTest::qWait(20);
    ASSERT_EQ(2, dialog.getResult().sheetCount());

    auto* cost = child<QSpinBox>(dialog, "spinBoxCost");
    auto* costAll = child<QSpinBox>(dialog, "spinBoxCostAll");
    EXPECT_EQ("64.00 US$", cost->text().toStdString()) << "money with two decimals and its currency";
    // A QSpinBox holds whole numbers, so the cents must come from the text alone, as 27.50 shows
    // on the next sheet.
    EXPECT_EQ(64, cost->value());
    EXPECT_EQ("Mixed", costAll->text().toStdString()) << "two materials of different costs";
    child<QPushButton>(dialog, "pushButtonNext")->click();
    EXPECT_EQ("27.50 US$", cost->text().toStdString());

    // Shares show as percentages; the values stay shares of 1.
    auto* used = child<QDoubleSpinBox>(dialog, "doubleSpinBoxUtilized");
    // 2,200,000 / 2,976,800 is about 0.739, shown as "73.9 %". The whole sheet is the base; the
    // trimmed edges are not taken off.
    const double share = 2000.0 * 1100.0 / (2440.0 * 1220.0);
    EXPECT_NEAR(share, used->value(), 1e-4);
    EXPECT_EQ(QString::number(share * 100, 'f', 1) + " %", used->text());

    // A material with the same cost on every shown sheet gives the overall box that cost.
    mdf->setCostPerUnits(64);
    child<QPushButton>(dialog, "pushButtonReCut")->click();
    EXPECT_EQ("64.00 US$", costAll->text().toStdString());
    // The same number in another currency is not the same cost.
    mdf->setCurrencyUnits(kindValue(Currency::Euro));
    child<QPushButton>(dialog, "pushButtonReCut")->click();
    EXPECT_EQ("Mixed", costAll->text().toStdString()) << "64 US$ and 64 euros";
    child<QPushButton>(dialog, "pushButtonNext")->click();
    EXPECT_EQ(QString::fromUtf8("64.00 €"), cost->text());

    // The size cells are as wide as their texts.
    auto* table = child<QTableWidget>(dialog, "tableWidgetPieces");
    child<QPushButton>(dialog, "pushButtonPrev")->click();
    for (int column : {2, 3})
    {
        // The first birch row holds the long size 2100.25 x 600.5, which would be cut short in a
        // column of fixed narrow width.
        const QTableWidgetItem* cell = table->item(0, column);
        ASSERT_NE(nullptr, cell);
        EXPECT_GE(table->columnWidth(column), table->fontMetrics().horizontalAdvance(cell->text()))
            << cell->text().toStdString();
    }
}

// A landscape sheet first, then a portrait one (a sheet without grain is laid out across): every sheet is drawn whole
// in the view, at the dialog's size and maximised, as the printed layouts draw it.
TEST_F(CuttingLayoutDialogTest, APortraitSheetAfterALandscapeOneIsShownWhole)
{
    CAssembly* assembly = smallProject(1, 0.125, 0.5);
    model->getMaterials().add(makeMaterial(10, "Birch", SheetGoods, GrainLength, 0.75, 48, 96, true), -1);
    // Same size as the birch sheet and different only in grain, so the grain alone decides that
    // this one is drawn upright.
    model->getMaterials().add(makeMaterial(11, "MDF 48 x 96", SheetGoods, GrainNone, 0.75, 48, 96, true), -1);
    assembly->CBoardMixinCollection::add(makeBoard("Side", 10, 30, 23, 0.75));
    assembly->CBoardMixinCollection::add(makeBoard("Back", 11, 40, 30, 0.75));
    CCuttingLayoutDialog dialog(model, nullptr, true);
    ASSERT_EQ(2, dialog.getResult().sheetCount());
    CuttingLayoutDrawingControl* drawing = dialog.getDrawingControl();
    CuttingLayoutView* view = drawing->view();
    // Looks the item up afresh on each call, because changing sheets redraws the scene and an
    // earlier pointer must not be kept.
    auto sheetItem = [&]() -> QGraphicsRectItem*
    {
        for (QGraphicsItem* item : drawing->scene()->items())
            if (item->zValue() == -1000)
                return dynamic_cast<QGraphicsRectItem*>(item);
        return nullptr;
    };
    QDir().mkpath(QDir::tempPath() + "/cutlayouts");
    for (const QSize size : {QSize(900, 700), QSize(1600, 1000)})
    {
        dialog.resize(size);
        dialog.show();
        // The second size starts with sheet 2 still shown, so go back to sheet 1. In the first
        // round this has no effect.
        child<QPushButton>(dialog, "pushButtonPrev")->click();
        for (int sheet = 0; sheet < 2; ++sheet)
        {
            if (sheet == 1)
                child<QPushButton>(dialog, "pushButtonNext")->click();
            QTest::qWait(30);
            QGraphicsRectItem* drawn = sheetItem();
            ASSERT_NE(nullptr, drawn);
            EXPECT_EQ(sheet == 0, drawn->rect().width() > drawn->rect().height()) << "landscape, then portrait";
            const QRectF port = QRectF(view->viewport()->rect()).adjusted(-1, -1, 1, 1);
            const QRectF shown = view->mapFromScene(drawn->rect()).boundingRect();
            EXPECT_TRUE(port.contains(shown)) << size.width() << " sheet " << sheet << ": " << shown.top() << " to "
                                              << shown.bottom() << " of " << port.bottom();
            // The sheet's plain fill shows just above its bottom edge, in the grabbed view.
            const QImage picture = view->viewport()->grab().toImage();
            // Geometry alone does not prove that the sheet was painted down to its edge, so a
            // pixel 12 above the bottom is read from the picture. It lies below the 40 x 30 part,
            // where the fill of a material without texture shows. The check that follows keeps the
            // point inside the image before its colour is read.
            const QPoint nearBottom(int(shown.center().x()), int(shown.bottom()) - 12);
            ASSERT_TRUE(picture.rect().contains(nearBottom)) << size.width() << " sheet " << sheet;
            EXPECT_EQ(QColor(238, 226, 200), picture.pixelColor(nearBottom)) << size.width() << " sheet " << sheet;
            dialog.grab().save(QDir::tempPath() +
                               QString("/cutlayouts/portrait-%1-sheet%2.png").arg(size.width()).arg(sheet + 1));
        }
    }
}
