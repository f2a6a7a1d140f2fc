// Form of the graphical options dialog: a slider and a spin box that follow each other.
#include "renderwindow/engine/CGraphicalOptionsDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

CGraphicalOptionsDialog::CGraphicalOptionsDialog(float value, QWidget* parent)
    : QDialog(parent), m_value(value)
{
    setupUi();
    m_slider->setValue(static_cast<int>(value));
}

void CGraphicalOptionsDialog::setupUi()
{
    setObjectName(QStringLiteral("CGraphicalOptionsDialogForm"));
    resize(402, 184);
    setWindowTitle(QStringLiteral("Set Graphical Options"));

    auto* layout = new QVBoxLayout(this);
    m_groupBox = new QGroupBox(QStringLiteral("Graphical options"), this);
    m_groupBox->setObjectName(QStringLiteral("groupBoxOptions"));
    auto* row = new QHBoxLayout(m_groupBox);
    m_label = new QLabel(QStringLiteral("Explosion distance (1-10):"), m_groupBox);
    m_label->setObjectName(QStringLiteral("labelExplosionDistance"));
    row->addWidget(m_label);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_slider = new QSlider(Qt::Horizontal, m_groupBox);
    m_slider->setObjectName(QStringLiteral("sliderExplosionDistance"));
    m_slider->setRange(1, 10);
    m_slider->setValue(1);
    row->addWidget(m_slider);
    m_spinBox = new QSpinBox(m_groupBox);
    m_spinBox->setObjectName(QStringLiteral("spinBoxExplosionDistance"));
    m_spinBox->setRange(1, 10);
    m_spinBox->setValue(1);
    row->addWidget(m_spinBox);
    layout->addWidget(m_groupBox);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // The button named btnCancel shows "OK" and accepts; btnOK shows "Cancel" and rejects.
    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnCancel = new QPushButton(QStringLiteral("OK"), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(m_btnCancel);
    buttons->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_btnOK = new QPushButton(QStringLiteral("Cancel"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    buttons->addWidget(m_btnOK);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(buttons);

    connect(m_slider, &QSlider::valueChanged, m_spinBox, &QSpinBox::setValue);
    connect(m_spinBox, qOverload<int>(&QSpinBox::valueChanged), m_slider, &QSlider::setValue);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::reject);
}

bool CGraphicalOptionsDialog::isChanged() const
{
    return static_cast<float>(m_slider->value()) != m_value;
}

float CGraphicalOptionsDialog::getSettings() const
{
    return static_cast<float>(m_slider->value());
}
