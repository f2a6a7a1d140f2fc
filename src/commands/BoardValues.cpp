// The board value exchange of the board update commands.
#include "commands/BoardValues.h"

#include "commands/ObjectGeometry.h"
#include "commands/ValueSwap.h"
#include "geometryrules/MaterialUnits.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/CMaterial.h"
#include "model/CNonslantedControlPoint.h"
#include "model/CSlantingData.h"
#include "model/IModel.h"

#include <cmath>

namespace
{
SlantedShape::Point pointOf(const CControlPoint& p)
{
    SlantedShape::Point point;
    point.x = p.getX();
    point.y = p.getY();
    point.tangent1[0] = p.getTangent1X();
    point.tangent1[1] = p.getTangent1Y();
    point.tangent2[0] = p.getTangent2X();
    point.tangent2[1] = p.getTangent2Y();
    point.hasTangent1 = p.hasTangent1();
    point.hasTangent2 = p.hasTangent2();
    return point;
}

void putPoint(CControlPoint& p, const SlantedShape::Point& point)
{
    p.setX(point.x);
    p.setY(point.y);
    p.setTangent1X(point.tangent1[0]);
    p.setTangent1Y(point.tangent1[1]);
    p.setTangent2X(point.tangent2[0]);
    p.setTangent2Y(point.tangent2[1]);
    p.setHasTangent1(point.hasTangent1);
    p.setHasTangent2(point.hasTangent2);
}

std::vector<CControlPoint*> nonslantedPoints(const CSlantingData& data)
{
    std::vector<CControlPoint*> points;
    for (const auto& entry : data.getCollection().items())
        if (auto* nonslanted = dynamic_cast<const CNonslantedControlPoint*>(entry.second))
            points.push_back(nonslanted->getControlPoint());
    return points;
}
} // namespace

SlantedShape SlantedShape::of(const CBoard& board)
{
    SlantedShape shape;
    const CSlantingData* data = board.getSlantingData();
    if (!data || !board.hasNonZeroSlant())
        return shape;
    shape.held = true;
    for (int i = 0; i < board.CEdgeMixinCollection::getCount(); ++i)
    {
        const CControlPoint* p = board.getEdgeStartPoint(i);
        shape.outline.push_back(p ? pointOf(*p) : Point());
    }
    for (const CControlPoint* p : nonslantedPoints(*data))
        shape.nonslanted.push_back(p ? pointOf(*p) : Point());
    shape.referenceDimensions[0] = data->getReferenceDimension0();
    shape.referenceDimensions[1] = data->getReferenceDimension1();
    shape.referenceDimensions[2] = data->getReferenceDimension2();
    shape.modeFlags = data->getModeFlags();
    shape.parameterA = data->getParameterA();
    shape.parameterB = data->getParameterB();
    for (int i = 0; i < 3; ++i)
    {
        shape.boxMinimum[i] = data->getBoxMinimum()[i];
        shape.boxMaximum[i] = data->getBoxMaximum()[i];
    }
    return shape;
}

void SlantedShape::restoreOn(CBoard& board) const
{
    CSlantingData* data = board.getSlantingData(false);
    if (!held || !data || !board.hasNonZeroSlant() ||
        board.CEdgeMixinCollection::getCount() != static_cast<int>(outline.size()))
        return;
    const std::vector<CControlPoint*> points = nonslantedPoints(*data);
    if (points.size() != nonslanted.size())
        return;
    for (size_t i = 0; i < outline.size(); ++i)
        if (CControlPoint* p = board.getEdgeStartPoint(static_cast<int>(i)))
            putPoint(*p, outline[i]);
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i])
            putPoint(*points[i], nonslanted[i]);
    data->setReferenceDimension0(referenceDimensions[0]);
    data->setReferenceDimension1(referenceDimensions[1]);
    data->setReferenceDimension2(referenceDimensions[2]);
    if (data->getModeFlags() != modeFlags)
        data->setModeFlags(static_cast<std::uint16_t>(modeFlags));
    data->setParameterA(parameterA);
    data->setParameterB(parameterB);
    data->setBoxMinimum(boxMinimum);
    data->setBoxMaximum(boxMaximum);
}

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
    replacedShape = SlantedShape();
    slantValue = objectgeometry::hasNonZeroSlant(board)
                     ? static_cast<float>(objectgeometry::getFirstSlant(board))
                     : 0.0f;
}

bool applyBoardValues(IModel* model, CBoard& board, BoardValues& v, bool undone)
{
    ValueSwap swap;
    const SlantedShape shapeBefore = SlantedShape::of(board);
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
    // An undo or redo gives back the slanted shape as the run it reverses found it, not as rebuilt.
    v.replacedShape.restoreOn(board);
    v.replacedShape = shapeBefore;
    return swap.isChanged();
}
