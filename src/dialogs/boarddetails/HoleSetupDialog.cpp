// Hosting of the hole set-up form.
#include "dialogs/boarddetails/HoleSetupDialog.h"

#include "dialogs/boarddetails/HoleSetupForm.h"

#include <QCloseEvent>
#include <QVBoxLayout>

HoleSetupDialog::HoleSetupDialog(QWidget* parent) : CHelpDialog(QStringLiteral("hole.html"), parent) {}

// The layout makes the dialog the form's parent, so the form dies with it. m_form is set last;
// until then closing rolls nothing back.
void HoleSetupDialog::setForm(HoleSetupForm* form)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    connect(form, &HoleSetupForm::cancel, this, &HoleSetupDialog::reject);
    connect(form, &HoleSetupForm::ok, this, &HoleSetupDialog::accept);
    setWindowTitle(tr("Hole"));
    m_form = form;
}

void HoleSetupDialog::reject()
{
    // Escape, Cancel and the close button all end here.
    if (m_form)
        m_form->on_btnCancel();
    CHelpDialog::reject();
}

void HoleSetupDialog::closeEvent(QCloseEvent* event)
{
    if (m_form)
        m_form->on_btnCancel();
    event->accept();
    // Calls the base directly: going through the override above would run the rollback a second
    // time.
    CHelpDialog::reject();
}
