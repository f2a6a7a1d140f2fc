// Small readers shared by the classes of the report settings file.
#pragma once

#include <QDomElement>
#include <QString>

namespace reportxml
{
// The first element of that name anywhere below the element, at any depth; null when there is none.
inline QDomElement firstBelow(const QDomElement& element, const QString& name)
{
    return element.elementsByTagName(name).item(0).toElement();
}

// "true" or "1", trimmed.
inline bool isTrue(const QString& value)
{
    const QString text = value.trimmed();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

inline QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace reportxml
