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
    ImportOtherEpoch = 4,  // the file's schema version belongs to another epoch
    ImportUnknownError = 5 // the file could not be worked on (copy or write-back failed)
};

// Checks the file against the local database and converts it to the local schema. With
// wholeDatabase the project-content test is skipped and the customer records are kept. The work is
// done on a temporary copy: the file itself changes only when the check succeeds and the copy had
// to be converted (or its customer records deleted); the local database is only read.
int importProject(IDatabase* local, const QString& path, bool wholeDatabase);
