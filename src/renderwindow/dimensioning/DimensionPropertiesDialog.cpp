// The dimensioning settings dialog.
#include "renderwindow/dimensioning/DimensionPropertiesDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>

// Offers metric and imperial as two exclusive radio buttons and closes with accept or reject. The
// dialog stores nothing else: a caller sets the state with setImperial before showing it and reads
// isImperial after it was accepted.
DimensionPropertiesDialog::DimensionPropertiesDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("DimensionPropertiesDialogUI");
    setWindowTitle(tr("Dimensioning Settings"));
    resize(256, 122);
    setSizeGripEnabled(false);
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    // The layout holds the dialog at its size hint, so the user cannot resize it and the size
    // given above does not last.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    auto* units = new QGroupBox(tr("Units"), this);
    units->setObjectName("groupBoxMetrics");
    auto* row = new QHBoxLayout(units);
    row->setObjectName("horizontalLayout_2");
    radioButtonMetric = new QRadioButton(tr("Metric"), units);
    radioButtonMetric->setObjectName("radioButtonMetric");
    radioButtonImperial = new QRadioButton(tr("Imperial"), units);
    radioButtonImperial->setObjectName("radioButtonImperial");
    // Imperial is the choice until setImperial is called.
    radioButtonImperial->setChecked(true);
    row->addWidget(radioButtonMetric);
    row->addWidget(radioButtonImperial);
    grid->addWidget(units, 0, 0, 1, 2);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName("horizontalLayout");
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("okButton");
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("cancelButton");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 1, 1);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Checks the wanted button instead of unchecking the other: both share the group box as parent, so
// Qt clears the other one itself.
void DimensionPropertiesDialog::setImperial(bool imperial)
{
    (imperial ? radioButtonImperial : radioButtonMetric)->setChecked(true);
}

bool DimensionPropertiesDialog::isImperial() const
{
    // One button is enough to ask, because exactly one of the two is checked.
    return radioButtonImperial->isChecked();
}
