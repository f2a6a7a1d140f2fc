// The board value exchange of the board update commands.
#include "commands/BoardValues.h"

#include "commands/ObjectGeometry.h"
#include "commands/ValueSwap.h"
#include "geometryrules/MaterialUnits.h"
#include "model/CBoard.h"
#include "model/CMaterial.h"
#include "model/IModel.h"

#include <cmath>

void BoardValues::copyFrom(const CBoard& board)
{
    objectgeometry::getBoardBox(board, location, dimensions);
    for (int i = 0; i < 3; ++i)
    {
        rotationPivot[i] = board.getPivotPoint()[i];
        rotationHandle[i] = board.getHandlePoint()[i];
    }
    fractionMode = board.isDisplayImperial();
    fractionModeSet = board.isDisplayUnitsChosen();
    rotationAngle = board.getRotationAngle();
    name = board.getName();
    notes = board.getNotes();
    hidden = board.isHiddenInScene();
    rotationDirection = board.getRotationDirection();
    materialId = board.getMaterialId();
    thicknessDirection = board.getThicknessDirection();
    grainDirection = board.getGrainDirection();
    displayFlag = board.isDisplayed();
    costFlag = board.isCostEnabled();
    colour = board.getColor();
    slantAdjustmentPending = false;
    slantValue = objectgeometry::hasNonZeroSlant(board)
                     ? static_cast<float>(objectgeometry::getFirstSlant(board))
                     : 0.0f;
}

bool applyBoardValues(IModel* model, CBoard& board, BoardValues& v, bool undone)
{
    ValueSwap swap;
    // Slant: the first execute converts the requested box for a slanted board; later runs exchange
    // the first slant value.
    if (v.slantAdjustmentPending && objectgeometry::hasNonZeroSlant(board) && !undone)
    {
        v.slantAdjustmentPending = false;
        v.slantValue = static_cast<float>(objectgeometry::getFirstSlant(board));
        const double location[3] = {v.location[0], v.location[1], v.location[2]};
        const double dimensions[3] = {v.dimensions[0], v.dimensions[1], v.dimensions[2]};
        objectgeometry::adjustForSlant(board, location, dimensions, v.location, v.dimensions);
    }
    else if (objectgeometry::hasNonZeroSlant(board) && std::fabs(v.slantValue) > 0.0f)
    {
        const float previous = static_cast<float>(objectgeometry::getFirstSlant(board));
        objectgeometry::setFirstSlant(board, v.slantValue);
        v.slantValue = previous;
    }

    board.setCommonFlag(false);
    swap.vector(board.getPivotPoint(), v.rotationPivot, [&](const double* p) { board.setPivotPoint(p); });
    swap.vector(board.getHandlePoint(), v.rotationHandle, [&](const double* p) { board.setHandlePoint(p); });

    double location[3];
    double dimensions[3];
    objectgeometry::getBoardBox(board, location, dimensions);
    swap.markChanged(!vectorsNearlyEqual(dimensions, v.dimensions));
    swap.markChanged(!vectorsNearlyEqual(location, v.location));
    double thickness = 0.0;
    if (const CMaterial* material = model ? model->getMaterialById(v.materialId) : nullptr)
        thickness = helpers::materialThicknessIn(*material, model->getUnits());
    const int previousThicknessDirection = board.getThicknessDirection();
    objectgeometry::setBoardBox(board, v.location, v.dimensions, v.thicknessDirection, thickness, nullptr);
    for (int i = 0; i < 3; ++i)
    {
        v.location[i] = location[i];
        v.dimensions[i] = dimensions[i];
    }

    swap.compared(board.getRotationAngle(), v.rotationAngle, [&](double a) { board.setRotationAngle(a); });
    const std::string previousName = board.getName();
    if (!v.name.empty())
        board.setName(v.name);
    v.name = previousName;
    swap.compared(board.getMaterialId(), v.materialId, [&](int id) { board.setMaterialId(id); });
    swap.swapOnly(board.getNotes(), v.notes, [&](const std::string& n) { board.setNotes(n); });
    swap.compared(board.isHiddenInScene(), v.hidden, [&](bool h) { board.setHiddenInScene(h); });
    swap.compared(board.isCostEnabled(), v.costFlag, [&](bool c) { board.setCostEnabled(c); });
    swap.compared(board.getGrainDirection(), v.grainDirection, [&](int g) { board.setGrainDirection(g); });
    swap.markChanged(previousThicknessDirection != v.thicknessDirection);
    board.setThicknessDirection(v.thicknessDirection);
    v.thicknessDirection = previousThicknessDirection;
    swap.compared(board.isDisplayed(), v.displayFlag, [&](bool d) { board.setDisplayed(d); });
    swap.compared(board.isDisplayImperial(), v.fractionMode, [&](bool f) { board.setDisplayImperial(f); });
    swap.compared(board.isDisplayUnitsChosen(), v.fractionModeSet,
                  [&](bool f) { board.setDisplayUnitsChosen(f); });
    if (v.colour.isValid())
        swap.compared(board.getColor(), v.colour, [&](const QColor& c) { board.setColor(c); });
    return swap.isChanged();
}
