// The calculator's grammar and evaluation.
#include "lengthinputs/CalculatorSpinBox.h"

#include <QLineEdit>

#include <cmath>
#include <limits>
#include <vector>

std::map<QChar, std::function<double(double, double)>> CalculatorSpinBox::s_operations;
std::map<QChar, int> CalculatorSpinBox::s_precedence;

// The text cut at its operators: the numbers (with their signs) and the operators between them. Runs
// of operators count as their first character; leading and trailing operators stand between nothing.
struct CalculatorSpinBox::Expression
{
    struct Number
    {
        QString text;
        bool negative = false;
    };
    std::vector<Number> numbers;
    std::vector<QChar> operators; // operators[i] stands between numbers[i] and numbers[i + 1]
    int emptyParts = 0;           // parts without a number: leading, doubled or trailing operators
};

CalculatorSpinBox::CalculatorSpinBox(QWidget* parent) : FractionSpinBox(parent)
{
    if (s_operations.empty())
    {
        s_operations[QLatin1Char('+')] = [](double a, double b) { return a + b; };
        s_operations[QLatin1Char('-')] = [](double a, double b) { return a - b; };
        s_operations[QLatin1Char('*')] = [](double a, double b) { return a * b; };
        s_operations[QLatin1Char('/')] = [](double a, double b) { return a / b; };
    }
    if (s_precedence.empty())
    {
        s_precedence[QLatin1Char('*')] = 0;
        s_precedence[QLatin1Char('/')] = 0;
        s_precedence[QLatin1Char('+')] = 1;
        s_precedence[QLatin1Char('-')] = 1;
    }
    lockFractionMode(false);
}

CalculatorSpinBox::Expression CalculatorSpinBox::split(const QString& text) const
{
    const QString operatorChars = m_bFractionMode ? QStringLiteral("+*-") : QStringLiteral("/+*-");
    const int size = static_cast<int>(text.size());
    auto isOperator = [&](int i) { return operatorChars.contains(text[i]); };

    // A minus is a sign at the start or right after an operator, unless another operator follows it.
    std::vector<bool> sign(size, false);
    for (int i = 0; i < size; ++i)
    {
        if (text[i] != QLatin1Char('-'))
            continue;
        const bool afterOperator = i == 0 || (isOperator(i - 1) && !sign[i - 1]);
        const bool beforeOperator = i + 1 < size && isOperator(i + 1);
        sign[i] = afterOperator && !beforeOperator;
    }

    Expression expression;
    QChar pendingOperator;
    bool inOperatorRun = false;
    int partStart = 0;
    auto closePart = [&](int end)
    {
        Expression::Number number;
        number.text = text.mid(partStart, end - partStart);
        if (number.text.startsWith(QLatin1Char('-')))
        {
            number.negative = true;
            number.text.remove(0, 1);
        }
        if (number.text.isEmpty())
        {
            ++expression.emptyParts;
            return;
        }
        // Every number after the first was cut from the one before by an operator run.
        if (!expression.numbers.empty())
            expression.operators.push_back(pendingOperator);
        expression.numbers.push_back(number);
        pendingOperator = QChar();
    };
    for (int i = 0; i < size; ++i)
    {
        if (!isOperator(i) || sign[i])
        {
            inOperatorRun = false;
            continue;
        }
        closePart(i);
        if (!inOperatorRun && !expression.numbers.empty() && pendingOperator.isNull())
            pendingOperator = text[i];
        inOperatorRun = true;
        partStart = i + 1;
    }
    closePart(size);
    return expression;
}

QValidator::State CalculatorSpinBox::validate(QString& text, int& position) const
{
    if (text.isEmpty())
        return QValidator::Acceptable;
    const Expression expression = split(text);
    if (expression.emptyParts > 1)
        return QValidator::Invalid;
    QValidator::State state = QValidator::Acceptable;
    for (const Expression::Number& number : expression.numbers)
    {
        QString part = number.text;
        const QValidator::State partState = FractionSpinBox::validate(part, position);
        if (partState == QValidator::Invalid)
            return QValidator::Invalid;
        if (partState == QValidator::Intermediate)
            state = QValidator::Intermediate;
    }
    return state;
}

double CalculatorSpinBox::evaluate(const QString& text) const
{
    const Expression expression = split(text);
    if (expression.numbers.empty())
        return value();
    std::vector<double> numbers;
    for (const Expression::Number& number : expression.numbers)
    {
        const double read = readNumber(number.text);
        if (!std::isfinite(read))
            return std::numeric_limits<double>::quiet_NaN();
        numbers.push_back(number.negative ? -read : read);
    }
    std::vector<QChar> operators = expression.operators;
    for (int level = 0; level <= 1; ++level)
    {
        size_t i = 0;
        while (i < operators.size())
        {
            if (s_precedence[operators[i]] != level)
            {
                ++i;
                continue;
            }
            numbers[i] = s_operations[operators[i]](numbers[i], numbers[i + 1]);
            numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            operators.erase(operators.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return numbers.front();
}

double CalculatorSpinBox::valueFromText(const QString& text) const
{
    if (isShownText(text))
        return value();
    const double result = evaluate(text);
    m_bEdited = false;
    return std::isfinite(result) ? result : value();
}
