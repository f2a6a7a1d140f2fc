// The welcome page of the new-project wizard.
#include "CAlternativeProjectWizardPage1.h"

#include <QLabel>

CAlternativeProjectWizardPage1::CAlternativeProjectWizardPage1(QWidget* parent) : QWizardPage(parent)
{
    setObjectName(QStringLiteral("CAlternativeProjectWizardPage1Class"));
    setWindowTitle(tr("Form"));
    resize(721, 401);
    setMinimumSize(721, 401);
    setMaximumSize(721, 401);
    auto* label = new QLabel(tr("Welcome to new project creation wizard"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(40, 40, 631, 61);
    QFont font = label->font();
    font.setPointSize(26);
    label->setFont(font);
}
