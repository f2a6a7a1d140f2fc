// Fraction and decimal notation of the length boxes: validation while typing, reading and showing.
#include "lengthinputs/FractionSpinBox.h"

#include "lengthinputs/LengthFormat.h"
#include "lengthinputs/MixedFraction.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Decimals the stored value keeps whatever the box shows: 64ths need 6.
constexpr int kStoredDecimals = 10;
// Longer runs of digits are no length any box takes (and would not fit 64 bits).
constexpr int kMaxDigits = 18;
constexpr double kNotALength = std::numeric_limits<double>::quiet_NaN();

const QRegularExpression& decimalPattern()
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(R"(\d*((\.)|(\.\d+))?)"));
    return re;
}
const QRegularExpression& lockedFractionPattern()
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(R"(\d+((\s\d+/(2|4|8|16|32|64))|(/(2|4|8|16|32|64)))?'?)"));
    return re;
}
const QRegularExpression& unlockedFractionPattern()
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(R"(\d+((\s\d+/\d+)|(/\d+)|(\s\d+)|(\s)|(\s\d+/)|(/))?)"));
    return re;
}

bool hasOverlongDigitRun(const QString& text)
{
    int run = 0;
    for (const QChar c : text)
    {
        run = c.isDigit() ? run + 1 : 0;
        if (run > kMaxDigits)
            return true;
    }
    return false;
}

// The digits of the first match of `pattern` in `text`, as a number; 0 (found false) without a match,
// NaN when the digits do not fit.
double firstNumber(const QString& text, const QRegularExpression& pattern, bool* found = nullptr)
{
    static const QRegularExpression digits(R"(\d+)");
    const QRegularExpressionMatch match = pattern.match(text);
    if (found)
        *found = match.hasMatch();
    if (!match.hasMatch())
        return 0.0;
    const QRegularExpressionMatch number = digits.match(match.capturedView());
    if (!number.hasMatch())
        return 0.0;
    bool ok = false;
    const qint64 value = number.capturedView().toLongLong(&ok);
    return ok ? static_cast<double>(value) : kNotALength;
}
} // namespace

FractionSpinBox::FractionSpinBox(QWidget* parent) : TWDoubleSpinBox(parent)
{
    setDecimals(4);
    setKeyboardTracking(false);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_dExactValue = 0.0;
    m_bExactFractionMode = false;
    m_bFractionMode = false;
    lockFractionMode(true);
    connect(this, &QDoubleSpinBox::textChanged, this, &FractionSpinBox::onTextChanged);
    // Only the user's edits: the box writes its own text with the editor's signals blocked.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_bEdited = true; });
}

void FractionSpinBox::setFractionMode(bool fraction)
{
    if (m_bFractionLocked)
        return;
    m_bFractionMode = fraction;
    setExactValue(value());
}

void FractionSpinBox::lockFractionMode(bool lock)
{
    if (lock)
        m_bFractionMode = true;
    m_bFractionLocked = lock;
    setExactValue(value());
}

void FractionSpinBox::setExactValue(double value)
{
    if (!std::isfinite(value))
        return;
    m_dExactValue = value;
    m_bExactFractionMode = m_bFractionMode;
    m_bEdited = false;
    QDoubleSpinBox::setValue(value);
}

void FractionSpinBox::setDecimals(int decimals)
{
    // The base redraws the text through textFromValue, which uses the new count.
    m_displayDecimals = std::clamp(decimals, 0, kStoredDecimals);
    QDoubleSpinBox::setDecimals(kStoredDecimals);
}

QString FractionSpinBox::formatFraction(double value)
{
    return MixedFraction(value).toString();
}

void FractionSpinBox::onTextEdited(const QString& text) const
{
    const QString shown = lineEdit()->text();
    if (text.contains(QLatin1Char('.')) && !shown.contains(QLatin1Char(' ')) &&
        !shown.contains(QLatin1Char('/')))
        m_bFractionMode = false;
    if ((text.contains(QLatin1Char(' ')) || text.contains(QLatin1Char('/'))) &&
        !shown.contains(QLatin1Char('.')))
        m_bFractionMode = true;
}

void FractionSpinBox::onTextChanged(const QString& text)
{
    onTextEdited(text);
    emit textChanged();
}

void FractionSpinBox::keyPressEvent(QKeyEvent* event)
{
    const QString key = event->text();
    const QString shown = lineEdit()->text();
    if (key == QLatin1String("."))
    {
        if (!shown.contains(QLatin1Char(' ')) && !shown.contains(QLatin1Char('/')))
            m_bFractionMode = false;
    }
    else if (key == QLatin1String(" ") || key == QLatin1String("/"))
    {
        if (!shown.contains(QLatin1Char('.')))
            m_bFractionMode = true;
    }
    TWDoubleSpinBox::keyPressEvent(event);
}

QValidator::State FractionSpinBox::validate(QString& text, int&) const
{
    onTextEdited(text);
    if (text.isEmpty())
        return QValidator::Acceptable;
    if (takesSign() && text.startsWith(QLatin1Char('-')))
    {
        // A lone minus is on its way to a number; leaving it so brings the last value back.
        if (text.size() == 1)
            return QValidator::Intermediate;
        return validateNumber(text.mid(1));
    }
    return validateNumber(text);
}

QValidator::State FractionSpinBox::validateNumber(const QString& text) const
{
    if (text.isEmpty())
        return QValidator::Acceptable;
    if (!m_bFractionMode)
        return decimalPattern().match(text).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
    if (hasOverlongDigitRun(text))
        return QValidator::Invalid;
    if (!m_bFractionLocked)
        return unlockedFractionPattern().match(text).hasMatch() ? QValidator::Acceptable
                                                                : QValidator::Invalid;
    // Locked: the beginning of a fraction in 64ths may be typed on (12 3/1 on the way to 12 3/16), but
    // it is no length yet: left so, the box keeps its last value.
    const QRegularExpressionMatch match =
        lockedFractionPattern().match(text, 0, QRegularExpression::PartialPreferCompleteMatch);
    if (match.hasMatch())
        return QValidator::Acceptable;
    return match.hasPartialMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

bool FractionSpinBox::isShownText(const QString& text) const
{
    return !m_bEdited && text == lineEdit()->displayText();
}

double FractionSpinBox::valueFromText(const QString& text) const
{
    // Confirming the text the box shows keeps the value it holds, which may be finer than its text.
    if (isShownText(text))
        return value();
    const double read = readNumber(text);
    // The box shows what was read (or its last value again): its text is its own once more.
    m_bEdited = false;
    return std::isfinite(read) ? read : value();
}

double FractionSpinBox::readNumber(const QString& text) const
{
    QString body = text;
    bool negative = false;
    if (takesSign() && body.startsWith(QLatin1Char('-')))
    {
        negative = true;
        body.remove(0, 1);
    }
    double result = kNotALength;
    if (m_bFractionMode)
    {
        QString completed = completeFraction(body);
        int position = 0;
        if (validate(completed, position) == QValidator::Acceptable)
            result = parseFraction(completed);
    }
    else if (validateNumber(body) == QValidator::Acceptable)
    {
        result = parseDecimal(body);
    }
    if (!std::isfinite(result))
        return kNotALength;
    return negative ? -result : result;
}

QString FractionSpinBox::completeFraction(const QString& text) const
{
    static const QRegularExpression openMixed(QRegularExpression::anchoredPattern(R"(\d*\s\d+/)"));
    static const QRegularExpression openFraction(QRegularExpression::anchoredPattern(R"(\d*/)"));
    if (openMixed.match(text).hasMatch() || openFraction.match(text).hasMatch())
        return text + QLatin1Char('1');
    return text;
}

double FractionSpinBox::parseFraction(const QString& text) const
{
    static const QRegularExpression wholePattern(
        R"((\d+\s)|(\A\d+\Z)|((^)(\d+)($))|((^)(\d+')($))|((^)?(^/)(\d+')($)?))");
    static const QRegularExpression numeratorPattern(R"((\s\d+)|(\d+/))");
    static const QRegularExpression denominatorPattern(R"(/\d+)");

    const double whole = firstNumber(text, wholePattern);
    const double numerator = firstNumber(text, numeratorPattern);
    bool hasDenominator = false;
    double denominator = firstNumber(text, denominatorPattern, &hasDenominator);
    if (!hasDenominator)
        denominator = 1.0;
    if (!std::isfinite(whole) || !std::isfinite(numerator) || !std::isfinite(denominator))
        return kNotALength;
    const bool feet = text.contains(QLatin1Char('\'')) && m_bFractionLocked;

    double result = 0.0;
    if (denominator == 0.0)
    {
        // 3/0: bring back the last exact value and its notation rather than divide.
        m_bFractionMode = m_bExactFractionMode;
        result = m_dExactValue;
    }
    else
    {
        result = MixedFraction(static_cast<qint64>(whole), static_cast<qint64>(numerator),
                               static_cast<qint64>(denominator), false)
                     .toDouble();
    }
    if (feet)
        result *= 12.0;
    m_dExactValue = result;
    return result;
}

bool FractionSpinBox::takesSign() const
{
    return minimum() < 0;
}

double FractionSpinBox::parseDecimal(const QString& text) const
{
    static const QRegularExpression leading(R"(\A\d*(\.\d*)?)");
    QString number = leading.match(text).captured(0);
    if (number.isEmpty() || number == QLatin1String("."))
        return 0.0;
    if (number.startsWith(QLatin1Char('.')))
        number.prepend(QLatin1Char('0'));
    const int point = number.indexOf(QLatin1Char('.'));
    const int typedDecimals = point < 0 ? 0 : static_cast<int>(number.size()) - point - 1;
    const QLocale c = QLocale::c();
    if (typedDecimals <= m_displayDecimals)
    {
        if (number.endsWith(QLatin1Char('.')))
            number.chop(1);
        return c.toDouble(number);
    }
    // More decimals than the box shows: cut to its decimals, and round up when anything was cut.
    QString kept = number.left(point + 1 + m_displayDecimals);
    if (kept.endsWith(QLatin1Char('.')))
        kept.chop(1);
    const QString cut = number.mid(point + 1 + m_displayDecimals);
    double result = c.toDouble(kept);
    if (cut.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        result =
            c.toDouble(QString::number(result + std::pow(10.0, -m_displayDecimals), 'f', m_displayDecimals));
    return result;
}

QString FractionSpinBox::textFromValue(double value) const
{
    return m_bFractionMode ? formatInchFraction(value)
                           : formatDecimal(value, lengthDecimals(value, m_displayDecimals));
}

void FractionSpinBox::fixup(QString&) const
{
    // Called for a text that is no length: the box brings back the text of its last value.
    m_bEdited = false;
}
