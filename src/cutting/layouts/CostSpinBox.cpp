#include "cutting/layouts/CostSpinBox.h"

#include <QLineEdit>

#include <climits>
#include <cmath>

namespace
{
// The value that stands for "no cost"; costs are never negative.
constexpr int kNoCost = -1;
} // namespace

CostSpinBox::CostSpinBox(QWidget* parent) : QSpinBox(parent)
{
    setRange(kNoCost, INT_MAX);
    clearCost(QString());
}

void CostSpinBox::setCost(double cost, const QString& currency)
{
    if (!std::isfinite(cost) || cost < 0)
    {
        clearCost(QString());
        return;
    }
    m_cost = cost;
    m_currency = currency;
    setValue(int(std::min(std::round(cost), double(INT_MAX))));
    // A new text for the same rounded value.
    lineEdit()->setText(textFromValue(value()));
}

void CostSpinBox::clearCost(const QString& note)
{
    m_cost.reset();
    m_currency.clear();
    setSpecialValueText(note.isEmpty() ? QStringLiteral(" ") : note);
    setValue(kNoCost);
    lineEdit()->setText(specialValueText());
}

QString CostSpinBox::textFromValue(int value) const
{
    if (m_cost && value == int(std::min(std::round(*m_cost), double(INT_MAX))))
    {
        // Money always with its two decimals and its currency.
        const QString amount = QString::number(std::round(*m_cost * 100.0) / 100.0, 'f', 2);
        return m_currency.isEmpty() ? amount : amount + QLatin1Char(' ') + m_currency;
    }
    return QSpinBox::textFromValue(value);
}
