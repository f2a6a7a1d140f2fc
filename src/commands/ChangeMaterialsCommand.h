// Changes the plan of change-materials mode (change source 29): execute and undo exchange the
// project's plan with the command's, keeping the project's entries for groups the command's plan
// does not name.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/ICommand.h"
#include "model/MaterialReplacementList.h"

class ChangeMaterialsCommand : public ICommand
{
  public:
    explicit ChangeMaterialsCommand(const MaterialReplacementList& list);

    ActionDetails* execute(IModel* model) override { return exchange(model, false); }
    ActionDetails* undo(IModel* model) override { return exchange(model, true); }
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsMaterialsChanged; }

  private:
    ActionDetails* exchange(IModel* model, bool isUndo);

    ActionDetails m_details;
    MaterialReplacementList m_list;
};
