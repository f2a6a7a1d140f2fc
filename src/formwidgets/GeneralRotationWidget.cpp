// Reading and showing the rotation block, and its part of the panel's focus chain.
#include "formwidgets/GeneralRotationWidget.h"

#include "lengthinputs/FractionSpinBox.h"
#include "lengthinputs/LengthFormat.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLocale>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// The fixed angles stay first in the combo box; values typed or shown besides them follow.
constexpr int kFixedAngles = 7;
} // namespace

GeneralRotationWidget::GeneralRotationWidget(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    FractionSpinBox* const boxes[6] = {ui.doubleSpinBoxPivotLeft,   ui.doubleSpinBoxPivotfront,
                                       ui.doubleSpinBoxPivotBottom, ui.doubleSpinBoxHandleLeft,
                                       ui.doubleSpinBoxHandleFront, ui.doubleSpinBoxHandleBottom};
    std::copy(std::begin(boxes), std::end(boxes), m_coordinates);

    connect(ui.comboBoxRotation, &QComboBox::currentIndexChanged, this, &GeneralRotationWidget::Verify);
    for (FractionSpinBox* box : m_coordinates)
        connect(box, &QDoubleSpinBox::valueChanged, this, &GeneralRotationWidget::Verify);
    connect(ui.radioButtonClockWise, &QRadioButton::toggled, this, &GeneralRotationWidget::Verify);
}

void GeneralRotationWidget::Verify()
{
    // The controls' own signals while refresh or reset writes them: reading them back now would overwrite the
    // fields not yet shown with the controls' old values.
    if (m_bRefreshing)
        return;
    bool ok = false;
    const double angle = QLocale::c().toDouble(ui.comboBoxRotation->currentText().trimmed(), &ok);
    m_dAngle = ok && std::isfinite(angle) ? angle : 0.0;
    m_dPivotLeft = ui.doubleSpinBoxPivotLeft->value();
    m_dPivotFront = ui.doubleSpinBoxPivotfront->value();
    m_dPivotBottom = ui.doubleSpinBoxPivotBottom->value();
    m_dHandleLeft = ui.doubleSpinBoxHandleLeft->value();
    m_dHandleFront = ui.doubleSpinBoxHandleFront->value();
    m_dHandleBottom = ui.doubleSpinBoxHandleBottom->value();
    m_nDirection = ui.radioButtonClockWise->isChecked() ? Clockwise : Counterclockwise;
    for (FractionSpinBox* box : m_coordinates)
        box->setFractionMode(m_bFractions);
    emit Verified();
}

void GeneralRotationWidget::showAngle(double angle)
{
    QComboBox* combo = ui.comboBoxRotation;
    const QString text = formatDecimal(angle, 6);
    int index = combo->findText(text);
    if (index < 0)
    {
        // At the limit the newest added angle makes room; the fixed ones always stay.
        if (combo->count() >= combo->maxCount() && combo->count() > kFixedAngles)
            combo->removeItem(combo->count() - 1);
        combo->addItem(text);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

void GeneralRotationWidget::refresh()
{
    const QScopedValueRollback<bool> refreshing(m_bRefreshing, true);
    showAngle(m_dAngle);
    ui.doubleSpinBoxPivotLeft->setExactValue(m_dPivotLeft);
    ui.doubleSpinBoxPivotfront->setExactValue(m_dPivotFront);
    ui.doubleSpinBoxPivotBottom->setExactValue(m_dPivotBottom);
    ui.doubleSpinBoxHandleLeft->setExactValue(m_dHandleLeft);
    ui.doubleSpinBoxHandleFront->setExactValue(m_dHandleFront);
    ui.doubleSpinBoxHandleBottom->setExactValue(m_dHandleBottom);
    if (m_nDirection == Clockwise)
        ui.radioButtonClockWise->setChecked(true);
    else if (m_nDirection == Counterclockwise)
        ui.radioButtonCounterclockwise->setChecked(true);
    for (FractionSpinBox* box : m_coordinates)
    {
        box->lockFractionMode(m_bImperial);
        box->setFractionMode(m_bFractions);
    }
}

namespace
{
// The pivot and handle fields, bottom, left, front.
constexpr double GeneralRotationWidget::*kPivotFields[3] = {&GeneralRotationWidget::m_dPivotBottom,
                                                            &GeneralRotationWidget::m_dPivotLeft,
                                                            &GeneralRotationWidget::m_dPivotFront};
constexpr double GeneralRotationWidget::*kHandleFields[3] = {&GeneralRotationWidget::m_dHandleBottom,
                                                             &GeneralRotationWidget::m_dHandleLeft,
                                                             &GeneralRotationWidget::m_dHandleFront};
} // namespace

void GeneralRotationWidget::setPivotAndHandle(const double pivot[3], const double handle[3])
{
    for (int i = 0; i < 3; ++i)
    {
        this->*kPivotFields[i] = pivot[i];
        this->*kHandleFields[i] = handle[i];
    }
}

void GeneralRotationWidget::getPivotAndHandle(double pivot[3], double handle[3]) const
{
    for (int i = 0; i < 3; ++i)
    {
        pivot[i] = this->*kPivotFields[i];
        handle[i] = this->*kHandleFields[i];
    }
}

void GeneralRotationWidget::reset()
{
    // The fields keep their values until the user's next change.
    const QScopedValueRollback<bool> refreshing(m_bRefreshing, true);
    for (FractionSpinBox* box : m_coordinates)
    {
        box->setExactValue(0.0);
        box->setFractionMode(false);
    }
}

void GeneralRotationWidget::installFocusFilters()
{
    for (QObject* child : children())
        if (child->isWidgetType())
            child->installEventFilter(this);
    // The ends of the chain themselves: their key presses do not reach the children above them.
    ui.comboBoxRotation->installEventFilter(this);
    ui.doubleSpinBoxHandleBottom->installEventFilter(this);
}

bool GeneralRotationWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Tab out of the last box and Backtab out of the angle leave the block along the panel's chain; the
    // key press is taken so that Qt's own focus step does not move the focus a second time.
    if (event->type() == QEvent::KeyPress)
    {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier &&
            ui.doubleSpinBoxHandleBottom->hasFocus())
        {
            emit FocusForwards();
            return true;
        }
        if (key->key() == Qt::Key_Backtab && ui.comboBoxRotation->hasFocus())
        {
            emit FocusBackwards();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GeneralRotationWidget::Focus_1stEnabled()
{
    ui.comboBoxRotation->setFocus();
}

void GeneralRotationWidget::FocusLastEnabled()
{
    ui.doubleSpinBoxHandleBottom->setFocus();
}
