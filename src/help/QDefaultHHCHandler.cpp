// Contents lines from the "Name" and "Local" parameters of the sitemap objects.
#include "help/QDefaultHHCHandler.h"

#include <algorithm>

void QDefaultHHCHandler::startElement(const QString& name, const QMap<QString, QString>& attributes)
{
    if (name == QLatin1String("ul") || name == QLatin1String("UL"))
    {
        ++m_depth;
        return;
    }
    if (name != QLatin1String("param") && name != QLatin1String("PARAM"))
        return;

    const QString parameter = attributes.value(QStringLiteral("name"));
    const QString value = attributes.value(QStringLiteral("value"));
    if (parameter == QLatin1String("Name"))
    {
        m_text += QLatin1Char('\n');
        m_text += QString(std::max(0, m_depth - 1), QLatin1Char(' '));
        m_text += value;
    }
    else if (parameter == QLatin1String("Local"))
    {
        m_text += QLatin1Char('\t');
        m_text += value;
    }
}

void QDefaultHHCHandler::endElement(const QString& name)
{
    if (name == QLatin1String("ul") || name == QLatin1String("UL"))
        --m_depth;
}
