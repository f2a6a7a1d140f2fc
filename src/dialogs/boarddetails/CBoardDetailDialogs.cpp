// The board detail dialogs behind the panels' hooks, and the main window's entries to them.
#include "dialogs/boarddetails/CBoardDetailDialogs.h"

#include "commands/IController.h"
#include "dialogs/boarddetails/CJoineryEdgingDialog.h"
#include "dialogs/boarddetails/COrientationMaterialDialog.h"
#include "dialogs/boarddetails/CSelectSurfacingDialog.h"
#include "dialogs/boarddetails/ContourEdgingDialog.h"
#include "dialogs/boarddetails/HoleSetupDialog.h"
#include "dialogs/boarddetails/HoleSetupForm.h"
#include "forms/BoardDetailsForm.h"
#include "forms/PanelHooks.h"
#include "model/CBoard.h"
#include "model/CHole.h"
#include "model/IModel.h"
#include "spreadsheets/HSForm.h"
#include "spreadsheets/ShapeSpreadsheetForm.h"

// Runs modal dialogs on the stack for the board panels and hands results back through the panel or
// through reference parameters. The joinery and contour dialogs load from the panel and are given
// the panel as parent, while the surfacing and orientation dialogs work on plain values that are
// written back after acceptance. Hole and shape tables are created under the caller's parent and
// handled as plain widgets, so later calls cast them back. The install function registers one
// shared instance and the orientation callback, and must run before the panels use these hooks.
void CBoardDetailDialogs::runJoinery(BoardDetailsForm& panel, bool imperial)
{
    CJoineryEdgingDialog dialog(&panel, Qt::Dialog);
    dialog.applyUnits(imperial, imperial);
    dialog.loadFromEdge(panel.getJoinery(false));
    dialog.exec();
}

void CBoardDetailDialogs::runContour(BoardDetailsForm& panel, bool imperial, double thickness)
{
    ContourEdgingDialog dialog(&panel, &panel, Qt::Dialog);
    dialog.applyUnits(imperial, imperial);
    dialog.createParentAdaptor(&panel);
    dialog.loadFromEdge(panel.getOwnedObject(false));
    dialog.setEdgeHeight(thickness);
    dialog.exec();
}

// Both references serve as input and output; after a cancel they still hold the caller's values.
bool CBoardDetailDialogs::runSurfacing(QWidget* parent, int& materialId, int& orientation)
{
    CSelectSurfacingDialog dialog(parent);
    dialog.selectMaterial(materialId);
    dialog.setSurfaceOrientation(orientation);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    materialId = dialog.getSelectedMaterialId();
    orientation = dialog.getSurfaceOrientation();
    return true;
}

bool CBoardDetailDialogs::runHoleSetup(QWidget* parent, const FaceIdentifier& face, bool isEdge, bool round)
{
    HoleSetupDialog dialog(parent);
    // The form gets the dialog as its parent and is then set as its content, so it must be built
    // after the dialog.
    auto* form = new HoleSetupForm(face, isEdge, round, &dialog, 0);
    dialog.setForm(form);
    return dialog.exec() == QDialog::Accepted;
}

QWidget* CBoardDetailDialogs::createHoleTable(QWidget* parent, ItemKind boardKind)
{
    auto* table = new HSForm(parent, changeSourceOf(boardKind));
    // The table is also the connection's context object, so the lambda cannot run after the table
    // is destroyed. A hole dialog opened from it has the table as parent.
    QObject::connect(table, &HSForm::holeDialogRequested, table,
                     [table](const AttributeIdentifier& hole, bool cloneAndSpace)
                     { boarddetails::runHoleEdit(table, hole, cloneAndSpace); });
    return table;
}

QWidget* CBoardDetailDialogs::createShapeTable(QWidget* parent)
{
    auto* table = new ShapeSpreadsheetForm(parent);
    table->fillFromBoard(getController()->getModel());
    return table;
}

void CBoardDetailDialogs::setHoleTableKind(QWidget* table, ItemKind boardKind)
{
    // A widget of another kind, or null, gives a null cast and is left alone.
    if (auto* holes = qobject_cast<HSForm*>(table))
        holes->setCurrentSource(changeSourceOf(boardKind));
}

void CBoardDetailDialogs::refillHoleTable(QWidget* table, bool force)
{
    auto* holes = qobject_cast<HSForm*>(table);
    IModel* model = getController()->getModel();
    // Without a hole table or a model there is nothing to fill, and the call ends quietly.
    if (!holes || !model)
        return;
    holes->fillFromBoard(model->getCurrentBoard(), force);
    holes->clearViewSelection();
}

namespace boarddetails
{
void install()
{
    // The hooks keep the address of this object, so it is static and outlives the call.
    static CBoardDetailDialogs dialogs;
    boarddetaildialogs::install(&dialogs);
    panelhooks::installOrientationDialog(
        [](panelhooks::OrientationDialogEntries& entries)
        {
            // The dialog is filled from the entries before it runs, and the entries are changed
            // only below the acceptance check, so a cancel leaves them as they came.
            COrientationMaterialDialog dialog(entries.fractions, entries.slanted, nullptr);
            dialog.setOrientation(entries.orientation);
            dialog.setGrainDirectionCode(kindFromValue<BoardGrain>(entries.grainDirection));
            dialog.setMaterial(entries.materialId);
            dialog.setDimensions(entries.dimensions);
            dialog.setName(entries.name);
            dialog.setLocation(entries.location);
            if (dialog.exec() != QDialog::Accepted)
                return false;
            dialog.getDimensions(entries.dimensions);
            entries.orientation = dialog.getOrientation();
            entries.grainDirection = kindValue(dialog.getGrainDirection());
            entries.materialId = dialog.getSelectedMaterial();
            entries.name = dialog.getName();
            dialog.getLocation(entries.location);
            return true;
        });
}

bool runHoleEdit(QWidget* parent, const AttributeIdentifier& holeId, bool cloneAndSpace)
{
    IModel* model = getController()->getModel();
    // A missing model, an unknown id and an entity that is not a hole all end as null, and the
    // function returns false without opening a dialog.
    auto* hole = model ? dynamic_cast<CHole*>(model->getEntityFromId(&holeId)) : nullptr;
    if (!hole)
        return false;
    HoleSetupDialog dialog(parent);
    // The kind in the identifier decides between edge and face, while the round shape is read from
    // the hole itself.
    auto* form = new HoleSetupForm(holeId, holeId.attributeKind == ItemKind::HoleInEdge, hole,
                                   hole->isRound(), &dialog, cloneAndSpace, 0);
    dialog.setForm(form);
    if (cloneAndSpace)
        dialog.setWindowTitle(QObject::tr("Clone & Space"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace boarddetails
