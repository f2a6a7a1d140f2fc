// Outline edit command.
#include "commands/CChangeShapeCommand.h"

#include "commands/RemovedChildren.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/IModel.h"

#include <QtGlobal>

#include <algorithm>

namespace
{
bool hasTangent1(const ContourPointData& data)
{
    return (data.flags & 1) != 0;
}

bool hasTangent2(const ContourPointData& data)
{
    return ((data.flags >> 1) & 1) != 0;
}

int pointCount(const CBoard& board)
{
    return board.CEdgeMixinCollection::getCount();
}

CEdge* edgeAt(const CBoard& board, int index)
{
    return board.CEdgeMixinCollection::getEdgeInOrder(index);
}

CControlPoint* pointAt(const CBoard& board, int index)
{
    return board.getEdgeStartPoint(index);
}

// Flags first, then the tangents that are in use; the position stays.
void applyState(CControlPoint& point, const ContourPointData& state)
{
    point.setHasTangent2(hasTangent2(state));
    point.setHasTangent1(hasTangent1(state));
    if (point.hasTangent1())
    {
        point.setTangent1X(state.tangent1.x);
        point.setTangent1Y(state.tangent1.y);
    }
    if (point.hasTangent2())
    {
        point.setTangent2X(state.tangent2.x);
        point.setTangent2Y(state.tangent2.y);
    }
}

// Position and both tangents whatever the flags, then the flags.
void applyWhole(CControlPoint& point, const ContourPointData& state)
{
    point.setX(state.point.x);
    point.setY(state.point.y);
    point.setTangent1X(state.tangent1.x);
    point.setTangent1Y(state.tangent1.y);
    point.setTangent2X(state.tangent2.x);
    point.setTangent2Y(state.tangent2.y);
    point.setHasTangent2(hasTangent2(state));
    point.setHasTangent1(hasTangent1(state));
}

void applyMap(const CBoard& board, const std::map<int, ContourPointData>& states, int skipIndex = -1)
{
    for (const auto& entry : states)
        if (entry.first != skipIndex)
            if (CControlPoint* point = pointAt(board, entry.first))
                applyState(*point, entry.second);
}

bool keysBelow(const std::map<int, ContourPointData>& states, int count)
{
    return states.empty() || (states.begin()->first >= 0 && states.rbegin()->first < count);
}

// A closed outline keeps at least two points.
constexpr int kFewestPoints = 2;
} // namespace

CChangeShapeCommand::CChangeShapeCommand(const std::vector<BoardActionData>& actions, CBoard* stored)
    : storedBoard(stored)
{
    details.actions = actions;
}

CChangeShapeCommand::CChangeShapeCommand(const ItemIdentifier& board,
                                         const std::vector<BoardActionData>& actions, CBoard* stored)
    : CChangeShapeCommand(actions, stored)
{
    m_boardId = board;
    m_boardBound = true;
}

CChangeShapeCommand::~CChangeShapeCommand() = default;

CBoard* CChangeShapeCommand::resolveBoard(IModel* model)
{
    if (!model)
        return nullptr;
    if (m_boardBound)
        return dynamic_cast<CBoard*>(model->getEntityFromId(&m_boardId));
    CBoard* board = model->getCurrentBoard();
    if (!board || !board->makeIdentifier(&m_boardId))
        return nullptr;
    m_boardBound = true;
    return board;
}

ActionDetails* CChangeShapeCommand::applyAll(IModel* model, bool undoing)
{
    if (undoing != m_applied)
        return nullptr;
    if (!undoing)
        setMissed(false);
    CBoard* board = resolveBoard(model);
    if (!board)
    {
        qWarning("Outline edit: the board is no longer in the model; nothing changed.");
        setMissed(!undoing);
        return nullptr;
    }
    const int count = pointCount(*board);
    const int expected = undoing ? m_countAfter : m_countBefore;
    if (board->CControlPointMixinCollection::getCount() != count || (expected >= 0 && count != expected) ||
        simulate(count, undoing) < 0)
    {
        qWarning("Outline edit: the board's outline no longer matches the edit; nothing changed.");
        setMissed(!undoing);
        return nullptr;
    }

    const int records = static_cast<int>(details.actions.size());
    m_valuesBefore.resize(details.actions.size());
    if (!undoing)
        for (recordIndex = 0; recordIndex < records; ++recordIndex)
        {
            m_valuesBefore[recordIndex] = valuesOf(*board);
            applyRecord(*board, details.actions[recordIndex], false);
        }
    else
        for (recordIndex = records - 1; recordIndex >= 0; --recordIndex)
        {
            applyRecord(*board, details.actions[recordIndex], true);
            restoreValues(*board, m_valuesBefore[recordIndex]);
        }
    recordIndex = 0;

    if (m_countBefore < 0)
    {
        m_countBefore = count;
        m_countAfter = pointCount(*board);
    }
    m_applied = !undoing;
    details.isUndo = undoing;
    return &details;
}

CChangeShapeCommand::Outline CChangeShapeCommand::valuesOf(const CBoard& board)
{
    Outline values;
    const int count = pointCount(board);
    for (int index = 0; index < count; ++index)
        if (const CControlPoint* p = pointAt(board, index))
            values.push_back({p->getX(), p->getY(), p->getTangent1X(), p->getTangent1Y(), p->getTangent2X(),
                              p->getTangent2Y(), p->hasTangent1(), p->hasTangent2()});
    return values;
}

void CChangeShapeCommand::restoreValues(CBoard& board, const Outline& values)
{
    if (static_cast<int>(values.size()) != pointCount(board))
        return;
    for (size_t index = 0; index < values.size(); ++index)
    {
        CControlPoint* p = pointAt(board, static_cast<int>(index));
        if (!p)
            continue;
        const PointValues& v = values[index];
        p->setX(v.x);
        p->setY(v.y);
        p->setTangent1X(v.tangent1X);
        p->setTangent1Y(v.tangent1Y);
        p->setTangent2X(v.tangent2X);
        p->setTangent2Y(v.tangent2Y);
        p->setHasTangent1(v.hasTangent1);
        p->setHasTangent2(v.hasTangent2);
    }
}

int CChangeShapeCommand::simulate(int count, bool undoing) const
{
    const int records = static_cast<int>(details.actions.size());
    for (int i = 0; i < records && count >= 0; ++i)
    {
        const BoardActionData& record = details.actions[undoing ? records - 1 - i : i];
        count = simulateRecord(record, count, undoing, storedBoard.get());
    }
    return count;
}

int CChangeShapeCommand::simulateRecord(const BoardActionData& record, int count, bool undoing,
                                        const CBoard* stored)
{
    const int index = record.pointIndex;
    const auto& applied = undoing ? record.neighboursBefore : record.neighboursAfter;
    // Links in at the index (0 to n), then the map fits the grown outline.
    auto grow = [&]()
    { return index >= 0 && index <= count && keysBelow(applied, count + 1) ? count + 1 : -1; };
    // Takes out the point at the index, then the map fits the shrunk outline.
    auto shrink = [&]()
    {
        return index >= 0 && index < count && count - 1 >= kFewestPoints && keysBelow(applied, count - 1)
                   ? count - 1
                   : -1;
    };
    switch (record.action)
    {
    case BoardActionData::MovePoint:
        return index >= 0 && index < count ? count : -1;
    case BoardActionData::InsertPoint:
    case BoardActionData::InsertCurvePoint:
    case BoardActionData::InsertTangentPoint:
        return undoing ? shrink() : grow();
    case BoardActionData::DeletePoint:
        return undoing ? grow() : shrink();
    case BoardActionData::EdgeToCurve:
    case BoardActionData::EdgeToSegment:
        return keysBelow(applied, count) ? count : -1;
    case BoardActionData::PointToCurve:
        return index >= 0 && index < count && keysBelow(applied, count) ? count : -1;
    case BoardActionData::InscribedCircle:
    case BoardActionData::InscribedOval:
        if (!undoing)
            return applied.size() == 4 && keysBelow(applied, 4) && count >= 1 ? 4 : -1;
        return count == 4 && !applied.empty() && keysBelow(applied, static_cast<int>(applied.size()))
                   ? static_cast<int>(applied.size())
                   : -1;
    case BoardActionData::RestoreOutline:
        return stored && pointCount(*stored) >= 1 ? pointCount(*stored) : -1;
    default:
        return count;
    }
}

void CChangeShapeCommand::applyRecord(CBoard& board, BoardActionData& record, bool undoing)
{
    switch (record.action)
    {
    case BoardActionData::MovePoint:
        applyMovePoint(board, record, undoing);
        break;
    case BoardActionData::InsertPoint:
        applyInsertPoint(board, record, undoing);
        break;
    case BoardActionData::DeletePoint:
        applyDeletePoint(board, record, undoing);
        break;
    case BoardActionData::InsertCurvePoint:
    case BoardActionData::InsertTangentPoint:
        applyInsertCurvePoint(board, record, undoing);
        break;
    case BoardActionData::EdgeToCurve:
    case BoardActionData::EdgeToSegment:
        applyNeighbourStates(board, record, undoing);
        break;
    case BoardActionData::PointToCurve:
        applyPointToCurve(board, record, undoing);
        break;
    case BoardActionData::InscribedCircle:
    case BoardActionData::InscribedOval:
        applyInscribedShape(board, record, undoing);
        break;
    case BoardActionData::RestoreOutline:
        swapOutline(board);
        break;
    default:
        break; // an edit the scene refused
    }
}

void CChangeShapeCommand::applyMovePoint(CBoard& board, const BoardActionData& record, bool undoing)
{
    if (CControlPoint* point = pointAt(board, record.pointIndex))
        applyWhole(*point, undoing ? record.pointData : record.newPointData);
}

void CChangeShapeCommand::applyInsertPoint(CBoard& board, const BoardActionData& record, bool undoing)
{
    const int index = record.pointIndex;
    if (undoing)
    {
        unlink(board, index, true);
        applyMap(board, record.neighboursBefore);
        return;
    }
    ContourPointData straight;
    straight.point = record.pointData.point;
    linkIn(board, index, straight, false);
    // Both halves of the split edge are straight.
    const int count = pointCount(board);
    if (CControlPoint* previous = pointAt(board, (index + count - 1) % count))
        previous->setHasTangent2(false);
    if (CControlPoint* following = pointAt(board, (index + 1) % count))
        following->setHasTangent1(false);
}

void CChangeShapeCommand::applyDeletePoint(CBoard& board, const BoardActionData& record, bool undoing)
{
    if (!undoing)
    {
        unlink(board, record.pointIndex, false);
        applyMap(board, record.neighboursAfter);
        return;
    }
    linkIn(board, record.pointIndex, record.pointData, true);
    applyMap(board, record.neighboursBefore);
}

void CChangeShapeCommand::applyInsertCurvePoint(CBoard& board, const BoardActionData& record, bool undoing)
{
    if (undoing)
    {
        unlink(board, record.pointIndex, true);
        applyMap(board, record.neighboursBefore);
        return;
    }
    linkIn(board, record.pointIndex, record.pointData, false);
    applyMap(board, record.neighboursAfter);
}

void CChangeShapeCommand::applyNeighbourStates(CBoard& board, const BoardActionData& record, bool undoing)
{
    applyMap(board, undoing ? record.neighboursBefore : record.neighboursAfter);
}

void CChangeShapeCommand::applyPointToCurve(CBoard& board, const BoardActionData& record, bool undoing)
{
    if (CControlPoint* point = pointAt(board, record.pointIndex))
        applyState(*point, undoing ? record.pointData : record.newPointData);
    applyMap(board, undoing ? record.neighboursBefore : record.neighboursAfter, record.pointIndex);
}

void CChangeShapeCommand::applyInscribedShape(CBoard& board, const BoardActionData& record, bool undoing)
{
    if (!undoing)
    {
        // Down or up to the four points of the inscribed shape, then every point takes its curve.
        for (int index = pointCount(board) - 1; index >= 4; --index)
            unlink(board, index, false);
        for (int index = pointCount(board); index < 4; ++index)
        {
            ContourPointData straight;
            straight.point = record.pointData.point;
            linkIn(board, index, straight, false);
        }
        for (const auto& entry : record.neighboursAfter)
            if (CControlPoint* point = pointAt(board, entry.first))
            {
                applyWhole(*point, entry.second);
                point->setHasTangent1(true);
                point->setHasTangent2(true);
            }
        return;
    }
    const int previousCount = static_cast<int>(record.neighboursBefore.size());
    for (int index = 4; index < previousCount; ++index)
        linkIn(board, index, ContourPointData(), true);
    for (int index = 3; index >= previousCount; --index)
        unlink(board, index, true);
    for (const auto& entry : record.neighboursBefore)
        if (CControlPoint* point = pointAt(board, entry.first))
            applyWhole(*point, entry.second);
}

void CChangeShapeCommand::swapOutline(CBoard& board)
{
    if (!storedBoard)
        return;
    std::unique_ptr<CBoard> shown(dynamic_cast<CBoard*>(board.clone(true, false)));

    auto& points = static_cast<CControlPointMixinCollection&>(board);
    auto& edges = static_cast<CEdgeMixinCollection&>(board);
    std::vector<int> pointKeys;
    for (const auto& entry : points.getCollection().items())
        pointKeys.push_back(entry.first);
    for (int key : pointKeys)
        removedchildren::removeChild(points, key);
    for (int key : edges.getOutlineKeys())
        removedchildren::removeChild(edges, key);

    // The stored outline comes in as new rows under the keys it had.
    const int count = pointCount(*storedBoard);
    std::vector<CControlPoint*> added;
    for (int index = 0; index < count; ++index)
    {
        int edgeKey = -1;
        CEdge* storedEdge = storedBoard->CEdgeMixinCollection::getEdgeInOrderWithKey(index, edgeKey);
        auto* edge = storedEdge ? dynamic_cast<CEdge*>(storedEdge->clone(true, false)) : new CEdge;
        edges.add(edge, edges.getCollection().getById(edgeKey) ? -1 : edgeKey);
        CControlPoint* storedPoint = storedEdge ? storedEdge->getStartPoint(false) : nullptr;
        CControlPoint* point =
            storedPoint ? dynamic_cast<CControlPoint*>(storedPoint->clone(true, false)) : new CControlPoint;
        const int pointKey = storedPoint ? storedPoint->getCollectionKey() : -1;
        points.add(point, pointKey >= 0 && !points.getCollection().getById(pointKey) ? pointKey : -1);
        edge->setStartPoint(point);
        added.push_back(point);
    }
    for (int index = 0; index < count; ++index)
        if (CEdge* edge = edgeAt(board, index))
            edge->setEndPoint(added[(index + 1) % count]);
    storedBoard = std::move(shown);
}

CControlPoint* CChangeShapeCommand::linkIn(CBoard& board, int index, const ContourPointData& values,
                                           bool undoing)
{
    auto& points = static_cast<CControlPointMixinCollection&>(board);
    auto& edges = static_cast<CEdgeMixinCollection&>(board);
    CControlPoint* point = nullptr;
    CEdge* edge = nullptr;
    auto found = m_unlinked.find(UnlinkedSlot(recordIndex, !undoing, index));
    if (found != m_unlinked.end())
    {
        Unlinked& taken = found->second;
        if (taken.point)
            point = removedchildren::putBack(points, taken.pointKey, *taken.point);
        if (taken.edge)
            edge = removedchildren::putBack(edges, taken.edgeKey, *taken.edge);
        m_unlinked.erase(found);
    }
    if (edge)
    {
        std::vector<int> order = edges.getOutlineKeys();
        const int key = edge->getCollectionKey();
        order.erase(std::remove(order.begin(), order.end(), key), order.end());
        order.insert(order.begin() + std::min<size_t>(static_cast<size_t>(index), order.size()), key);
        edges.setOutlineKeys(order);
    }
    else
    {
        edge = new CEdge;
        edges.insertAt(edge, index);
    }
    if (!point)
    {
        point = new CControlPoint;
        points.add(point);
        applyWhole(*point, values);
    }

    const int count = pointCount(board);
    CEdge* next = edgeAt(board, (index + 1) % count);
    CEdge* previous = edgeAt(board, (index + count - 1) % count);
    edge->setStartPoint(point);
    edge->setEndPoint(next == edge ? point : next->getStartPoint(false));
    if (previous)
        previous->setEndPoint(point);
    return point;
}

void CChangeShapeCommand::unlink(CBoard& board, int index, bool undoing)
{
    auto& points = static_cast<CControlPointMixinCollection&>(board);
    auto& edges = static_cast<CEdgeMixinCollection&>(board);
    const int count = pointCount(board);
    int edgeKey = -1;
    CEdge* edge = edges.getEdgeInOrderWithKey(index, edgeKey);
    if (!edge)
        return;
    CControlPoint* point = edge->getStartPoint(false);
    CEdge* previous = edgeAt(board, (index + count - 1) % count);
    CEdge* next = edgeAt(board, (index + 1) % count);
    if (previous && next && previous != edge)
        previous->setEndPoint(next->getStartPoint(false));

    Unlinked taken;
    if (point)
    {
        taken.pointKey = point->getCollectionKey();
        taken.point = removedchildren::takeOut<CControlPoint>(points, taken.pointKey);
    }
    taken.edgeKey = edgeKey;
    taken.edge = removedchildren::takeOut<CEdge>(edges, edgeKey);
    m_unlinked[UnlinkedSlot(recordIndex, undoing, index)] = std::move(taken);
}

CChangeShapeCommand* createChangeShapeCommand(const std::vector<BoardActionData>& actions,
                                              CBoard* storedBoard)
{
    auto* command = new CChangeShapeCommand(actions, storedBoard);
    command->getDetails().alreadyShown = true;
    return command;
}
