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
    // Wrapped, so that the text stays whole where the font is wider than the form assumed.
    label->setGeometry(40, 40, 631, 101);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSize(26);
    label->setFont(font);
}
