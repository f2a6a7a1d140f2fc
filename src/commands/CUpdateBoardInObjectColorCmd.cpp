// Board-in-object colour command and its worker.
#include "commands/CUpdateBoardInObjectColorCmd.h"

#include "commands/ActionDetails.h"
#include "commands/BoardColourSwap.h"
#include "model/CBoard.h"

#include <QtDebug>

class CUpdateBoardInObjectColorCmd::UpdateBoardProvider : public ICommand
{
  public:
    explicit UpdateBoardProvider(CUpdateBoardInObjectColorCmd& owner) : m_owner(owner) {}

    ActionDetails* execute(IModel* model) override { return applyColor(model, false); }
    ActionDetails* undo(IModel* model) override { return applyColor(model, true); }
    eElementChangeSource getChangeSource() override { return changeSourceOf(m_owner.m_identifier.itemKind); }

  private:
    ActionDetails* applyColor(IModel* model, bool undone)
    {
        return exchangeBoardColour(model, m_owner.m_identifier, m_owner.m_colour, undone, m_details);
    }

    CUpdateBoardInObjectColorCmd& m_owner;
    std::unique_ptr<ActionDetails> m_details;
};

CUpdateBoardInObjectColorCmd::CUpdateBoardInObjectColorCmd(const CBoard& board) : m_colour(board.getColor())
{
    board.makeIdentifier(&m_identifier);
}

CUpdateBoardInObjectColorCmd::~CUpdateBoardInObjectColorCmd() = default;

void CUpdateBoardInObjectColorCmd::createProvider(ItemKind kind)
{
    switch (kind)
    {
    case ItemKind::BoardInDoor:
    case ItemKind::BoardInDrawer:
    case ItemKind::BoardInHardware:
    case ItemKind::BoardInHardwareInDoor:
    case ItemKind::BoardInHardwareInDrawer:
        m_provider = std::make_unique<UpdateBoardProvider>(*this);
        break;
    default:
        qDebug("Fatal error! CUpdateBoardInObjectColorCmd constructor: unknown element type in parameter");
        break;
    }
}

ActionDetails* CUpdateBoardInObjectColorCmd::execute(IModel* model)
{
    return m_provider ? m_provider->execute(model) : nullptr;
}

ActionDetails* CUpdateBoardInObjectColorCmd::undo(IModel* model)
{
    return m_provider ? m_provider->undo(model) : nullptr;
}

eElementChangeSource CUpdateBoardInObjectColorCmd::getChangeSource()
{
    return m_provider ? m_provider->getChangeSource() : eElementChangeSource::ecsNone;
}
