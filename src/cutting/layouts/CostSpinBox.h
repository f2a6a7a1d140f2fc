// A read-only box for a material's cost per unit. Its integer value is the cost rounded; its text is
// the cost itself with two decimals and, when one is given, its currency. Where no single cost applies
// it shows a note instead of a number, never a 0 that is not the cost.
#pragma once

#include <QSpinBox>

#include <optional>

class CostSpinBox : public QSpinBox
{
    Q_OBJECT

  public:
    explicit CostSpinBox(QWidget* parent = nullptr);

    void setCost(double cost, const QString& currency = QString());
    // No cost to show: the box shows the note (which may be empty).
    void clearCost(const QString& note);
    std::optional<double> cost() const { return m_cost; }
    QString currency() const { return m_currency; }

  protected:
    QString textFromValue(int value) const override;

  private:
    std::optional<double> m_cost;
    QString m_currency;
};
