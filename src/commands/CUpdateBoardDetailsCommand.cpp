// Board details update command.
#include "commands/CUpdateBoardDetailsCommand.h"

#include "commands/ObjectGeometry.h"
#include "commands/ValueSwap.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CEdge.h"
#include "model/CJoinery.h"
#include "model/IModel.h"

namespace
{
// Exchanges one property between the edge's record and the command's; compared ones feed the flag.
template <class Record> class RecordExchange
{
  public:
    RecordExchange(ValueSwap& swap, Record& onEdge, Record& held)
        : m_swap(swap), m_onEdge(onEdge), m_held(held)
    {
    }

    template <class Get, class Set> void operator()(bool compare, Get get, Set set)
    {
        auto current = (m_onEdge.*get)();
        auto kept = (m_held.*get)();
        if (compare)
            m_swap.markChanged(!(current == kept));
        (m_onEdge.*set)(kept);
        (m_held.*set)(current);
    }

  private:
    ValueSwap& m_swap;
    Record& m_onEdge;
    Record& m_held;
};

void exchangeContouring(ValueSwap& swap, CContouring& onEdge, CContouring& held)
{
    RecordExchange<CContouring> exchange(swap, onEdge, held);
    exchange(true, &CContouring::getMachine, &CContouring::setMachine);
    exchange(true, &CContouring::getContourType, &CContouring::setContourType);
    exchange(true, &CContouring::getFirstReal, &CContouring::setFirstReal);
    exchange(true, &CContouring::getHorizontalOffset, &CContouring::setHorizontalOffset);
    exchange(true, &CContouring::getLength, &CContouring::setLength);
    exchange(true, &CContouring::isFlippedX, &CContouring::setFlippedX);
    exchange(true, &CContouring::isFlippedY, &CContouring::setFlippedY);
    exchange(true, &CContouring::getParameters, &CContouring::setParameters);
    exchange(false, &CContouring::getNotes, &CContouring::setNotes);
}

void exchangeJoinery(ValueSwap& swap, CJoinery& onEdge, CJoinery& held)
{
    RecordExchange<CJoinery> exchange(swap, onEdge, held);
    exchange(true, &CJoinery::getMachine, &CJoinery::setMachine);
    exchange(true, &CJoinery::getJoineryType, &CJoinery::setJoineryType);
    exchange(true, &CJoinery::getFirstReal, &CJoinery::setFirstReal);
    exchange(true, &CJoinery::getHorizontalOffset, &CJoinery::setHorizontalOffset);
    exchange(true, &CJoinery::getLength, &CJoinery::setLength);
    exchange(true, &CJoinery::getVerticalOffset, &CJoinery::setVerticalOffset);
    exchange(true, &CJoinery::getHeight, &CJoinery::setHeight);
    exchange(true, &CJoinery::isCenteredHorizontally, &CJoinery::setCenteredHorizontally);
    exchange(true, &CJoinery::isCenteredVertically, &CJoinery::setCenteredVertically);
    exchange(true, &CJoinery::getDimensions, &CJoinery::setDimensions);
    exchange(false, &CJoinery::getNotes, &CJoinery::setNotes);
}
} // namespace

CUpdateBoardDetailsCommand::CUpdateBoardDetailsCommand() : CUpdateBoardDetailsCommand(true, -1) {}

CUpdateBoardDetailsCommand::CUpdateBoardDetailsCommand(bool applySize, int edgeId)
    : m_contouring(std::make_unique<CContouring>()), m_joinery(std::make_unique<CJoinery>()),
      m_edgeId(edgeId), m_applySize(applySize)
{
}

CUpdateBoardDetailsCommand::~CUpdateBoardDetailsCommand() = default;

void CUpdateBoardDetailsCommand::setLocation(const double* location)
{
    for (int i = 0; i < 3; ++i)
        m_location[i] = location[i];
}

void CUpdateBoardDetailsCommand::setDimensions(const double* dimensions)
{
    for (int i = 0; i < 3; ++i)
        m_dimensions[i] = dimensions[i];
}

CBoard* CUpdateBoardDetailsCommand::findBoard(IModel* model) const
{
    return model ? dynamic_cast<CBoard*>(model->getEntityFromId(&m_identifier)) : nullptr;
}

ActionDetails* CUpdateBoardDetailsCommand::apply(IModel* model, bool undone)
{
    m_details = std::make_unique<ActionDetails>();
    CBoard* board = findBoard(model);
    if (!undone)
        setMissed(!board);
    if (!board)
        return m_details.get();
    ValueSwap swap;
    board->setCommonFlag(false);
    if (m_applySize)
    {
        double location[3];
        double dimensions[3];
        objectgeometry::getBoardBox(*board, location, dimensions);
        swap.markChanged(!vectorsNearlyEqual(dimensions, m_dimensions));
        swap.markChanged(!vectorsNearlyEqual(location, m_location));
        const SlantedShape shapeBefore = SlantedShape::of(*board);
        objectgeometry::setBoardBox(*board, m_location, m_dimensions, CBoard::kKeepThicknessDirection, 0.0,
                                    nullptr);
        m_replacedShape.restoreOn(*board);
        m_replacedShape = shapeBefore;
        setLocation(location);
        setDimensions(dimensions);
    }
    swap.swapOnly(board->getName(), m_name, [&](const std::string& n) { board->setName(n); });
    swap.swapOnly(board->getNotes(), m_notes, [&](const std::string& n) { board->setNotes(n); });
    swap.compared(board->isDisplayImperial(), m_fractionMode, [&](bool f) { board->setDisplayImperial(f); });
    swap.compared(board->isDisplayUnitsChosen(), m_fractionModeSet,
                  [&](bool f) { board->setDisplayUnitsChosen(f); });

    CEdge* edge = nullptr;
    if (m_edgeId < 0)
    {
        int key = -1;
        edge = board->CEdgeMixinCollection::getCurrent(key);
        if (edge)
            m_edgeId = key;
    }
    else
        edge = board->CEdgeMixinCollection::getById(m_edgeId);
    if (edge)
    {
        if (!edge->getContouring(false))
            edge->setContouring(new CContouring);
        exchangeContouring(swap, *edge->getContouring(false), *m_contouring);
        if (!edge->getJoinery(false))
            edge->setJoinery(new CJoinery);
        exchangeJoinery(swap, *edge->getJoinery(false), *m_joinery);
    }

    const ItemIdentifier identifier = ItemIdentifier::fromItemPart(m_identifier);
    m_details = std::make_unique<ActionDetails>(ActionDetails::Updated, &identifier, undone);
    m_details->needsRebuild = swap.isChanged();
    return m_details.get();
}
