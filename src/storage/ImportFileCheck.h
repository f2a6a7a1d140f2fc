// The check of a database file before its project (or, from an earlier installation, the whole file)
// is taken over: its schema version, its integrity, its conversion to the local schema.
#pragma once

#include <QString>

class IDatabase;

enum ImportCheckResult
{
    ImportReady = 0,            // the file can be imported; it was converted when needed
    ImportConversionFailed = 1, // not a usable database, no conversion possible, or a statement failed
    ImportProjectEmpty = 2,     // the file holds no project
    ImportFileNotFound = 3,
    ImportOtherEpoch = 4,   // the file's schema version belongs to another epoch
    ImportUnknownError = 5, // the file could not be worked on (copy or write-back failed)
    ImportNewerVersion = 6, // the file was written by a later version of the program
    ImportIncomplete = 7    // a file of this build lacks tables of the schema, or rows refer to rows it lacks
};

// Checks the file against the local database and converts it to the local schema. The work is done
// on a consistent copy made through SQLite, and the local database is only read. Nothing stored in
// the file runs: the copy's triggers and views are dropped before its first write. A file stamped by
// a later program is refused (its unknown tables and columns would be lost).
// - A project file (wholeDatabase false) must hold a project; the copy loses its customer records.
//   The file itself is never changed: a successful check keeps the copy ready for the project copy
//   (preparedImportCopy), in place of any copy kept before.
// - A whole database file from an earlier installation (wholeDatabase true) keeps its customers and
//   needs no project; when the check succeeds and the copy had to be converted (or the file had a
//   journal beside it), the checked copy replaces the file, which is about to be taken over as the
//   database.
int importProject(IDatabase* local, const QString& path, bool wholeDatabase);

namespace storage
{
// What the last check found missing in an incomplete file (ImportIncomplete), one line per finding.
QString importIncompleteDetails();
// The converted copy that the last successful project check of this file left ready; empty when
// there is none or the file has changed since the check.
QString preparedImportCopy(const QString& path);
// Deletes the copy kept ready, if any.
void releasePreparedImport();
} // namespace storage
