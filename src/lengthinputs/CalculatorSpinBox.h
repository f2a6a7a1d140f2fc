// A length box that also evaluates +, -, * and / over numbers and fractions (2+3*4, 1 1/2+1/4), with
// * and / before + and -. In fraction notation "/" is the fraction bar, not a division. A minus at
// the start or right after another operator is the sign of the number that follows (-5, 2*-3).
#pragma once

#include "lengthinputs/FractionSpinBox.h"

#include <QChar>

#include <functional>
#include <map>

class CalculatorSpinBox : public FractionSpinBox
{
  public:
    explicit CalculatorSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& position) const override;
    double valueFromText(const QString& text) const override;

    // Operator to operation and to its level (0 first, then 1); filled by the first box.
    static std::map<QChar, std::function<double(double, double)>> s_operations;
    static std::map<QChar, int> s_precedence;

  private:
    struct Expression;
    Expression split(const QString& text) const;
    // NaN when a number is not a length or the result is not finite (a division by zero).
    double evaluate(const QString& text) const;
};
