// Reads a contents file character by character: tags are cut out, comments skipped, and start and
// end tags handed to the handler.
#include "help/QHHCParser.h"

#include "help/QHHCHandler.h"

#include <QFile>
#include <QTextStream>

namespace
{
enum class TagState
{
    ElementName,
    AttributeName,
    AfterEquals,
    QuotedValue,
    AfterQuote
};
} // namespace

void QHHCParser::parse(const QString& filePath, QHHCHandler* handler)
{
    if (!handler)
        return;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    const QString text = stream.readAll();
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        if (text.at(i) != QLatin1Char('<'))
            continue;
        // The tag runs up to and including the next '>', or to the end of the file.
        const qsizetype close = text.indexOf(QLatin1Char('>'), i + 1);
        const qsizetype end = close < 0 ? text.size() : close + 1;
        const QString tag = text.mid(i, end - i);
        i = end - 1;
        if (tag.startsWith(QLatin1String("<!--")))
            continue;
        if (tag.startsWith(QLatin1String("</")))
        {
            QString name = tag;
            name.remove(QLatin1Char('<')).remove(QLatin1Char('/')).remove(QLatin1Char('>'));
            handler->endElement(name);
            continue;
        }
        QString name;
        QMap<QString, QString> attributes;
        splitStartTag(tag, name, attributes);
        handler->startElement(name, attributes);
        if (tag.endsWith(QLatin1String("/>")))
            handler->endElement(name);
    }
}

void QHHCParser::splitStartTag(const QString& tag, QString& name, QMap<QString, QString>& attributes)
{
    TagState state = TagState::ElementName;
    QString attributeName;
    QString value;
    for (const QChar c : tag)
    {
        if (c == QLatin1Char('<') || c == QLatin1Char('>'))
            continue;
        if (c == QLatin1Char(' '))
        {
            if (state == TagState::ElementName || state == TagState::AfterQuote)
                state = TagState::AttributeName;
            else if (state == TagState::QuotedValue)
                value += c;
        }
        else if (c == QLatin1Char('='))
        {
            if (state == TagState::QuotedValue)
                value += c;
            else
                state = TagState::AfterEquals;
        }
        else if (c == QLatin1Char('"'))
        {
            if (state == TagState::AfterEquals)
            {
                state = TagState::QuotedValue;
            }
            else
            {
                attributes.insert(attributeName.toLower(), value);
                attributeName.clear();
                value.clear();
                state = TagState::AfterQuote;
            }
        }
        else if (c == QLatin1Char('/'))
        {
            if (state != TagState::QuotedValue)
                return;
            value += c;
        }
        else if (state == TagState::ElementName)
        {
            name += c;
        }
        else if (state == TagState::AttributeName)
        {
            attributeName += c;
        }
        else if (state == TagState::QuotedValue)
        {
            value += c;
        }
    }
}
