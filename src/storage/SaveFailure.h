// Why a write to the database file failed, found out after the failure from the file, its folder and
// its disk, for a message that tells the user what to do.
#pragma once

#include <QString>

namespace storage
{
// A sentence naming the file and the cause: the file is gone, its folder or the file cannot be
// written, the disk is full, another program holds it, or (when none of these is found) that the
// database refused the write.
QString describeWriteFailure(const QString& databaseFile);
} // namespace storage
