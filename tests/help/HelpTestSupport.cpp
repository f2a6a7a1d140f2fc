/*
 * Gives the help tests their fixed inputs, which are paths compiled in through macros and the page
 * list read from the help project, and lists a folder in sorted order so that tests can compare it
 * exactly.
 */
#include "HelpTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTextStream>

namespace helptest
{
QString builtHelpFile()
{
    return QStringLiteral(TW_HELP_FILE);
}

QString helpSourceFolder()
{
    return QStringLiteral(TW_HELP_SOURCE);
}

QStringList projectPages()
{
    QFile file(QDir(helpSourceFolder()).filePath(QStringLiteral("TW3D.hhp")));
    QStringList pages;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return pages;
    QTextStream stream(&file);
    bool inFiles = false;
    while (!stream.atEnd())
    {
        const QString line = stream.readLine().trimmed();
        // Each section header sets the flag anew, so .html lines in sections other than [FILES]
        // are left out.
        if (line.startsWith(QLatin1Char('[')))
            inFiles = line == QLatin1String("[FILES]");
        else if (inFiles && line.endsWith(QLatin1String(".html")))
            pages << line;
    }
    return pages;
}

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext())
        files << base.relativeFilePath(it.next());
    files.sort();
    return files;
}
} // namespace helptest
