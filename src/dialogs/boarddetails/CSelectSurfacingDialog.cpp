// The surfacing dialog.
#include "dialogs/boarddetails/CSelectSurfacingDialog.h"

#include "codes/MaterialGroup.h"
#include "dialogs/boarddetails/CSelectMaterialWidget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Lets the user pick a surface material and the direction of the surfacing, and hands both back as
// plain codes without applying anything. The constructor builds the layout and fills the material
// table once, so a caller can preselect a material and an orientation right after construction. Ok
// and Cancel merely close the dialog with the accepted or rejected result, and the getters read
// the current state of the widgets.
CSelectSurfacingDialog::CSelectSurfacingDialog(QWidget* parent)
    : CHelpDialog(QStringLiteral("surface.html"), parent), m_materials(new CSelectMaterialWidget(this)),
      m_ok(new QPushButton(QStringLiteral("Ok"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("CSelectSurfacingDialogClass"));
    setWindowTitle(QStringLiteral("Surface"));
    resize(470, 330);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    m_materials->setObjectName(QStringLiteral("widgetSelectMaterial"));
    layout->addWidget(m_materials);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok->setObjectName(QStringLiteral("pushButtonOK"));
    m_cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    auto* group = new QGroupBox(QStringLiteral("Surface orientation"), this);
    group->setObjectName(QStringLiteral("orientGB"));
    group->setMinimumSize(222, 70);
    auto* groupLayout = new QHBoxLayout(group);
    // Both radio buttons share the group box as parent, which makes them exclusive: checking one
    // unchecks the other.
    m_length = new QRadioButton(QStringLiteral("length"), group);
    m_length->setObjectName(QStringLiteral("orient_length_rButton"));
    m_width = new QRadioButton(QStringLiteral("width"), group);
    m_width->setObjectName(QStringLiteral("orient_width_rButton"));
    // Length is the starting choice, so an orientation that is never set reads back as
    // OrientationLength, 2.
    m_length->setChecked(true);
    groupLayout->addWidget(m_length);
    groupLayout->addWidget(m_width);
    layout->addWidget(group);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Filling here means the rows already exist when selectMaterial is called. The mask 1 + 16
    // leaves out the three size columns.
    m_materials->fillTable(eMaterialGroup::Surface,
                           CSelectMaterialWidget::ColumnName | CSelectMaterialWidget::ColumnNotes);
}

// An id that is not in the surface group leaves the selection unchanged.
void CSelectSurfacingDialog::selectMaterial(int databaseId)
{
    m_materials->selectMaterial(databaseId);
}

// Returns 0 when no row is selected, so a caller has to tell that apart from a real id even after
// the dialog was accepted.
int CSelectSurfacingDialog::getSelectedMaterialId() const
{
    return m_materials->getSelectedMaterialId();
}

// Checking a button is enough to replace the earlier choice: code 1 checks width, which unchecks
// length, and getSurfaceOrientation then returns 1.
void CSelectSurfacingDialog::setSurfaceOrientation(int code)
{
    if (code == OrientationLength)
        m_length->setChecked(true);
    else if (code == OrientationWidth)
        m_width->setChecked(true);
}

int CSelectSurfacingDialog::getSurfaceOrientation() const
{
    if (m_length->isChecked())
        return OrientationLength;
    // OrientationNone needs both buttons unchecked. The constructor checks one, and a click on an
    // exclusive button cannot uncheck it, so normal use yields 1 or 2.
    return m_width->isChecked() ? OrientationWidth : OrientationNone;
}
