#include "mainwindow/updater/AutoUpdatesOptionsDialog.h"

#include "appcore/CApplicationSettings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AutoUpdatesOptionsDialog::AutoUpdatesOptionsDialog()
{
    setWindowTitle(tr("Autoupdates Properties"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral(
            "Would you like Tarnwick to update itself automatically when a new update is available?"),
        this));
    m_check = new QCheckBox(QStringLiteral("Check for updates"), this);
    m_check->setChecked(isAutoUpdateEnabled());
    layout->addWidget(m_check);
    auto* buttons = new QHBoxLayout();
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    save->setDefault(true);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void AutoUpdatesOptionsDialog::run()
{
    AutoUpdatesOptionsDialog dialog;
    if (dialog.exec() == QDialog::Accepted)
        setAutoUpdateEnabled(dialog.checkBox()->isChecked());
}
