// Puts a fresh copy of a database file where the program keeps its database, after the statements
// and the connection of the old one are let go.
#pragma once

#include <QString>

namespace testsupport
{
// False when the copy could not be made.
bool replaceProgramDatabase(const QString& source);
} // namespace testsupport
