// A small tokenizer over the filter text: every token is checked and written out again, so nothing
// the user typed reaches the statement except as a column expression, a quoted text, a number or a
// word of the condition grammar.
#include "reporting/data/ReportFilter.h"

#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace reporting
{
namespace
{
enum class TokenKind
{
    Column,
    Text,
    Number,
    Operator,
    Keyword,
    Open,
    Close,
    Comma
};

struct Token
{
    TokenKind kind;
    QString text; // the SQL written for it; for a text value, the value itself
};

const QStringList kKeywords = {QStringLiteral("AND"),   QStringLiteral("OR"),      QStringLiteral("NOT"),
                               QStringLiteral("LIKE"),  QStringLiteral("GLOB"),    QStringLiteral("IS"),
                               QStringLiteral("NULL"),  QStringLiteral("BETWEEN"), QStringLiteral("IN"),
                               QStringLiteral("ESCAPE")};
const QStringList kTwoCharOperators = {QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                       QStringLiteral("!="), QStringLiteral("=="), QStringLiteral("||")};
const QString kOneCharOperators = QStringLiteral("=<>+-*/%");
const QStringList kComparisons = {QStringLiteral("="),  QStringLiteral("=="), QStringLiteral("<>"),
                                  QStringLiteral("!="), QStringLiteral("<"),  QStringLiteral(">"),
                                  QStringLiteral("<="), QStringLiteral(">=")};

bool isWordStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

class FilterTokenizer
{
  public:
    FilterTokenizer(const QString& text, ReportColumnBand band) : m_text(text), m_band(band) {}

    ReportFilterTranslation run()
    {
        ReportFilterTranslation result;
        while (m_pos < m_text.size() && result.error.isEmpty())
            result.error = next();
        if (result.error.isEmpty() && m_depth != 0)
            result.error = QStringLiteral("The parentheses of the filter do not match.");
        if (!result.error.isEmpty())
            return result;
        QStringList parts;
        for (const Token& token : m_tokens)
            parts << (token.kind == TokenKind::Text ? reportFilterText(token.text) : token.text);
        result.sql = parts.join(QLatin1Char(' '));
        return result;
    }

  private:
    // Reads one token (or white space); returns the reason the filter is not valid, if any.
    QString next()
    {
        const QChar c = m_text[m_pos];
        if (c.isSpace())
        {
            ++m_pos;
            return QString();
        }
        if (c == QLatin1Char('"'))
            return quotedName();
        if (c == QLatin1Char('\''))
            return quotedText();
        if (c.isDigit() || (c == QLatin1Char('.') && peek(1).isDigit()))
            return number();
        if (isWordStart(c))
            return word();
        const QString two = m_text.mid(m_pos, 2);
        if (two == QLatin1String("--") || two == QLatin1String("/*"))
            return QStringLiteral("A filter cannot hold comments (-- or /*) outside a quoted value.");
        if (c == QLatin1Char(';'))
            return QStringLiteral("A filter is one condition: the semicolon is not allowed outside a "
                                  "quoted value.");
        if (kTwoCharOperators.contains(two))
        {
            m_pos += 2;
            m_tokens.push_back({TokenKind::Operator, two});
            return QString();
        }
        if (kOneCharOperators.contains(c))
        {
            ++m_pos;
            m_tokens.push_back({TokenKind::Operator, QString(c)});
            return QString();
        }
        if (c == QLatin1Char('('))
        {
            ++m_pos;
            ++m_depth;
            m_tokens.push_back({TokenKind::Open, QStringLiteral("(")});
            return QString();
        }
        if (c == QLatin1Char(')'))
        {
            ++m_pos;
            if (--m_depth < 0)
                return QStringLiteral("The parentheses of the filter do not match.");
            m_tokens.push_back({TokenKind::Close, QStringLiteral(")")});
            return QString();
        }
        if (c == QLatin1Char(','))
        {
            ++m_pos;
            m_tokens.push_back({TokenKind::Comma, QStringLiteral(",")});
            return QString();
        }
        return QStringLiteral("The character %1 is not allowed in a filter outside a quoted value.").arg(c);
    }

    QChar peek(int ahead) const
    {
        const int at = m_pos + ahead;
        return at < m_text.size() ? m_text[at] : QChar();
    }

    // Reads the text between the quote at m_pos and its closing quote; a doubled quote stands for one.
    bool readQuoted(QChar quote, QString& value)
    {
        for (int at = m_pos + 1; at < m_text.size(); ++at)
        {
            if (m_text[at] != quote)
            {
                value += m_text[at];
                continue;
            }
            if (at + 1 < m_text.size() && m_text[at + 1] == quote)
            {
                value += quote;
                ++at;
                continue;
            }
            m_pos = at + 1;
            return true;
        }
        return false;
    }

    QString quotedName()
    {
        QString name;
        if (!readQuoted(QLatin1Char('"'), name))
            return QStringLiteral("A double quote in the filter is not closed.");
        for (int id = m_band.first; id < m_band.end; ++id)
        {
            if (reportColumnText(id, true) == name)
            {
                m_tokens.push_back({TokenKind::Column, reportColumnText(id, false)});
                return QString();
            }
        }
        if (!atValuePosition())
            return QStringLiteral("\"%1\" is not a column of this report.").arg(name);
        m_tokens.push_back({TokenKind::Text, name});
        return QString();
    }

    QString quotedText()
    {
        QString value;
        if (!readQuoted(QLatin1Char('\''), value))
            return QStringLiteral("A text value in the filter is not closed with a single quote.");
        m_tokens.push_back({TokenKind::Text, value});
        return QString();
    }

    QString number()
    {
        static const QRegularExpression pattern(
            QStringLiteral("\\G(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?"));
        const QRegularExpressionMatch match = pattern.match(m_text, m_pos);
        int end = m_pos + static_cast<int>(match.capturedLength());
        int stop = end;
        while (stop < m_text.size() && (isWordChar(m_text[stop]) || m_text[stop] == QLatin1Char('.')))
            ++stop;
        if (stop != end)
            return QStringLiteral("%1 is not a number: write a text value in single quotes.")
                .arg(m_text.mid(m_pos, stop - m_pos));
        m_tokens.push_back({TokenKind::Number, match.captured(0)});
        m_pos = end;
        return QString();
    }

    QString word()
    {
        int end = m_pos;
        while (end < m_text.size() && isWordChar(m_text[end]))
            ++end;
        const QString text = m_text.mid(m_pos, end - m_pos);
        const QString keyword = text.toUpper();
        if (!kKeywords.contains(keyword))
            return QStringLiteral("The word %1 is not understood in a filter: write column names in double "
                                  "quotes and text values in single quotes.")
                .arg(text);
        m_pos = end;
        if (keyword == QLatin1String("BETWEEN"))
            m_betweenOpen = true;
        else if (keyword == QLatin1String("AND") && m_betweenOpen)
        {
            m_betweenOpen = false;
            m_tokens.push_back({TokenKind::Keyword, QStringLiteral("AND")});
            m_betweenAnd = m_tokens.size() - 1;
            return QString();
        }
        m_tokens.push_back({TokenKind::Keyword, keyword});
        return QString();
    }

    // Whether the next operand is compared with something: a double-quoted word there that names no
    // column is a text value.
    bool atValuePosition() const
    {
        if (m_tokens.empty())
            return false;
        const Token& last = m_tokens.back();
        switch (last.kind)
        {
        case TokenKind::Operator:
            return kComparisons.contains(last.text);
        case TokenKind::Keyword:
            return last.text == QLatin1String("LIKE") || last.text == QLatin1String("GLOB") ||
                   last.text == QLatin1String("ESCAPE") || last.text == QLatin1String("BETWEEN") ||
                   m_tokens.size() - 1 == m_betweenAnd;
        case TokenKind::Comma:
            return true;
        case TokenKind::Open:
            return m_tokens.size() >= 2 && m_tokens[m_tokens.size() - 2].kind == TokenKind::Keyword &&
                   m_tokens[m_tokens.size() - 2].text == QLatin1String("IN");
        case TokenKind::Column:
        case TokenKind::Text:
        case TokenKind::Number:
        case TokenKind::Close:
            return false;
        }
        return false;
    }

    const QString& m_text;
    ReportColumnBand m_band;
    int m_pos = 0;
    int m_depth = 0;
    bool m_betweenOpen = false;
    size_t m_betweenAnd = static_cast<size_t>(-1);
    std::vector<Token> m_tokens;
};

bool isNumber(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    return pattern.match(text).hasMatch();
}
} // namespace

ReportFilterTranslation translateReportFilter(const QString& filter, ReportColumnBand band)
{
    return FilterTokenizer(filter, band).run();
}

QString reportFilterText(const QString& value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

QString reportFilterComparison(const QString& caption, const QString& op, const QString& value, bool numeric)
{
    QString name = caption;
    name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    const QString operand = numeric && isNumber(value.trimmed()) ? value.trimmed() : reportFilterText(value);
    return QLatin1Char('"') + name + QStringLiteral("\" ") + op + QLatin1Char(' ') + operand;
}
} // namespace reporting
