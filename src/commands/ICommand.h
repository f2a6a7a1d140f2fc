// The undoable command: applies its change to the model, reverts it, names its change source and
// returns a change record from both directions. Every edit of the design is one.
#pragma once

#include "model/ElementChangeSource.h"

#include <string>

class ActionDetails;
class IModel;

class ICommand
{
  public:
    ICommand();
    ICommand(const ICommand&) = delete;
    ICommand& operator=(const ICommand&) = delete;
    virtual ~ICommand() = default;

    // The record of what the command did, owned by the command; null when it changed nothing.
    virtual ActionDetails* execute(IModel* model) = 0;
    virtual ActionDetails* undo(IModel* model) = 0;
    // The eElementChangeSource to announce for the last execute or undo.
    virtual eElementChangeSource getChangeSource() = 0;
    virtual void setNotifying(bool notifying) { m_notifying = notifying; }
    virtual bool isNotifying() { return m_notifying; }
    virtual void setRedoable(bool redoable) { m_redoable = redoable; }
    virtual bool isRedoable() { return m_redoable; }
    // False for commands that change only what is shown or chosen (the current element, face or
    // level, an edit mode, a filter) and nothing that is saved with the project.
    virtual bool changesDesign() const { return true; }

    // Serial number from a process-wide counter; the controller compares them to tell whether the
    // model was saved.
    int getId() const { return m_id; }

    // The last execute found nothing of what it acts on (an element, its parent or a free key) and
    // changed nothing (a composite stopped at such a child; its undo takes back the children that
    // ran). The controller refuses such a step, and a redo stops before it.
    bool hasMissed() const { return m_missed; }
    // What the last execute acts on, in words, for the message of a redo that stops at it.
    virtual std::string describe() const { return std::string(); }

  protected:
    // Commands call it at the start of every execute (false) and where they find no target (true).
    void setMissed(bool missed) { m_missed = missed; }

  private:
    int m_id;
    bool m_missed = false;
    bool m_notifying = true;
    bool m_redoable = true;
};
