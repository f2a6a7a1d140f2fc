// Decides, from bounding boxes alone, what one press of Stretch or Shrink does to an assembly: which
// entities move along the plane axis, which grow or shrink, which stay, and how the assembly's size
// follows; then runs all of it through the controller as one undoable step. Free of widgets: what
// needs the user goes through IShrinkStretchPrompts.
#pragma once

#include "dialogs/assemblyplanner/CollectEntitiesWithBBoxesInAssemblyDelegate.h"

#include "dataaccess/ItemIdentifier.h"

#include <list>
#include <string>

class CNestedCommands;
class IController;

// The panel's state that a press reads. Three-component values by axis: 0 bottom-top, 1 left-right,
// 2 front-back, in the assembly's own coordinates.
struct ShrinkStretchSetup
{
    double planeLocation[3] = {0.0, 0.0, 0.0};
    double planeExtent[3] = {0.0, 0.0, 0.0};
    double assemblySize[3] = {0.0, 0.0, 0.0};
    ItemIdentifier assemblyId;
    int axis = 1;
    bool moveMode = false;
};

// What a press asks of the user.
class IShrinkStretchPrompts
{
  public:
    virtual ~IShrinkStretchPrompts() = default;
    // Boards cut across their thickness were left as they are.
    virtual void warnBoardThickness() = 0;
    // Takes the boards whose material is too short for the stretch out of crossing into refused and,
    // when there are any, asks whether to go on with the rest; false cancels the press.
    virtual bool checkMaterial(CollectedEntities& crossing, int axis, double amount,
                               CollectedEntities& refused) = 0;
    // The controller refused the change.
    virtual void showErrors(const std::list<std::string>& messages) = 0;
};

class ShrinkStretchPlanner
{
  public:
    struct Lists
    {
        CollectedEntities unchanged;
        CollectedEntities beyond;
        CollectedEntities inside;
        CollectedEntities crossing;
    };

    enum class Result
    {
        NothingDone, // no assembly, amount 0 or nothing to change: no command, no history entry
        Cancelled,   // the user cancelled the material check
        Refused,     // the controller refused the change; nothing changed
        Applied
    };

    ShrinkStretchPlanner(const ShrinkStretchSetup& setup, IController* controller);

    // Sorts the assembly's content against the plane; false when the assembly is gone.
    // thicknessWarning is set when a board cut across its thickness was left unchanged.
    bool applyShrinkStretch(Lists& lists, bool& thicknessWarning) const;
    // Appends the resize (crossing, growth amount) or move (beyond, shift amount) commands.
    void applyResize(CNestedCommands* nested, const CollectedEntities& items, double amount) const;
    void applyMove(CNestedCommands* nested, const CollectedEntities& items, double amount) const;
    static bool isInList(const CollectedEntities& items, const IEntity* entity);

    // amount is the panel's (not negative) amount.
    Result stretch(double amount, IShrinkStretchPrompts& prompts) const;
    Result shrink(double amount, bool changeDimensions, IShrinkStretchPrompts& prompts) const;

  private:
    IEntity* findAssembly() const;
    Result execute(CNestedCommands* nested, IShrinkStretchPrompts& prompts) const;

    ShrinkStretchSetup m_setup;
    IController* m_controller;
};
