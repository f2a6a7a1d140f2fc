#include "mainwindow/updater/UpdateDescriptionDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

UpdateDescriptionDialog::UpdateDescriptionDialog(const QString& description, const QString& downloadFolder,
                                                 bool launchAfterDownload)
{
    setWindowTitle(QStringLiteral("A new version of Tarnwick available"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // The server's text is shown as it is, never interpreted as markup.
    auto* text = new QLabel(description + QStringLiteral("\nDo you want to download it?"), this);
    text->setTextFormat(Qt::PlainText);
    text->setObjectName(QStringLiteral("descriptionLabel"));
    layout->addWidget(text);
    layout->addWidget(new QLabel(QStringLiteral("Download to:"), this));
    auto* folderRow = new QHBoxLayout();
    m_folder = new QLineEdit(downloadFolder, this);
    m_browse = new QPushButton(tr("&Browse..."), this);
    folderRow->addWidget(m_folder);
    folderRow->addWidget(m_browse);
    layout->addLayout(folderRow);
    m_launch = new QCheckBox(QStringLiteral("Launch installer after download is finished."), this);
    m_launch->setChecked(launchAfterDownload);
    layout->addWidget(m_launch);
    m_doNotShow = new QCheckBox(QStringLiteral("Do not show this message again."), this);
    layout->addWidget(m_doNotShow);
    auto* buttons = new QHBoxLayout();
    m_yes = new QPushButton(QStringLiteral("Yes"), this);
    m_no = new QPushButton(QStringLiteral("No"), this);
    m_yes->setDefault(true);
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    layout->addLayout(buttons);
    connect(m_yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);
}
