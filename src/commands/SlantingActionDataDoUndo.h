// The change record of a slant (change source 25): the slanting state, so that the 3D panel can apply
// it again on its scene board after an undo or redo.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/SlantingActionData.h"

class SlantingActionDataDoUndo : public ActionDetails
{
  public:
    SlantingActionData data;
    // False after an execute, true after an undo.
    bool isUndo = false;
    // Set by the builder; the 3D panel clears it on the first announcement, which it does not replay.
    bool alreadyShown = false;
};
