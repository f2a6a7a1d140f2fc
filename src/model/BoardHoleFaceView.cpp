// Stored hole values to the face view and back, by face kind, board thickness axis and, on an edge,
// the edge's direction.
#include "model/BoardHoleFaceView.h"

#include "codes/EdgeDirection.h"
#include "model/CBoard.h"
#include "model/CEdge.h"

#include "dataaccess/IHole.h"

#include <cmath>
#include <optional>
#include <utility>

namespace holefaceview
{
namespace
{
struct EdgeFrame
{
    std::optional<EdgeDirection> code;
    double length = 0.0;
};

EdgeFrame edgeFrame(const CBoard& board, int index)
{
    EdgeFrame frame;
    if (const CEdge* edge = board.getEdgeInOrder(index))
    {
        const Ogre::Vector2 v = edge->getVector();
        frame.code = edge->getDirectionCode();
        frame.length = std::sqrt(double(v.x) * v.x + double(v.y) * v.y);
    }
    return frame;
}

double thicknessOf(const CBoard& board)
{
    const int axis = board.getThicknessDirection();
    return axis >= 0 && axis < 3 ? board.getDimensions()[axis] : 0.0;
}
} // namespace

FaceView toFaceView(const CBoard& board, const IHole& hole, bool onEdge, int faceNumber)
{
    const double* p = hole.getPosition();
    const double* s = hole.getSize();
    const bool rect = !hole.isRound();
    FaceView v;
    v.x = p[0];
    v.y = p[1];
    v.w = s[0];
    v.h = s[1];
    v.depth = rect ? s[2] : hole.getDepth();
    const double w = rect ? v.w : 0.0;
    const double h = rect ? v.h : 0.0;
    const double* D = board.getDimensions();
    const ThicknessAxis axis = board.thicknessAxis();
    const double T = thicknessOf(board);

    if (onEdge)
    {
        const EdgeFrame edge = edgeFrame(board, faceNumber);
        const double L = edge.length;
        auto swapAll = [&v]()
        {
            std::swap(v.x, v.y);
            std::swap(v.w, v.h);
        };
        if (axis == ThicknessAxis::Vertical)
        {
            if (edge.code == EdgeDirection::PlusX || edge.code == EdgeDirection::PlusY ||
                edge.code == EdgeDirection::MinusY)
                swapAll();
            else if (edge.code == EdgeDirection::MinusX)
            {
                swapAll();
                v.x = L - v.x - (rect ? v.w : 0.0);
                v.y = T - v.y - (rect ? v.h : 0.0);
            }
        }
        else if (axis == ThicknessAxis::Flat)
        {
            if (edge.code)
                switch (*edge.code)
                {
                case EdgeDirection::PlusX:
                    v.x = T - v.x - w;
                    break;
                case EdgeDirection::PlusY:
                    swapAll();
                    break;
                case EdgeDirection::MinusX:
                    v.y = L - v.y - h;
                    break;
                case EdgeDirection::MinusY:
                    swapAll();
                    v.x = L - v.x - (rect ? v.w : 0.0);
                    v.y = T - v.y - (rect ? v.h : 0.0);
                    break;
                default:
                    break;
                }
        }
        return v;
    }

    if (axis == ThicknessAxis::Horizontal)
    {
        if (faceNumber == 0)
            v.x = D[2] - v.x - w;
    }
    else if (axis == ThicknessAxis::Flat)
    {
        if (faceNumber == 1)
            v.y = D[1] - v.y - h;
    }
    else if (faceNumber != 0)
    {
        std::swap(v.x, v.y);
        if (rect)
            std::swap(v.w, v.h);
    }
    else
    {
        const double x = v.y;
        const double y = D[2] - v.x;
        v.x = x;
        v.y = y;
        if (rect)
        {
            std::swap(v.w, v.h);
            v.y -= v.h;
        }
    }
    return v;
}

void toStoredValues(const CBoard& board, double position[3], double size[3], int faceNumber, bool onEdge,
                    bool isRound)
{
    double& x = position[0];
    double& y = position[1];
    double& z = position[2];
    double& w = size[0];
    double& h = size[1];
    const double depth = size[2];
    const bool rect = !isRound;
    const double* D = board.getDimensions();
    const ThicknessAxis axis = board.thicknessAxis();
    const double T = thicknessOf(board);

    if (onEdge)
    {
        const EdgeFrame edge = edgeFrame(board, faceNumber);
        const double L = edge.length;
        auto swapAll = [&]()
        {
            std::swap(x, y);
            std::swap(w, h);
        };
        auto flipBoth = [&]()
        {
            y = L - y - (rect ? h : 0.0);
            x = T - x - (rect ? w : 0.0);
        };
        if (axis == ThicknessAxis::Vertical)
        {
            if (edge.code == EdgeDirection::PlusX || edge.code == EdgeDirection::PlusY ||
                edge.code == EdgeDirection::MinusY)
                swapAll();
            else if (edge.code == EdgeDirection::MinusX)
            {
                swapAll();
                flipBoth();
            }
        }
        else if (axis == ThicknessAxis::Flat)
        {
            if (edge.code)
                switch (*edge.code)
                {
                case EdgeDirection::PlusX:
                    x = T - x - (rect ? w : 0.0);
                    break;
                case EdgeDirection::PlusY:
                    swapAll();
                    break;
                case EdgeDirection::MinusX:
                    y = L - y - (rect ? h : 0.0);
                    break;
                case EdgeDirection::MinusY:
                    swapAll();
                    flipBoth();
                    break;
                default:
                    break;
                }
        }
        const double tolerance = 0.001;
        if (std::fabs(x + w - T) <= tolerance)
            w = T - x;
        else if (x <= tolerance)
            x = 0.0;
        if (std::fabs(y + h - L) <= tolerance)
            h = L - y;
        else if (y <= tolerance)
            y = 0.0;
        return;
    }

    double e0 = D[0];
    double e1 = D[1];
    if (axis == ThicknessAxis::Horizontal)
    {
        e0 = D[2];
        if (faceNumber == 0)
        {
            x = D[2] - x - (rect ? w : 0.0);
            z = 0.0;
        }
        else
            z = T - depth;
    }
    else if (axis == ThicknessAxis::Flat)
    {
        if (faceNumber == 1)
        {
            y = D[1] - y - (rect ? h : 0.0);
            z = T - depth;
        }
        else
            z = 0.0;
    }
    else
    {
        e0 = D[2];
        e1 = D[0];
        if (faceNumber != 1)
        {
            const double nx = D[2] - y;
            const double ny = x;
            x = nx;
            y = ny;
            if (rect)
            {
                std::swap(w, h);
                x -= w;
            }
            z = 0.0;
        }
        else
        {
            std::swap(x, y);
            if (rect)
                std::swap(w, h);
            z = T - depth;
        }
    }
    const double tolerance = 0.0011;
    if (x <= tolerance)
        x = 0.0;
    if (std::fabs(x + w - e0) <= tolerance)
        w = e0 - x;
    if (y <= tolerance)
        y = 0.0;
    if (std::fabs(y + h - e1) <= tolerance)
        h = e1 - y;
}
} // namespace holefaceview
