// Sets the model's editing level; execute and undo exchange the command's level with the model's.
// createChangeLevelCommand bundles everything that goes with a level change into one composite.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/ICommand.h"
#include "model/EditingLevel.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CNestedCommands;

class CChangeCurrentLevelCommand : public ICommand
{
  public:
    bool changesDesign() const override { return false; }
    explicit CChangeCurrentLevelCommand(EditingLevel level) : m_level(level) {}

    ActionDetails* execute(IModel* model) override { return swap(model); }
    ActionDetails* undo(IModel* model) override { return swap(model); }
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsCurrentLevel; }

    EditingLevel getLevel() const { return m_level; }

  private:
    // The record is never marked undone.
    ActionDetails* swap(IModel* model);

    EditingLevel m_level;
    std::unique_ptr<ActionDetails> m_details;
};

// In order: the current element made current again; surface-edit, slanting-edit and explode modes
// switched off where they are on; on a board level, no current edge and no current surface; the
// level itself. Undo runs them in reverse, the level first.
CNestedCommands* createChangeLevelCommand(EditingLevel level);
