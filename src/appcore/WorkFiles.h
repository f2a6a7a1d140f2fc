// Files the program makes for a piece of work and removes when it is done: work folders in the
// temporary folder and part files beside a file being replaced. A run that is killed cannot remove
// them; the next start does.
#pragma once

#include <QString>

namespace workfiles
{
// A QTemporaryDir template for a work folder of this run in the temporary folder.
QString folderTemplate();
// Part files beside the user's files are recorded while they exist, so that a later start finds
// those a killed run left. The name of a part file starts with a dot.
void recordPartFile(const QString& path);
void forgetPartFile(const QString& path);
// Removes the work folders and recorded part files of earlier runs that have ended; those of a run
// still going are left alone. Called once at start.
void removeLeftovers();
// The folder that holds the records of part files (in the per-user data folder).
QString partFileRecords();
} // namespace workfiles
