// The surfacing dialog: the surface materials of the default database, the preselection of material
// and orientation, the picture, and the two callers that apply the choice.
#include "BoardDetailsFixture.h"

#include "dialogs/boarddetails/CBoardDetailDialogs.h"
#include "dialogs/boarddetails/CSelectMaterialWidget.h"
#include "dialogs/boarddetails/CSelectSurfacingDialog.h"
#include "dialogs/materials/MaterialTableWidget.h"
#include "forms/BoardDetailDialogs.h"
#include "forms/BoardDetailsForm.h"
#include "model/CBoard.h"
#include "model/CMaterial.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

// Gives the surfacing tests a board to work on through the base fixture, and undoes the one thing
// a test here changes outside it: the installed set of dialogs.
class SurfacingDialogTest : public BoardDetailsFixture
{
  protected:
    void TearDown() override
    {
        // The installed dialogs are reached through free functions, so they outlive the test
        // object. Clearing them before the base tears down keeps a later test from opening dialogs
        // that this one installed.
        boarddetaildialogs::install(nullptr);
        BoardDetailsFixture::TearDown();
    }
    CSurface* firstSurface() const { return board->CSurfaceMixinCollection::getById(0); }
};

TEST_F(SurfacingDialogTest, ListsTheSurfaceMaterialsAndPreselects)
{
    // One material from each side of the filter: the veneer is a surface material and must be
    // listed, the melamine is a board material and must not be.
    CMaterial* oak = material("Oak Veneer Sheet 0.6 mm 2500 x 1250");
    CMaterial* melamine = material("White Melamine 18 mm 2440 x 1220");
    ASSERT_TRUE(oak && melamine);
    CSelectSurfacingDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Surface");
    EXPECT_EQ(dialog.helpPage(), "surface.html");
    QTableWidget* table = dialog.materialWidget()->tableWidget();
    EXPECT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Notes");
    EXPECT_EQ(table->rowCount(), 7);

    // Asking for an id that has no row leaves nothing selected, which reads back as id 0 and a
    // null picture.
    dialog.selectMaterial(melamine->getDatabaseId());
    EXPECT_EQ(dialog.getSelectedMaterialId(), 0) << "a board material is not listed";
    EXPECT_EQ(dialog.materialWidget()->labelPreview()->pixmap().isNull(), true);
    dialog.selectMaterial(oak->getDatabaseId());
    EXPECT_EQ(dialog.getSelectedMaterialId(), oak->getDatabaseId());
    EXPECT_FALSE(dialog.materialWidget()->labelPreview()->pixmap().isNull()) << "the oak's texture";

    // Length is the start value and also what 0 stands for; 1 stands for width.
    EXPECT_EQ(dialog.getSurfaceOrientation(), CSelectSurfacingDialog::OrientationLength);
    dialog.setSurfaceOrientation(0);
    EXPECT_EQ(dialog.getSurfaceOrientation(), CSelectSurfacingDialog::OrientationLength);
    dialog.setSurfaceOrientation(1);
    EXPECT_TRUE(dialog.widthButton()->isChecked());
    dialog.show();
    shoot(dialog, "surfacing-dialog");

    // The same widget with another group and other columns. Thickness is the second flag given and
    // lands in column 1, which the lambda reads.
    CSelectMaterialWidget sizes;
    sizes.fillTable(eMaterialGroup::Board, CSelectMaterialWidget::ColumnName | CSelectMaterialWidget::ColumnThickness);
    const auto thicknessOf = [&](const QString& name)
    {
        for (int row = 0; row < sizes.tableWidget()->rowCount(); ++row)
            if (sizes.tableWidget()->item(row, 0)->text() == name)
                return sizes.tableWidget()->item(row, 1)->text();
        return QString();
    };
    // The thickness is shown in the material's own unit and as a decimal, so 3/4" reads 0.75.
    EXPECT_EQ(thicknessOf("White Melamine 18 mm 2440 x 1220"), "18");
    EXPECT_EQ(thicknessOf("White Melamine 3/4\" 49 x 97"), "0.75");
    // The rows come in the order of the board's material table: type, then name, both descending.
    for (int row = 1; row < sizes.tableWidget()->rowCount(); ++row)
    {
        const CMaterial* before = material(sizes.tableWidget()->item(row - 1, 0)->text().toStdString().c_str());
        const CMaterial* after = material(sizes.tableWidget()->item(row, 0)->text().toStdString().c_str());
        ASSERT_TRUE(before && after);
        // Asking that the later row does not list before the earlier one also lets two equal rows
        // pass.
        EXPECT_FALSE(MaterialTableWidget::listsBefore(*after, *before)) << row;
    }
}

// The board details panel's Surfacing goes through the installed dialogs and applies material and
// orientation as one command.
TEST_F(SurfacingDialogTest, ThePanelAppliesTheChoiceThroughTheInstalledDialog)
{
    boarddetails::install();
    ASSERT_NE(boarddetaildialogs::installed(), nullptr);
    CMaterial* oak = material("Oak Veneer Sheet 0.6 mm 2500 x 1250");
    // Surface 0 is made current because firstSurface() reads the result from that same id.
    board->CSurfaceMixinCollection::setCurrentId(0);
    BoardDetailsForm form(ItemKind::BoardInAssembly);
    // The answer has to be registered before the click, which opens the dialog and applies its
    // result before it returns.
    answerNextDialog(true,
                     [oak](QWidget* dialog)
                     {
                         auto* surfacing = static_cast<CSelectSurfacingDialog*>(dialog);
                         surfacing->selectMaterial(oak->getDatabaseId());
                         surfacing->setSurfaceOrientation(1);
                     });
    // Two separate commands for material and orientation would raise the history by 2 instead of
    // 1.
    const int history = controller->getHistorySize();
    form.onSurfacingClick();
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    // Asserted, since the next lines dereference the surfacing.
    ASSERT_NE(firstSurface()->getSurfacing(), nullptr);
    EXPECT_EQ(firstSurface()->getSurfacing()->getMaterialId(), oak->getDatabaseId());
    EXPECT_EQ(firstSurface()->getSurfacing()->getOrientation(), 1);
}
