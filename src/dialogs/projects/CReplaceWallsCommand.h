// Replaces the open project's walls by others as one undoable step. Walls are held as values, not
// as pointers, so that a save between execute and undo cannot leave the command holding freed walls:
// each run takes the present walls out (stored ones wait for the next save, which deletes their rows)
// and puts in fresh walls, which that save inserts. Every open-and-save keeps exactly the walls shown.
#pragma once

#include "commands/ICommand.h"

#include <string>
#include <vector>

class CProject;

struct WallValues
{
    std::string name;
    std::string notes;
    double startWidth = 0.0;
    double startDepth = 0.0;
    double endWidth = 0.0;
    double endDepth = 0.0;

    // The coordinates only: names and notes do not make a different room.
    bool samePlace(const WallValues& other) const;
};

// The walls of the project in key order.
std::vector<WallValues> wallValuesOf(const CProject& project);

class CReplaceWallsCommand : public ICommand
{
  public:
    explicit CReplaceWallsCommand(std::vector<WallValues> walls) : m_other(std::move(walls)) {}

    // Both return null: the walls are the project's; receivers read them from it.
    ActionDetails* execute(IModel* model) override { return exchange(model); }
    ActionDetails* undo(IModel* model) override { return exchange(model); }
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsProject; }

  private:
    ActionDetails* exchange(IModel* model);

    std::vector<WallValues> m_other;
};
