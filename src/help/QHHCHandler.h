// The callbacks of the contents-file parser: one call per start and end tag, and the result text.
#pragma once

#include <QMap>
#include <QString>

class QHHCHandler
{
  public:
    // Handlers are owned and deleted through this interface.
    virtual ~QHHCHandler() = default;

    // Attribute names arrive in lower case, the element name as written.
    virtual void startElement(const QString& name, const QMap<QString, QString>& attributes) = 0;
    virtual void endElement(const QString& name) = 0;
    virtual QString contents() = 0;
};
