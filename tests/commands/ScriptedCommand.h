// Test doubles: a command that writes what happens to it into a shared log, and a recorder of the
// controller's announcements.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/CController.h"
#include "commands/ICommand.h"
#include "dataaccess/ItemIdentifier.h"

#include <QObject>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct CommandLog
{
    std::vector<std::string> events;
    std::set<std::string> freed;
};

// Changes nothing in the model; returns an updated-record of its source and identifier, or null.
class ScriptedCommand : public ICommand
{
  public:
    ScriptedCommand(CommandLog& log, std::string name, int source, int action = ActionDetails::Updated,
                    const ItemIdentifier* identifier = nullptr)
        : m_log(log), m_name(std::move(name)), m_source(source), m_action(action),
          m_identifier(identifier ? *identifier : ItemIdentifier())
    {
    }
    ~ScriptedCommand() override { m_log.freed.insert(m_name); }

    ActionDetails* execute(IModel*) override { return run("exec ", false); }
    ActionDetails* undo(IModel*) override { return run("undo ", true); }
    eElementChangeSource getChangeSource() override { return kindFromValue<eElementChangeSource>(m_source); }

    const std::string& getName() const { return m_name; }
    // Runs inside execute, after the log entry (for receivers' re-entrance tests and model edits).
    std::function<void()> onExecute;
    bool returnsRecord = true;

  private:
    ActionDetails* run(const char* what, bool undone)
    {
        m_log.events.push_back(what + m_name);
        if (!undone && onExecute)
            onExecute();
        if (!returnsRecord)
            return nullptr;
        m_record = std::make_unique<ActionDetails>(
            m_action, m_identifier.path.empty() ? nullptr : &m_identifier, undone);
        return m_record.get();
    }

    CommandLog& m_log;
    std::string m_name;
    int m_source;
    int m_action;
    ItemIdentifier m_identifier;
    std::unique_ptr<ActionDetails> m_record;
};

// Records every ModelChanged of the process-wide controller while it lives.
class AnnouncementRecorder
{
  public:
    struct Entry
    {
        int source;
        ActionDetails* details;
        int action;
        bool undone;
        int effectiveAction;
    };

    AnnouncementRecorder()
    {
        QObject::connect(controller(), &IController::ModelChanged, &m_context,
                         [this](eElementChangeSource source, ActionDetails* details)
                         {
                             // The record is valid only during the announcement: keep what it says.
                             entries.push_back({kindValue(source), details, details ? details->action : -1,
                                                details ? details->undone : false,
                                                details ? details->getEffectiveAction() : -1});
                             if (onAnnouncement)
                                 onAnnouncement(kindValue(source), details);
                         });
    }

    std::vector<int> sources() const
    {
        std::vector<int> result;
        for (const Entry& entry : entries)
            result.push_back(entry.source);
        return result;
    }

    // The controller with the model's hooks to it, as the composition root installs them.
    static CController* controller()
    {
        installControllerHooks();
        return static_cast<CController*>(getController());
    }

    std::vector<Entry> entries;
    std::function<void(int, ActionDetails*)> onAnnouncement;

  private:
    QObject m_context;
};
