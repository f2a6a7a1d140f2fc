// Shared by the help tests: the built help file, the pages it must hold, and a listing of a folder.
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace helptest
{
// The compiled help file of the build and the folder of its sources.
QString builtHelpFile();
QString helpSourceFolder();
// The pages listed in the help project, in its order.
QStringList projectPages();
// Every file below folder, as paths relative to it, sorted.
QStringList filesBelow(const QString& folder);
} // namespace helptest
