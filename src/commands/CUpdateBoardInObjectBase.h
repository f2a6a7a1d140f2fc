// The owner side shared by the updates of a board inside a door, drawer or hardware item: the
// board's identifier and the one worker, which finds the board through the identifier and runs the
// derived command's exchange with it.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/CProviderOwnerCommand.h"
#include "dataaccess/ItemIdentifier.h"

#include <QtDebug>

#include <memory>

class CUpdateBoardInObjectBase : public CProviderOwnerCommand
{
  public:
    // Installs the worker for the kinds of boards inside a door, drawer or hardware item (replacing a
    // previous one); any other kind only logs a debug line and leaves the worker as it was.
    void createProvider(ItemKind kind)
    {
        if (isBoardKind(kind) && kind != ItemKind::BoardInAssembly)
            installProvider(std::make_unique<UpdateBoardProvider>(*this));
        else
            qDebug("Fatal error! %s constructor: unknown element type in parameter", m_className);
    }

    const ItemIdentifier& getIdentifier() const { return m_identifier; }
    void setIdentifier(const ItemIdentifier& identifier) { m_identifier = identifier; }

  protected:
    // The class name is the one the debug line of an unknown kind names.
    explicit CUpdateBoardInObjectBase(const char* className) : m_className(className) {}

    // One run against the board the identifier names (null when it names none): a fresh record in
    // details, which the worker returns.
    virtual void exchangeWithBoard(IModel* model, bool undone, std::unique_ptr<ActionDetails>& details) = 0;

    ItemIdentifier m_identifier;

  private:
    // The worker: its change source is the kind of the owner's identifier.
    class UpdateBoardProvider : public ICommand
    {
      public:
        explicit UpdateBoardProvider(CUpdateBoardInObjectBase& owner) : m_owner(owner) {}

        ActionDetails* execute(IModel* model) override { return run(model, false); }
        ActionDetails* undo(IModel* model) override { return run(model, true); }
        eElementChangeSource getChangeSource() override
        {
            return changeSourceOf(m_owner.m_identifier.itemKind);
        }

      private:
        ActionDetails* run(IModel* model, bool undone)
        {
            m_owner.exchangeWithBoard(model, undone, m_details);
            // The exchange leaves an empty record when the identifier names no board.
            if (!undone)
                setMissed(!m_details || m_details->action != ActionDetails::Updated);
            return m_details.get();
        }

        CUpdateBoardInObjectBase& m_owner;
        std::unique_ptr<ActionDetails> m_details;
    };

    const char* m_className;
};
