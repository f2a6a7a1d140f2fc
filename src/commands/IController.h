// The controller as the rest of the program sees it: runs commands on the model, keeps the undo
// history and announces every change with ModelChanged, the one change notification of the system.
#pragma once

#include "commands/ActionDetails.h"
#include "model/ElementChangeSource.h"

#include <QObject>

#include <list>
#include <string>

class ICommand;
class CProject;
class IModel;

class IController : public QObject
{
    Q_OBJECT

  public:
    IController() = default;

    virtual IModel* getModel() = 0;
    // Takes ownership of the command whatever the outcome. Executes it, verifies what it inserted,
    // cloned or updated and, on success, puts it on the history and announces it. On failure the
    // command is undone and freed and the verifiers' messages are appended to the list (may be null).
    // A composite without children is refused.
    virtual bool executeCommand(ICommand* command, std::list<std::string>* messages) = 0;
    virtual bool canUndo() = 0;
    virtual bool canRedo() = 0;
    virtual void newModel() = 0;
    // False when the project could not be loaded; the model is then empty.
    virtual bool loadModel(int unused, int projectId) = 0;
    // Save As: opens the copy just stored from memory, as loadModel opens a project; takes ownership.
    // With keepShown the copy is the open design as shown: it takes the open project's place and
    // the views, sheets and forms keep what they show (they name its items by the keys it keeps).
    virtual bool openStoredCopy(CProject* copy, bool keepShown) = 0;
    virtual bool saveModel() = 0;
    // Emits ModelChanged with both arguments; the record stays the caller's.
    virtual void notifyModelChanged(eElementChangeSource source, ActionDetails* details) = 0;
    virtual bool isModified() = 0;
    virtual bool isRedoing() = 0;
    // Set by a composite while it announces the undo of its later children: commands executed
    // meanwhile are rejected.
    virtual void setExecutionBlocked(bool blocked) = 0;

  signals:
    void ModelChanged(eElementChangeSource source, ActionDetails* details);

  public slots:
    virtual void Redo() = 0;
    virtual void Undo(bool bCanRedo) = 0;
    virtual void Undo() = 0;
};

// The one controller of the process, made on first use and freed at exit; never null.
IController* getController();
// Makes the controller and installs the model's hooks to it (its current model, its change
// announcements, the rotation test of the board checks); the composition root calls it first, and so
// do tests that drive the model through the controller.
void installControllerHooks();
