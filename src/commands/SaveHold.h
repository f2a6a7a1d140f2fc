// Holds the controller's saves while a dialog has the model in a state that must not be stored (a
// hole applied provisionally outside the history). A save asked for meanwhile is not written; it
// runs once the last hold ends.
#pragma once

class SaveHold
{
  public:
    SaveHold();
    ~SaveHold();
    SaveHold(const SaveHold&) = delete;
    SaveHold& operator=(const SaveHold&) = delete;

    static bool isHeld();
    // Remembers a save asked for while held.
    static void deferSave();
};
