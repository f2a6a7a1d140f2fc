// The design panel's in-view edits: the outline and slanting edit modes, outline and slant commands
// from the editors, and the replay of their undo and redo on the scene board.
#include "renderwindow/designpanel/OrgeForm.h"

#include "codes/GrainDirection.h"
#include "codes/Units.h"
#include "commands/BoardActionDataDoUndo.h"
#include "commands/CChangeShapeCommand.h"
#include "commands/CSlantCommand.h"
#include "commands/IController.h"
#include "commands/SlantingActionDataDoUndo.h"
#include "geometryrules/MaterialUnits.h"
#include "model/CBoard.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/slantinggui/SlantRecords.h"
#include "renderwindow/views/OgreContourEditor.h"
#include "renderwindow/views/OgreSlantingEditor.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"

#include <algorithm>

void OrgeForm::onShapeChanged(const std::vector<BoardActionData>& changes)
{
    // The release of a point just inserted and not moved reports its state unchanged: as a step of its
    // own it would be an undo that does nothing.
    const bool unchanged = std::all_of(changes.begin(), changes.end(),
                                       [](const BoardActionData& record)
                                       {
                                           return record.action == BoardActionData::MovePoint &&
                                                  record.pointData.equals(record.newPointData);
                                       });
    if (changes.empty() || unchanged)
        return;
    CBoard* snapshot = nullptr;
    if (changes.size() == 1 && changes.front().action == BoardActionData::RestoreOutline && m_outlineSnapshot)
        snapshot = static_cast<CBoard*>(m_outlineSnapshot->clone(true, true));
    getController()->executeCommand(createChangeShapeCommand(changes, snapshot), nullptr);
}

void OrgeForm::onSlantingChanged(const SlantingActionData& data)
{
    getController()->executeCommand(createSlantCommand(data), nullptr);
}

void OrgeForm::applyOutlineEditMode(IModel* model)
{
    OgreViewLayout* layout = getViewLayout();
    const CProject* project = model->getProject();
    if (!layout || !project)
        return;
    const bool on = project->isEditSurfaceMode();
    suspend(true);
    layout->setContourEditMode(on);
    CBoard* board = model->getCurrentBoard();
    if (on)
    {
        if (board)
            m_outlineSnapshot.reset(static_cast<CBoard*>(board->clone(true, true)));
        // Lengths follow the project's units: decimals in metric projects.
        if (OgreView* first = layout->getView(1))
            if (OgreContourEditor* editor = first->getContourEditor())
                editor->setToolBarFractionMode(false, units::isImperial(project->unitSystem()));
    }
    else if (Board* node = currentBoardNode(model))
    {
        forgetFaces(node, ItemKind::Edge);
        if (board)
        {
            initEdges(board, node);
            buildBoard(board, node, true);
        }
    }
    suspend(false);
}

void OrgeForm::applyOutlineChange(IModel* model, ActionDetails* details)
{
    auto* record = dynamic_cast<BoardActionDataDoUndo*>(details);
    if (!record)
        return;
    Board* node = currentBoardNode(model);
    if (record->alreadyShown)
        record->alreadyShown = false;
    else if (node)
    {
        if (record->isUndo)
            node->outlineEdits().revertOutlineChanges(record->actions);
        else
            node->outlineEdits().reapplyOutlineChanges(record->actions);
        // The replay changes the outline alone: nothing is pending on the board for it. While the
        // outline is edited the board stays in its own frame, where the editor draws the outline;
        // leaving the outline mode places it again.
        OgreViewLayout* layout = getViewLayout();
        OgreView* first = layout ? layout->getView(1) : nullptr;
        const bool ownFrame = first && first->getViewMode() == View::ModeOutlineEditing;
        node->rebuild(ownFrame ? uint32_t(Object::GeometryChanged)
                               : uint32_t(Object::GeometryChanged | Object::PlacementChanged));
        if (layout)
        {
            layout->refreshContourEditor();
            layout->update();
        }
        m_views.requestRepaint(true);
    }
    if (node)
        if (CBoard* board = model->getCurrentBoard())
        {
            forgetFaces(node, ItemKind::Edge);
            initEdges(board, node);
        }
}

void OrgeForm::applySlantingEditMode(IModel* model)
{
    OgreViewLayout* layout = getViewLayout();
    const CProject* project = model->getProject();
    if (!layout || !project)
        return;
    const bool on = project->isEditSlantingMode();
    Board* node = currentBoardNode(model);
    layout->setSlantingMode(on, node);
    refreshDrawingPreviews(model);
    OgreSlantingEditor* editor = layout->getSlantingEditor();
    CBoard* board = model->getCurrentBoard();
    if (!board)
        board = dynamic_cast<CBoard*>(model->getCurrentEntity());
    if (!on || !editor || !board)
        return;
    const CMaterial* material = model->getMaterialById(board->getMaterialId());
    if (!material)
        return;
    // A code outside the board's axes counts as no grain, one outside the sheet's sides as none.
    const BoardGrain boardGrain = board->grain();
    const BoardGrain grain = boardGrain == BoardGrain::AlongHeight || boardGrain == BoardGrain::AlongWidth ||
                                     boardGrain == BoardGrain::AlongDepth
                                 ? boardGrain
                                 : BoardGrain::NoGrain;
    const MaterialGrain sheetGrain = material->grain();
    const MaterialGrain materialGrain =
        sheetGrain == MaterialGrain::AlongSheetWidth || sheetGrain == MaterialGrain::AlongSheetLength
            ? sheetGrain
            : MaterialGrain::None;
    // The slanted board is measured in the project's units: so is the sheet it must fit.
    const std::array<double, 3> size = helpers::materialSizeIn(*material, project->unitSystem());
    editor->setMaterialFit(grain, materialGrain,
                           Ogre::Vector3(float(size[0]), float(size[1]), float(size[2])));
}

void OrgeForm::applySlantChange(IModel* model, ActionDetails* details)
{
    auto* record = dynamic_cast<SlantingActionDataDoUndo*>(details);
    if (!record)
        return;
    Board* node = currentBoardNode(model);
    if (record->alreadyShown)
        record->alreadyShown = false;
    else if (node)
    {
        const BoardSlantRecord slant = slantrecords::toShapeRecord(record->data);
        if (record->isUndo)
            node->getShape().restoreBeforeSlanting(slant);
        else
            node->getShape().applySlantingAfter(slant);
        node->rebuild(Object::Pending);
        m_views.requestRepaint(true);
    }
    if (OgreViewLayout* layout = getViewLayout())
        if (OgreSlantingEditor* editor = layout->getSlantingEditor())
            editor->refreshPanel();
    if (node)
        node->rebuild(Object::Pending);
    refreshDrawingPreviews(model);
}
