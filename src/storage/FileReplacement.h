// Putting one database file in the place of another without ever leaving the place empty.
#pragma once

#include <QString>

namespace storage
{
enum class ReplaceResult
{
    Done,
    CopyFailed,  // the source could not be read or the copy not written; the target is untouched
    TargetFailed // the target could not be replaced; it is untouched
};

// Copies source beside target and then renames the copy over target in one step. With removeSource
// the source is deleted after a successful replacement (a move).
ReplaceResult replaceFile(const QString& source, const QString& target, bool removeSource);

// True when an open Qt SQL connection of this process uses the SQLite file at path.
bool isOpenDatabaseFile(const QString& path);

// The same path in the form that compares equal for one file.
QString canonicalOrAbsolute(const QString& path);
} // namespace storage
