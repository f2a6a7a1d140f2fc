// The outline side of a stretched board.
#include "dialogs/assemblyplanner/CStretchBoardOutlineCommand.h"

#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/IModel.h"

// Runs the wrapped board update and then corrects the outline points. execute stores the position
// and tangents of the control points in m_before, lets the update run, and writes the old values
// back for points before the stretch plane; undo lets the update undo itself and then writes back
// all of m_before. So undo relies on the execute that came before it. The command owns the wrapped
// update, keeps its own copies of the identifier and the plane corner, and looks the board up in
// the model on each call.
CStretchBoardOutlineCommand::CStretchBoardOutlineCommand(ICommand* boardUpdate, const ItemIdentifier& board,
                                                         const double* stretchPoint)
    : m_update(boardUpdate), m_board(board)
{
    if (stretchPoint)
        m_stretchPoint = std::vector<double>(stretchPoint, stretchPoint + 3);
}

CBoard* CStretchBoardOutlineCommand::findBoard(IModel* model) const
{
    return model ? dynamic_cast<CBoard*>(model->getEntityFromId(&m_board)) : nullptr;
}

ActionDetails* CStretchBoardOutlineCommand::execute(IModel* model)
{
    CBoard* board = findBoard(model);
    m_before.clear();
    double limits[3] = {0.0, 0.0, 0.0};
    if (board)
    {
        for (const CControlPoint* point : board->getControlPoints())
            m_before.push_back({point->getX(), point->getY(), point->getTangent1X(), point->getTangent1Y(),
                                point->getTangent2X(), point->getTangent2Y()});
        // The outline points are measured from the board's corner, the plane from its parent's.
        if (m_stretchPoint)
            for (int i = 0; i < 3; ++i)
                limits[i] = (*m_stretchPoint)[i] - board->getLocation()[i];
    }
    // Read before the update runs, because new dimensions can make another axis the thickness
    // while the stored points still belong to the old axes.
    const ThicknessAxis thicknessBefore = board ? board->thicknessAxis() : ThicknessAxis::Horizontal;
    ActionDetails* details = m_update->execute(model);
    setMissed(!board || m_update->hasMissed());
    if (!board || !m_stretchPoint || board->hasNonZeroSlant())
        return details;
    int xAxis = 1;
    int yAxis = 2;
    CBoard::getOutlineAxes(thicknessBefore, xAxis, yAxis);
    const std::vector<CControlPoint*> points = board->getControlPoints();
    for (size_t i = 0; i < points.size() && i < m_before.size(); ++i)
    {
        const PointValues& before = m_before[i];
        // Each outline axis is tested on its own, against the old coordinate. With the board at
        // 100 and the plane at 400 the limit is 300: a point at 0 gets its old x and x tangents
        // back, while points at 300 or 600 keep what the update gave them.
        if (before.x < limits[xAxis])
        {
            points[i]->setX(before.x);
            points[i]->setTangent1X(before.tangent1X);
            points[i]->setTangent2X(before.tangent2X);
        }
        if (before.y < limits[yAxis])
        {
            points[i]->setY(before.y);
            points[i]->setTangent1Y(before.tangent1Y);
            points[i]->setTangent2Y(before.tangent2Y);
        }
    }
    return details;
}

ActionDetails* CStretchBoardOutlineCommand::undo(IModel* model)
{
    // The update's undo goes first, so the stored values have the last word over whatever it does
    // to the points.
    ActionDetails* details = m_update->undo(model);
    CBoard* board = findBoard(model);
    if (!board || board->hasNonZeroSlant())
        return details;
    const std::vector<CControlPoint*> points = board->getControlPoints();
    for (size_t i = 0; i < points.size() && i < m_before.size(); ++i)
    {
        const PointValues& before = m_before[i];
        points[i]->setX(before.x);
        points[i]->setY(before.y);
        points[i]->setTangent1X(before.tangent1X);
        points[i]->setTangent1Y(before.tangent1Y);
        points[i]->setTangent2X(before.tangent2X);
        points[i]->setTangent2Y(before.tangent2Y);
    }
    return details;
}
