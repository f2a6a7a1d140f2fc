// A small tag reader for help contents files (.hhc): it reports start and end tags with their
// attributes to a handler and ignores text and comments.
#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class QHHCHandler;

class QHHCParser : public QObject
{
  public:
    // Nothing reaches the handler when the file cannot be opened.
    void parse(const QString& filePath, QHHCHandler* handler);

    // Splits the text of a start tag ("<param name="Local" value="a.html">") into its element name
    // and its attributes (names in lower case).
    static void splitStartTag(const QString& tag, QString& name, QMap<QString, QString>& attributes);
};
