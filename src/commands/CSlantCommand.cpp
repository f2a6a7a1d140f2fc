// Slant command.
#include "commands/CSlantCommand.h"

#include "commands/RemovedChildren.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/CNonslantedControlPoint.h"
#include "model/CSlantingData.h"
#include "model/IModel.h"

#include <QtGlobal>

namespace
{
void writeSlant(CSlantingData& slanting, const SlantState& slant)
{
    // The trim-edges flag is stored negated.
    std::uint16_t mode = static_cast<std::uint16_t>(slant.edge & 0xff);
    if (!slant.trimEdges)
        mode |= 0x100;
    if (slant.trimOpposite)
        mode |= 0x200;
    if (slant.arc)
        mode |= 0x400;
    slanting.setModeFlags(mode);
    slanting.setParameterA(slant.rise);
    slanting.setParameterB(slant.skew);
}

// The reference sizes are kept like the board's dimensions (height, width, depth); the action carries the
// size in the scene's axes (width, depth, height) whatever way the board lies.
void writeSizes(CSlantingData& slanting, const Ogre::Vector3& sceneSize)
{
    slanting.setReferenceDimension0(sceneSize.z);
    slanting.setReferenceDimension1(sceneSize.x);
    slanting.setReferenceDimension2(sceneSize.y);
}

void copyPoint(CControlPoint& to, const CControlPoint& from)
{
    to.setX(from.getX());
    to.setY(from.getY());
    to.setTangent1X(from.getTangent1X());
    to.setTangent1Y(from.getTangent1Y());
    to.setTangent2X(from.getTangent2X());
    to.setTangent2Y(from.getTangent2Y());
    to.setHasTangent1(from.hasTangent1());
    to.setHasTangent2(from.hasTangent2());
}
} // namespace

CSlantCommand::CSlantCommand(const SlantingActionData& data)
{
    details.data = data;
}

CSlantCommand::CSlantCommand(const ItemIdentifier& board, const SlantingActionData& data)
    : CSlantCommand(data)
{
    m_boardId = board;
    m_boardBound = true;
}

CSlantCommand::~CSlantCommand() = default;

CBoard* CSlantCommand::resolveBoard(IModel* model)
{
    if (!model)
        return nullptr;
    if (m_boardBound)
        return dynamic_cast<CBoard*>(model->getEntityFromId(&m_boardId));
    CBoard* board = model->getCurrentBoard();
    if (!board)
        board = dynamic_cast<CBoard*>(model->getCurrentEntity());
    if (!board || !board->makeIdentifier(&m_boardId))
        return nullptr;
    m_boardBound = true;
    return board;
}

ActionDetails* CSlantCommand::apply(IModel* model, bool undoing)
{
    if (undoing != m_applied)
        return nullptr;
    if (!undoing)
        setMissed(false);
    CBoard* board = resolveBoard(model);
    if (!board)
    {
        qWarning("Slant: the board is no longer in the model; nothing changed.");
        setMissed(!undoing);
        return nullptr;
    }
    if (!(undoing ? undoOn(*board) : executeOn(*board)))
    {
        qWarning("Slant: the board's outline no longer matches the slant; nothing changed.");
        setMissed(!undoing);
        return nullptr;
    }
    m_applied = !undoing;
    details.isUndo = undoing;
    return &details;
}

bool CSlantCommand::executeOn(CBoard& board)
{
    const SlantingActionData& data = details.data;
    const int count = board.CEdgeMixinCollection::getCount();
    if (static_cast<int>(data.slantedPoints.size()) > count)
        return false;

    savedPoints.clear();
    for (int index = 0; index < count; ++index)
    {
        const CControlPoint* point = board.getEdgeStartPoint(index);
        savedPoints.emplace_back(point ? dynamic_cast<CControlPoint*>(point->clone(false, true))
                                       : new CControlPoint);
    }

    CSlantingData* slanting = board.getSlantingData();
    hadSlantingData = slanting != nullptr;
    savedSlantingData.reset();
    removedPoints.clear();
    addedKeys.clear();
    std::unique_ptr<CSlantingData> created;
    if (slanting)
        savedSlantingData.reset(dynamic_cast<CSlantingData*>(slanting->clone(false, true)));
    else
    {
        created = std::make_unique<CSlantingData>();
        slanting = created.get();
    }

    writeSizes(*slanting, data.sizeAfter);
    writeSlant(*slanting, data.slant);
    if (hadSlantingData)
    {
        // The previous non-slanted outline is kept for undo; stored points are deleted at the next save.
        std::vector<int> keys;
        for (const auto& entry : slanting->CNonslantedControlPointMixinCollection::getCollection().items())
            keys.push_back(entry.first);
        auto& points = static_cast<CNonslantedControlPointMixinCollection&>(*slanting);
        for (int key : keys)
            if (auto taken = removedchildren::takeOut<CNonslantedControlPoint>(points, key))
                removedPoints.emplace_back(key, std::move(taken));
    }
    for (size_t index = 0; index < data.unslantedPoints.size(); ++index)
    {
        const ContourPointData& source = data.unslantedPoints[index];
        auto* point = new CControlPoint;
        point->setX(source.point.x);
        point->setY(source.point.y);
        if (source.flags & 1)
        {
            point->setTangent1X(source.tangent1.x);
            point->setTangent1Y(source.tangent1.y);
        }
        if (source.flags & 2)
        {
            point->setTangent2X(source.tangent2.x);
            point->setTangent2Y(source.tangent2.y);
        }
        point->setHasTangent1((source.flags & 1) != 0);
        point->setHasTangent2((source.flags & 2) != 0);
        auto* unslanted = new CNonslantedControlPoint;
        unslanted->setIndex(static_cast<int>(index));
        unslanted->setControlPoint(point);
        addedKeys.push_back(slanting->CNonslantedControlPointMixinCollection::add(unslanted));
    }
    if (created)
        board.setSlantingData(created.release());

    for (size_t index = 0; index < data.slantedPoints.size(); ++index)
    {
        const ContourPointData& source = data.slantedPoints[index];
        CControlPoint* point = board.getEdgeStartPoint(static_cast<int>(index));
        if (!point)
            continue;
        point->setX(source.point.x);
        point->setY(source.point.y);
        if (source.flags & 1)
        {
            point->setTangent1X(source.tangent1.x);
            point->setTangent1Y(source.tangent1.y);
        }
        if (source.flags & 2)
        {
            point->setTangent2X(source.tangent2.x);
            point->setTangent2Y(source.tangent2.y);
        }
    }
    slanting->setBox(data.slantBox);
    return true;
}

bool CSlantCommand::undoOn(CBoard& board)
{
    const int count = board.CEdgeMixinCollection::getCount();
    CSlantingData* slanting = board.getSlantingData();
    if (count != static_cast<int>(savedPoints.size()) || !slanting || (hadSlantingData && !savedSlantingData))
        return false;

    if (hadSlantingData)
    {
        slanting->copyProperties(*savedSlantingData);
        auto& points = static_cast<CNonslantedControlPointMixinCollection&>(*slanting);
        for (int key : addedKeys)
            removedchildren::removeChild(points, key);
        for (const auto& taken : removedPoints)
            removedchildren::putBack(points, taken.first, *taken.second);
    }
    else
    {
        // The board had no slant: the slanting data goes again (its rows, if saved meanwhile, at the
        // next save).
        delete board.getSlantingData(true);
    }
    addedKeys.clear();
    removedPoints.clear();

    for (int index = 0; index < count; ++index)
        if (CControlPoint* point = board.getEdgeStartPoint(index))
            copyPoint(*point, *savedPoints[static_cast<size_t>(index)]);
    return true;
}

CSlantCommand* createSlantCommand(const SlantingActionData& data)
{
    auto* command = new CSlantCommand(data);
    command->getDetails().alreadyShown = true;
    return command;
}
