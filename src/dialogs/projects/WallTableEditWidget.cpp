// The wall point editor.
#include "dialogs/projects/WallTableEditWidget.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QSpacerItem>

namespace
{
QDoubleSpinBox* makeCoordinateBox(QWidget* parent, const char* name)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // Walls keep their fractions: a point typed or stored as 12.9 stays 12.9.
    box->setDecimals(4);
    box->setMinimum(0.0);
    box->setSingleStep(1.0);
    return box;
}
} // namespace

WallTableEditWidget::WallTableEditWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WallTableEditWidgetClass"));
    resize(151, 43);
    setAutoFillBackground(true);
    setWindowTitle(QString());
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(3, 0, 3, 0);
    auto* inner = new QHBoxLayout();
    inner->setObjectName(QStringLiteral("horizontalLayout"));
    inner->setSpacing(0);
    inner->setSizeConstraint(QLayout::SetMinimumSize);
    m_widthSpinBox = makeCoordinateBox(this, "widthSpinBox");
    m_depthSpinBox = makeCoordinateBox(this, "depthSpinBox");
    inner->addWidget(m_widthSpinBox);
    inner->addItem(new QSpacerItem(39, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    inner->addWidget(m_depthSpinBox);
    outer->addLayout(inner);
}

void WallTableEditWidget::setWidthMaximum(double maximum)
{
    m_widthSpinBox->setMaximum(maximum);
}

void WallTableEditWidget::setDepthMaximum(double maximum)
{
    m_depthSpinBox->setMaximum(maximum);
}

double WallTableEditWidget::widthValue() const
{
    return m_widthSpinBox->value();
}

double WallTableEditWidget::depthValue() const
{
    return m_depthSpinBox->value();
}

void WallTableEditWidget::setWidthValue(double value)
{
    m_widthSpinBox->setValue(value);
}

void WallTableEditWidget::setDepthValue(double value)
{
    m_depthSpinBox->setValue(value);
}
