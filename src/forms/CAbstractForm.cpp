// The verify-and-apply and refresh cycles of the panels.
#include "forms/CAbstractForm.h"

#include "commands/IController.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/IModel.h"

#include <memory>

CAbstractForm::CAbstractForm(QWidget* parent) : QWidget(parent)
{
    connect(getController(), &IController::ModelChanged, this, &CAbstractForm::Update);
    connect(&m_blinker, qOverload<QColor*>(&CBlinker::stateChanged), this,
            qOverload<QColor*>(&CAbstractForm::onBlinking));
    connect(&m_blinker, qOverload<bool>(&CBlinker::stateChanged), this,
            qOverload<bool>(&CAbstractForm::onBlinking));
    m_blinker.setInterval(500);
}

CAbstractForm::~CAbstractForm() = default;

void CAbstractForm::showErrors(std::list<std::string>&) {}

bool CAbstractForm::clearsStateOnUpdate(eElementChangeSource, ActionDetails*)
{
    return true;
}

void CAbstractForm::onBlinking(QColor*) {}

void CAbstractForm::onBlinking(bool) {}

void CAbstractForm::VerifyAndApply()
{
    if (!verifyInput())
    {
        m_bRefusedWhileWatched = true;
        return;
    }
    if (m_bUpdating)
        return;
    ICommand* command = createUpdateCommand();
    if (!command)
        return;
    m_bApplying = true;
    std::list<std::string> messages;
    if (getController()->executeCommand(command, &messages))
        NotifyVerified();
    else
        NotifyNotVerified(messages);
}

void CAbstractForm::NotifyNotVerified(std::list<std::string>& p_lsMessages)
{
    m_bApplying = false;
    m_bRefusedWhileWatched = true;
    clearErrors();
    showErrors(p_lsMessages);
    m_blinker.start();
}

void CAbstractForm::NotifyInputRefused(const QString& reason)
{
    std::list<std::string> messages{reason.toStdString()};
    NotifyNotVerified(messages);
}

void CAbstractForm::NotifyVerified()
{
    m_blinker.stop();
    clearErrors();
}

void CAbstractForm::Update(eElementChangeSource p_eSource, ActionDetails* l_pDetails)
{
    if (m_bApplying)
    {
        m_bApplying = false;
        return;
    }
    if (clearsStateOnUpdate(p_eSource, l_pDetails))
        NotifyVerified();
    if (p_eSource != eElementChangeSource::ecsGeneralRefresh && !isRelevantChange(p_eSource))
        return;
    m_bUpdating = true;
    updateFromModel(getController()->getModel(), p_eSource, l_pDetails);
    m_bUpdating = false;
}

void CAbstractForm::updateForCurrentItem()
{
    const ItemIdentifier current = getController()->getModel()->getCurrentIdentifier();
    auto details = std::make_unique<ActionDetails>(ActionDetails::Updated, &current);
    Update(static_cast<eElementChangeSource>(current.itemKind), details.get());
}
