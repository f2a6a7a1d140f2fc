// The base of every property panel: refreshes the panel from the controller's ModelChanged, applies
// the panel's input as one verified update command, drops the echo of its own change, and shows the
// controller's messages with blinking input when an apply is refused.
#pragma once

#include "commands/ActionDetails.h"
#include "forms/CBlinker.h"
#include "model/ElementChangeSource.h"

#include <QWidget>

#include <list>
#include <string>

class ICommand;
class IModel;

class CAbstractForm : public QWidget
{
    Q_OBJECT

  public:
    explicit CAbstractForm(QWidget* parent = nullptr);
    ~CAbstractForm() override;

    virtual void deleteCurrentItem() {}
    // One update command from the widgets' values for the element shown; null when there is nothing
    // to apply. The command passes to the controller.
    virtual ICommand* createUpdateCommand() = 0;
    virtual void updateFromModel(IModel* model, eElementChangeSource source, ActionDetails* details) = 0;
    // Checks (and may correct) the input before a command is built; false stops the apply.
    virtual bool verifyInput() = 0;
    virtual bool isRelevantChange(eElementChangeSource source) = 0;
    virtual void showErrors(std::list<std::string>& messages);
    virtual void clearErrors() {}
    // Whether an incoming change ends the error state (blinking and messages).
    virtual bool clearsStateOnUpdate(eElementChangeSource source, ActionDetails* details);

    // Refreshes the panel for the model's current item, as a change of that item's kind.
    void updateForCurrentItem();

    CBlinker& blinker() { return m_blinker; }
    bool isUpdating() const { return m_bUpdating; }
    bool isApplying() const { return m_bApplying; }
    // Around an apply made for a save or an undo: whether the panel refused what it was given, or
    // still shows input it refused before.
    void beginWatchingApply() { m_bRefusedWhileWatched = false; }
    bool endWatchingApply() const { return m_bRefusedWhileWatched || m_blinker.isActive(); }

  public slots:
    void VerifyAndApply();
    void NotifyNotVerified(std::list<std::string>& p_lsMessages);
    void NotifyVerified();
    // An input the panel's own checks refused: the reason is listed as a refusal's messages are.
    void NotifyInputRefused(const QString& reason);
    virtual void setDefaults() {}
    void Update(eElementChangeSource p_eSource, ActionDetails* l_pDetails);
    virtual void onBlinking(QColor* p_pColor);
    virtual void onBlinking(bool p_bModified);

  protected:
    // True while updateFromModel runs: input signals from widgets being filled apply nothing.
    bool m_bUpdating = false;
    CBlinker m_blinker;
    // True from handing a command to the controller until its echo (or its refusal): the first
    // ModelChanged meanwhile is this panel's own change and is dropped.
    bool m_bApplying = false;
    bool m_bRefusedWhileWatched = false;
};
