// The controller: owns the model and the undo history, runs and verifies every command, announces
// every change, replaces, loads and saves the model. Traces its history on standard output.
#pragma once

#include "commands/IController.h"
#include "commands/ProjectSelection.h"

#include <QMutex>
#include <QString>

#include <functional>
#include <vector>

class CModel;
class CProject;
class CNestedCommands;
class ICommandSelectionPredicate;

class CController : public IController
{
    Q_OBJECT

  public:
    CController();
    ~CController() override;

    IModel* getModel() override;
    bool executeCommand(ICommand* command, std::list<std::string>* messages) override;
    bool canUndo() override;
    bool canRedo() override;
    void newModel() override;
    bool loadModel(int unused, int projectId) override;
    // Save As: a fresh model opens the copy just stored, as loadModel opens a project, from memory;
    // with keepShown the model keeps its scene-facing state and only the project is exchanged.
    bool openStoredCopy(CProject* copy, bool keepShown) override;
    void notifyModelChanged(eElementChangeSource source, ActionDetails* details) override;
    bool isModified() override;
    bool isRedoing() override;
    void setExecutionBlocked(bool blocked) override { m_executionBlocked = blocked; }
    bool isExecutionBlocked() const { return m_executionBlocked; }

    // -1 with nothing applied, else the serial number of the last applied command.
    int getCurrentCommandId() const;
    // The serial number of the last applied command that changed the design, -1 without one: what
    // a save records and what tells whether the project was modified since. Selecting, changing the
    // level and switching edit modes alone leave a project unmodified.
    int getSavedStateId() const;
    // +1 per execution, -1 per undo, never reset: only differences between readings mean anything.
    int getAppliedCount() const { return m_appliedCount; }
    // Frees every command of the history (after the announcement under way, if any); nothing counts
    // as modified afterwards.
    void clearHistory();
    // Undoes, as one new history step, those of the last count applied commands that the predicate
    // chooses (newest first); undoing that step applies them again oldest first.
    void undoMatching(int count, ICommandSelectionPredicate& predicate);
    void postInfoMessage(const QString& text);

    // How newModel and loadModel make the empty model (tests point it at their own database);
    // null restores the default, a CModel on the program's local database.
    void setModelFactory(std::function<CModel*()> factory) { m_modelFactory = std::move(factory); }

    int getHistorySize() const { return static_cast<int>(m_history.size()); }
    // Whether coordinates are shown relative to the project (the last setProjectRelatedCoords).
    bool isProjectRelatedCoords() const { return m_relativeToProject; }
    int getPosition() const { return static_cast<int>(m_position); }
    // The open project's one selection.
    ProjectSelection& selection() { return m_selection; }

  signals:
    void relativeToProjectChanged(bool relativeToProjectNow);
    void broadcastInfoMessage(QString msg);

  public slots:
    void Redo() override;
    void Undo(bool bCanRedo) override;
    void Undo() override;
    bool saveModel() override;
    void setProjectRelatedCoords(bool relative);

  private:
    class OperationScope;

    // Verifies the child results of a composite's last execute; command is handed to the verifiers.
    bool verifyResults(CNestedCommands* steps, ICommand* command, std::list<std::string>* messages);
    bool verifyRecord(eElementChangeSource source, ActionDetails* record, ICommand* command,
                      std::list<std::string>* messages);
    void replaceModel();
    // The step in words for a message: its own description in quotes, else "the step".
    static std::string stepWords(ICommand* command);
    // A command that found nothing to act on: the reason for the caller's list.
    static void missedStep(ICommand* command, std::list<std::string>* messages);
    // Tells the user that the redo stopped before the command at the history position.
    void redoStopped(ICommand* command);
    // Takes the commands from position to the end off the history; they are freed once the outermost
    // controller operation has finished announcing.
    void dropFromPosition();
    void freeDropped();
    void trace(const char* label);
    void traceOpening(const char* label);
    void traceClosing(const char* label);

    bool m_executionBlocked = false;
    std::vector<ICommand*> m_history;
    size_t m_position = 0;
    CModel* m_model;
    int m_savedCommandId = -1;
    bool m_redoing = false;
    int m_appliedCount = -1;
    QMutex m_historyMutex;
    bool m_relativeToProject = false;

    int m_operationDepth = 0;
    std::vector<ICommand*> m_dropped;
    std::function<CModel*()> m_modelFactory;
    ProjectSelection m_selection;
};
