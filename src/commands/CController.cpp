// The controller: command execution with verification, the undo history, announcements and the model.
#include "commands/CController.h"

#include "commands/CNegateWrapperCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CRotateItemCommand.h"
#include "commands/ICommandSelectionPredicate.h"
#include "commands/ObjectCommandSupport.h"
#include "commands/SaveHold.h"
#include "dataaccess/IEntity.h"
#include "model/CBoard.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "model/IVerifiable.h"
#include "model/ModelHooks.h"
#include "platform/BusyStep.h"
#include "platform/DeferredUpdates.h"
#include "platform/UserMessages.h"

#include <QtDebug>

#include <iostream>
#include <typeinfo>

namespace
{
// The composite inside a negate wrapper, when the command is exactly such a wrapper.
CNestedCommands* asWrappedComposite(ICommand* command)
{
    if (typeid(*command) != typeid(CNegateWrapperCommand))
        return nullptr;
    ICommand* wrapped = static_cast<CNegateWrapperCommand*>(command)->getWrapped();
    return CNestedCommands::exactly(wrapped);
}

bool isItemSource(eElementChangeSource source)
{
    return (source >= eElementChangeSource::ecsAssembly &&
            source <= eElementChangeSource::ecsBoardInHardwareInDrawer) ||
           source == eElementChangeSource::ecsHoleInEdge || source == eElementChangeSource::ecsHoleInSurface;
}
} // namespace

// Counts nested controller operations so that commands taken off the history are freed only after
// every announcement that may still hand out their records has been delivered.
class CController::OperationScope
{
  public:
    explicit OperationScope(CController& controller) : m_controller(controller)
    {
        if (++m_controller.m_operationDepth == 1)
            m_controller.m_selection.setOperationRunning(true);
    }
    ~OperationScope()
    {
        if (--m_controller.m_operationDepth == 0)
        {
            m_controller.freeDropped();
            // The selection follows the model once the whole operation has been announced.
            m_controller.m_selection.setOperationRunning(false);
            m_controller.m_selection.settle();
        }
    }

  private:
    CController& m_controller;
};

CController::CController() : m_model(new CModel)
{
}

CController::~CController()
{
    modelhooks::installCurrentModel(nullptr);
    modelhooks::installAnnouncer(nullptr);
    clearHistory();
    freeDropped();
    delete m_model;
}

IModel* CController::getModel()
{
    return m_model;
}

bool CController::canUndo()
{
    return m_position > 0;
}

bool CController::canRedo()
{
    return m_position < m_history.size();
}

bool CController::isRedoing()
{
    return m_redoing;
}

int CController::getCurrentCommandId() const
{
    return m_position == 0 ? -1 : m_history[m_position - 1]->getId();
}

int CController::getSavedStateId() const
{
    for (size_t i = m_position; i > 0; --i)
        if (m_history[i - 1]->changesDesign())
            return m_history[i - 1]->getId();
    return -1;
}

bool CController::isModified()
{
    return getSavedStateId() != m_savedCommandId;
}

void CController::trace(const char* label)
{
    std::cout << label << m_position << " of " << m_history.size() << '\n';
}

void CController::traceOpening(const char* label)
{
    std::cout << '\n';
    trace(label);
    std::cout.flush();
}

void CController::traceClosing(const char* label)
{
    trace(label);
    std::cout << '\n';
    std::cout.flush();
}

bool CController::verifyRecord(eElementChangeSource source, ActionDetails* record, ICommand* command,
                               std::list<std::string>* messages)
{
    if (!record)
        return true;
    if (record->action != ActionDetails::Inserted && record->action != ActionDetails::Cloned &&
        record->action != ActionDetails::Updated)
        return true;
    IEntity* entity = nullptr;
    IEntity* parent = nullptr;
    if (source == eElementChangeSource::ecsProject)
        entity = m_model->getProject();
    else if (isItemSource(source))
    {
        entity = m_model->getEntityFromId(record->getItemIdentifier());
        if (entity)
            parent = entity->getParent();
    }
    auto* verifiable = dynamic_cast<IVerifiable*>(entity);
    if (!verifiable)
        return true;
    if (messages)
        return verifiable->verify(parent, command, itemKindOf(source), messages);
    std::list<std::string> scratch;
    return verifiable->verify(parent, nullptr, itemKindOf(source), &scratch);
}

bool CController::verifyResults(CNestedCommands* steps, ICommand* command, std::list<std::string>* messages)
{
    for (const CNestedCommands::ChildResult& result : steps->getChildResults())
        if (!verifyRecord(result.first, result.second, command, messages))
            return false;
    return true;
}

bool CController::executeCommand(ICommand* command, std::list<std::string>* messages)
{
    if (!command)
        return false;
    OperationScope scope(*this);
    // The receivers redraw once for all the announcements of the step.
    platform::DeferredUpdates updates;
    traceOpening("executeCommand before: ");
    std::cout << "Update source: " << kindValue(command->getChangeSource()) << '\n';
    std::cout.flush();

    CNestedCommands* composite = CNestedCommands::exactly(command);
    // A wrapper of a composite runs like the composite it turns around.
    CNestedCommands* steps = composite ? composite : asWrappedComposite(command);
    if (steps && steps->getCommands().empty())
    {
        // An empty step would only make Undo do nothing once.
        delete command;
        return false;
    }
    bool ok = true;
    ActionDetails* record = nullptr;
    if (steps)
    {
        steps->setNotifyPerChild(false);
        command->execute(m_model);
        ++m_appliedCount;
        if (command->hasMissed())
        {
            // A composite that stopped at a child is taken back as far as it ran.
            missedStep(command, messages);
            command->undo(m_model);
            --m_appliedCount;
            delete command;
            return false;
        }
        // The verifiers see the composite itself, never a wrapper.
        ok = verifyResults(steps, composite, messages);
    }
    else
    {
        record = command->execute(m_model);
        ++m_appliedCount;
        if (command->hasMissed())
        {
            // It changed nothing: there is nothing to undo and nothing to keep on the history.
            missedStep(command, messages);
            --m_appliedCount;
            delete command;
            return false;
        }
        ok = verifyRecord(command->getChangeSource(), record, nullptr, messages);
    }

    if (!ok || m_executionBlocked)
    {
        // A composite's undo clears the block; the announcement that set it is still running.
        const bool blocked = m_executionBlocked;
        command->undo(m_model);
        m_executionBlocked = blocked;
        --m_appliedCount;
        delete command;
        return false;
    }

    dropFromPosition();
    m_history.push_back(command);
    m_position = m_history.size();

    if (steps)
    {
        // Run it once more, this time announcing every child but the last one.
        command->undo(m_model);
        --m_appliedCount;
        steps->setNotifyPerChild(true);
        record = command->execute(m_model);
        ++m_appliedCount;
    }
    emit ModelChanged(command->getChangeSource(), record);
    traceClosing("executeCommand after: ");
    return true;
}

void CController::Undo(bool bCanRedo)
{
    // A receiver of an undo or redo announcement must not step the history again.
    if (!m_historyMutex.tryLock())
    {
        qWarning("Undo ignored: an undo or redo is still being announced.");
        return;
    }
    {
        OperationScope scope(*this);
        platform::DeferredUpdates updates;
        traceOpening("Undo before: ");
        if (canUndo())
        {
            --m_position;
            ICommand* command = m_history[m_position];
            if (CNestedCommands* composite = CNestedCommands::exactly(command))
                composite->setNotifyPerChild(true);
            ActionDetails* record = command->undo(m_model);
            --m_appliedCount;
            const eElementChangeSource source = command->getChangeSource();
            if (!bCanRedo || !command->isRedoable())
                dropFromPosition();
            emit ModelChanged(source, record);
        }
        traceClosing("Undo after: ");
    }
    m_historyMutex.unlock();
}

void CController::Undo()
{
    Undo(true);
}

void CController::Redo()
{
    if (!m_historyMutex.tryLock())
    {
        qWarning("Redo ignored: an undo or redo is still being announced.");
        return;
    }
    {
        OperationScope scope(*this);
        platform::DeferredUpdates updates;
        m_redoing = true;
        traceOpening("Redo before: ");
        if (canRedo())
        {
            ICommand* command = m_history[m_position];
            CNestedCommands* composite = CNestedCommands::exactly(command);
            bool found = true;
            if (composite)
            {
                // A trial run without announcements: a step whose later child misses its target is taken
                // back whole before anyone has been told about its first children.
                composite->setNotifyPerChild(false);
                command->execute(m_model);
                found = !command->hasMissed();
                command->undo(m_model);
                composite->setNotifyPerChild(true);
            }
            ActionDetails* record = found ? command->execute(m_model) : nullptr;
            if (found && !command->hasMissed())
            {
                ++m_appliedCount;
                ++m_position;
                emit ModelChanged(command->getChangeSource(), record);
            }
            else
            {
                // The redo stops before this step; it and the steps after it stay undone.
                if (composite && found)
                    command->undo(m_model);
                redoStopped(command);
            }
        }
        traceClosing("Redo after: ");
        m_redoing = false;
    }
    m_historyMutex.unlock();
}

namespace
{
// A step in words: its own, else what its change source names.
std::string wordsFor(ICommand* command)
{
    if (std::string words = command->describe(); !words.empty())
        return words;
    const eElementChangeSource source = command->getChangeSource();
    if (isItemSource(source) && source != eElementChangeSource::ecsHoleInEdge &&
        source != eElementChangeSource::ecsHoleInSurface)
        return "Change of " + objectcommands::kindWord(itemKindOf(source));
    switch (source)
    {
    case eElementChangeSource::ecsShapeEdit:
        return "Outline edit";
    case eElementChangeSource::ecsSlant:
        return "Slant";
    case eElementChangeSource::ecsHoleInEdge:
    case eElementChangeSource::ecsHoleInSurface:
        return "Hole";
    case eElementChangeSource::ecsDimDrawing:
        return "Dimension drawing";
    case eElementChangeSource::ecsDimLine:
        return "Dimension line";
    default:
        return std::string();
    }
}
} // namespace

std::string CController::stepWords(ICommand* command)
{
    const std::string words = wordsFor(command);
    return words.empty() ? std::string("the step") : "the step (" + words + ")";
}

void CController::missedStep(ICommand* command, std::list<std::string>* messages)
{
    if (messages)
        messages->push_back("Nothing was changed: " + stepWords(command) + " found nothing to act on in the project.");
}

void CController::redoStopped(ICommand* command)
{
    const QString text =
        tr("Redo stopped at step %1 of %2%3: what it acts on is not in the project as it was. Nothing of "
           "this step was applied; it and the steps after it stay undone.")
            .arg(m_position + 1)
            .arg(m_history.size())
            .arg(wordsFor(command).empty() ? QString()
                                           : QStringLiteral(" (%1)").arg(QString::fromStdString(wordsFor(command))));
    qWarning("%s", qPrintable(text));
    postInfoMessage(text);
    platform::warning(nullptr, tr("Redo"), text);
}

void CController::undoMatching(int count, ICommandSelectionPredicate& predicate)
{
    if (count <= 0)
        return;
    std::vector<ICommand*> collected;
    for (size_t index = m_position; index > 0 && count > 0; --index, --count)
        if (predicate(m_history[index - 1]))
            collected.push_back(m_history[index - 1]);
    if (collected.empty())
        return;
    // The composite only refers to history commands; the wrapper frees the composite, not them.
    auto* composite = new CNestedCommands(false);
    for (auto it = collected.rbegin(); it != collected.rend(); ++it)
        composite->addCommand(*it);
    executeCommand(new CNegateWrapperCommand(composite, true), nullptr);
}

void CController::dropFromPosition()
{
    m_dropped.insert(m_dropped.end(), m_history.begin() + m_position, m_history.end());
    m_history.erase(m_history.begin() + m_position, m_history.end());
    m_position = m_history.size();
}

void CController::freeDropped()
{
    // Oldest first, so that a wrapper goes after the commands its composite refers to.
    std::vector<ICommand*> dropped;
    dropped.swap(m_dropped);
    for (ICommand* command : dropped)
        delete command;
}

void CController::clearHistory()
{
    m_position = 0;
    dropFromPosition();
    m_savedCommandId = -1;
    if (m_operationDepth == 0)
        freeDropped();
}

bool CController::saveModel()
{
    // A dialog holds the model in a state that must not be stored: the save waits for it.
    if (SaveHold::isHeld())
    {
        SaveHold::deferSave();
        return false;
    }
    platform::BusyStep busy(tr("Saving the project..."));
    const bool saved = m_model->save();
    if (saved)
        m_savedCommandId = getSavedStateId();
    return saved;
}

void CController::notifyModelChanged(eElementChangeSource source, ActionDetails* details)
{
    platform::busyTick();
    emit ModelChanged(source, details);
    if (m_operationDepth == 0)
        m_selection.settle();
}

void CController::replaceModel()
{
    CModel* previous = m_model;
    m_model = m_modelFactory ? m_modelFactory() : new CModel;
    delete previous;
    clearHistory();
    emit ModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
}

void CController::newModel()
{
    OperationScope scope(*this);
    replaceModel();
    modelhooks::clearEngineMaterials();
    emit ModelChanged(eElementChangeSource::ecsGeneralRefresh, nullptr);
    emit ModelChanged(eElementChangeSource::ecsCurrentLevel, nullptr);
    emit ModelChanged(eElementChangeSource::ecsRepaint, nullptr);
}

bool CController::loadModel(int unused, int projectId)
{
    OperationScope scope(*this);
    platform::BusyStep busy(tr("Opening the project..."));
    replaceModel();
    const bool loaded = m_model->load(unused, projectId);
    emit ModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
    emit ModelChanged(eElementChangeSource::ecsGeneralRefresh, nullptr);
    emit ModelChanged(eElementChangeSource::ecsCurrentLevel, nullptr);
    return loaded;
}

bool CController::openStoredCopy(CProject* copy, bool keepShown)
{
    OperationScope scope(*this);
    if (keepShown && m_model->getProject())
    {
        // A freshly opened copy has no history; the forms and sheets read the copy's values.
        clearHistory();
        const bool adopted = m_model->adoptStoredCopy(copy);
        emit ModelChanged(eElementChangeSource::ecsGeneralRefresh, nullptr);
        emit ModelChanged(eElementChangeSource::ecsRepaint, nullptr);
        return adopted;
    }
    platform::BusyStep busy(tr("Opening the project..."));
    replaceModel();
    const bool opened = m_model->openStoredCopy(copy);
    emit ModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
    emit ModelChanged(eElementChangeSource::ecsGeneralRefresh, nullptr);
    emit ModelChanged(eElementChangeSource::ecsCurrentLevel, nullptr);
    return opened;
}

void CController::setProjectRelatedCoords(bool relative)
{
    if (relative == m_relativeToProject)
        return;
    m_relativeToProject = relative;
    emit relativeToProjectChanged(relative);
}

void CController::postInfoMessage(const QString& text)
{
    emit broadcastInfoMessage(text);
}
