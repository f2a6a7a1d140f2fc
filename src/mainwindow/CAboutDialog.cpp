// The About box's form.
#include "mainwindow/CAboutDialog.h"

#include "appcore/CApplicationSettings.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace
{
QString translated(const char* text)
{
    return QCoreApplication::translate("CAboutDialogClass", text);
}

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

CAboutDialog::CAboutDialog(QWidget* parent) : CHelpDialog(QStringLiteral("about.html"), parent)
{
    setupUi();
    setWindowIcon(QIcon(QStringLiteral(":/TW_V21/Resources/AppIcon.PNG")));
    m_labVersion->setText(getApplicationVersion());
    connect(m_btnOk, &QPushButton::clicked, this, &QWidget::close);
}

void CAboutDialog::setupUi()
{
    setObjectName(QStringLiteral("CAboutDialogClass"));
    setWindowTitle(translated("About"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(447, 275);
    setAutoFillBackground(false);

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    m_pbImage = new QGraphicsView(this);
    m_pbImage->setObjectName(QStringLiteral("pbImage"));
    m_pbImage->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pbImage->setMaximumSize(161, 251);
    grid->addWidget(m_pbImage, 0, 0, 5, 1);

    grid->addWidget(makeLabel(QStringLiteral("labelName"), translated("Product Name:"), this), 0, 1);
    grid->addWidget(makeLabel(QStringLiteral("labelProduct"), translated("Tarnwick 3D Pro"), this), 0, 2);
    grid->addWidget(makeLabel(QStringLiteral("label_2"), translated("Version:"), this), 1, 1);
    m_labVersion = makeLabel(QStringLiteral("labVersion"), QStringLiteral("2.0"), this);
    grid->addWidget(m_labVersion, 1, 2);

    // Wrapped: on one line it is wider than the fixed dialog's text column.
    QLabel* copyright =
        makeLabel(QStringLiteral("labelCopyright"),
                  translated("Copyright \u00a9 2009-2026 Tarnwick Inc. All rights reserved."), this);
    copyright->setWordWrap(true);
    grid->addWidget(copyright, 2, 1, 1, 2);
    QLabel* url = makeLabel(QStringLiteral("labelUrl"),
                            getSupportUrl() + translated(" For Instructions, Videos, Etc."), this);
    url->setWordWrap(true);
    grid->addWidget(url, 3, 1, 1, 2);

    m_btnOk = new QPushButton(translated("Ok"), this);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    grid->addWidget(m_btnOk, 4, 2, Qt::AlignRight);
}
