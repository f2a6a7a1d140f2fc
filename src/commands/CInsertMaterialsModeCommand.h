// Enters change-materials mode with a plan, or leaves it (change source 28). Leaving with commit
// stores the planned materials and points the boards at them; a failed store changes nothing, says
// so and keeps the mode. A redo points the boards again without storing twice, an undo points them
// back at their old materials.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/ICommand.h"
#include "model/MaterialReplacementList.h"

#include <map>

class CInsertMaterialsModeCommand : public ICommand
{
  public:
    // Enters the mode with this plan.
    explicit CInsertMaterialsModeCommand(const MaterialReplacementList& list);
    // With modeToSet false: leaves the mode, storing the plan when commit is true.
    CInsertMaterialsModeCommand(bool modeToSet, bool commit);

    ActionDetails* execute(IModel* model) override { return toggle(model, false); }
    ActionDetails* undo(IModel* model) override { return toggle(model, true); }
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsInsertMaterialsMode; }

    // True when the last run could not store the planned materials.
    bool hasFailed() const { return m_failed; }

  private:
    ActionDetails* toggle(IModel* model, bool isUndo);

    bool m_modeToSet;
    bool m_commit;
    bool m_inserted = false;
    bool m_failed = false;
    ActionDetails m_details;
    MaterialReplacementList m_list;
    std::map<IBoard*, int> m_oldMaterialIds;
};
