// Board-in-object update command and its worker.
#include "commands/CUpdateBoardInObjectCmd.h"

#include "commands/ActionDetails.h"
#include "model/CBoard.h"
#include "model/IModel.h"

#include <QtDebug>

// Finds the board by the owner's identifier and exchanges the owner's values with it.
class CUpdateBoardInObjectCmd::UpdateBoardProvider : public ICommand
{
  public:
    explicit UpdateBoardProvider(CUpdateBoardInObjectCmd& owner) : m_owner(owner) {}

    ActionDetails* execute(IModel* model) override { return apply(model, false); }
    ActionDetails* undo(IModel* model) override { return apply(model, true); }
    eElementChangeSource getChangeSource() override { return changeSourceOf(m_owner.m_identifier.itemKind); }

  private:
    ActionDetails* apply(IModel* model, bool undone)
    {
        m_details = std::make_unique<ActionDetails>();
        auto* board = dynamic_cast<CBoard*>(model->getEntityFromId(&m_owner.m_identifier));
        if (!board)
            return m_details.get();
        const bool changed = applyBoardValues(model, *board, m_owner.m_values, undone);
        const ItemIdentifier identifier = ItemIdentifier::fromItemPart(m_owner.m_identifier);
        m_details = std::make_unique<ActionDetails>(ActionDetails::Updated, &identifier, undone);
        m_details->needsRebuild = changed;
        return m_details.get();
    }

    CUpdateBoardInObjectCmd& m_owner;
    std::unique_ptr<ActionDetails> m_details;
};

CUpdateBoardInObjectCmd::CUpdateBoardInObjectCmd() = default;

CUpdateBoardInObjectCmd::CUpdateBoardInObjectCmd(const CBoard& board)
{
    m_values.copyFrom(board);
    board.makeIdentifier(&m_identifier);
}

CUpdateBoardInObjectCmd::~CUpdateBoardInObjectCmd() = default;

void CUpdateBoardInObjectCmd::createProvider(ItemKind kind)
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
        qDebug("Fatal error! CUpdateBoardInObjectCmd constructor: unknown element type in parameter");
        break;
    }
}

ActionDetails* CUpdateBoardInObjectCmd::execute(IModel* model)
{
    return m_provider ? m_provider->execute(model) : nullptr;
}

ActionDetails* CUpdateBoardInObjectCmd::undo(IModel* model)
{
    return m_provider ? m_provider->undo(model) : nullptr;
}

eElementChangeSource CUpdateBoardInObjectCmd::getChangeSource()
{
    return m_provider ? m_provider->getChangeSource() : eElementChangeSource::ecsNone;
}
