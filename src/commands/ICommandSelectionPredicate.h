// Chooses commands of the history for the controller's undoMatching.
#pragma once

class ICommand;

class ICommandSelectionPredicate
{
  public:
    virtual ~ICommandSelectionPredicate() = default;
    virtual bool operator()(ICommand* command) = 0;
};
