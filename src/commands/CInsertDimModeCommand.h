// Makes a dimension drawing the one shown in a view's dimension mode, or closes the mode with key -1
// (change source 30). Execute and undo exchange the view's drawing key and flag with the command's.
#pragma once

#include "commands/DimLineActionDetails.h"
#include "commands/DimensionDrawingOwner.h"
#include "commands/ICommand.h"
#include "commands/IDimensionCommand.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CInsertDimModeCommand : public ICommand, public IDimensionCommand
{
  public:
    bool changesDesign() const override { return false; }
    CInsertDimModeCommand();

    ActionDetails* execute(IModel* model) override { return exchange(model, true); }
    ActionDetails* undo(IModel* model) override { return exchange(model, false); }
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsDimInsertMode; }

    int getView() const override { return m_view; }
    void setView(int view) override { m_view = view; }
    void setActiveDrawingKey(int key) { m_activeDrawingKey = key; }
    int getActiveDrawingKey() const { return m_activeDrawingKey; }
    void setExtra(int extra) { m_extra = extra; }
    int getExtra() const { return m_extra; }
    void setViewFlag(bool flag) { m_viewFlag = flag; }
    bool getViewFlag() const { return m_viewFlag; }
    // The element whose drawings are meant; without one, those of the editing level at the first run.
    void setOwner(const ItemIdentifier& owner);

  private:
    ActionDetails* exchange(IModel* model, bool executing);

    DimLineActionDetails m_details;
    int m_activeDrawingKey = -1;
    int m_view = -1;
    int m_extra = -1;
    bool m_viewFlag = false;
    std::unique_ptr<ItemIdentifier> m_ownerIdentifier;
    DimensionDrawingOwner m_owner;
};
