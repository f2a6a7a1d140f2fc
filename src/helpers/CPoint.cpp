// Face axes, slant axes and the resize rules of slanted boards.
#include "helpers/CPoint.h"

#include "codes/DimensionNames.h"
#include "model/CBoard.h"
#include "model/CSlantingData.h"

#include <cmath>

void CPoint::getFaceAxes(ThicknessAxis thicknessAxis, int& a, int& b)
{
    CBoard::getFaceAxesOf(thicknessAxis, a, b);
}

void CPoint::getSlantAxes(ThicknessAxis thicknessAxis, int edgeCode, int& u, int& v, bool& flag)
{
    CBoard::getSlantAxes(thicknessAxis, edgeCode, u, v, flag);
}

void CPoint::applySlantToPlacement(CSlantingData& data, double dimensions[3], double location[3],
                                   int thicknessAxis)
{
    CBoard::applySlantToPlacement(data, dimensions, location, thicknessAxis);
}

void CPoint::resizeSlantedOutline(CBoard& board, const double newDimensions[3], int newThicknessAxis,
                                  double thickness)
{
    board.resizeSlantedOutline(newDimensions, newThicknessAxis, thickness);
}

bool CPoint::validateResize(const CBoard& board, const double newDimensions[3], std::string* error)
{
    const CSlantingData* data = board.getSlantingData();
    if (!board.hasNonZeroSlant() || !data || std::fabs(data->getParameterB()) < 0.0001)
        return true;
    const int e = data->getSlantedEdgeCode() % 4;
    const bool evenCode = e == 0 || e == 2;
    int c = 0;
    switch (board.thicknessAxis())
    {
    case ThicknessAxis::Horizontal:
        c = evenCode ? 1 : 2;
        break;
    case ThicknessAxis::Flat:
        c = evenCode ? 1 : 0;
        break;
    default:
        c = evenCode ? 0 : 2;
        break;
    }
    const bool valid = newDimensions[c] - data->getParameterB() > 0.0001;
    if (!valid && error)
        error->append("Unable to resize: Invalid board size");
    return valid;
}
