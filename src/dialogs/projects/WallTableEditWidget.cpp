// The wall point editor.
#include "dialogs/projects/WallTableEditWidget.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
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
    // Typing goes to the width as soon as the view opens the editor.
    setFocusProxy(m_widthSpinBox);
    m_widthSpinBox->installEventFilter(this);
    m_depthSpinBox->installEventFilter(this);
}

bool WallTableEditWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_widthSpinBox && watched != m_depthSpinBox)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn)
    {
        // The editor has the focus while either number has it: the view then takes the focus back
        // before it closes the editor, instead of the focus moving on by itself.
        setFocusProxy(static_cast<QWidget*>(watched));
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    const bool backward = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!forward && !backward)
        return false;
    QDoubleSpinBox* next = nullptr;
    if (forward && watched == m_widthSpinBox)
        next = m_depthSpinBox;
    else if (backward && watched == m_depthSpinBox)
        next = m_widthSpinBox;
    if (next)
    {
        next->setFocus(Qt::TabFocusReason);
        next->selectAll();
        return true;
    }
    // Out of the pair: the view's delegate watches the editor itself and commits the cell.
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
    QCoreApplication::sendEvent(this, &copy);
    return true;
}

void WallTableEditWidget::showEvent(QShowEvent* event)
{
    // The number shown is typed over, as in the table's other cells.
    m_widthSpinBox->selectAll();
    QWidget::showEvent(event);
}

void WallTableEditWidget::keyPressEvent(QKeyEvent* event)
{
    // The delegate has seen Return and commits the cell; the dialog must not take it for OK.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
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
