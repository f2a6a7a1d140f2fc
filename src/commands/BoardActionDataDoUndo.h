// The change record of an outline edit (change source 24): the edit records themselves, so that the 3D
// panel can replay them on its scene board after an undo or redo.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/BoardActionData.h"

#include <vector>

class BoardActionDataDoUndo : public ActionDetails
{
  public:
    std::vector<BoardActionData> actions;
    // False after an execute, true after an undo.
    bool isUndo = false;
    // Set by the builder; the 3D panel clears it on the first announcement, which it does not replay.
    bool alreadyShown = false;
};
