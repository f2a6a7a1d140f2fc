// The program's named database connections: the local database file, temporary files and the
// unused server connection.
#pragma once

#include "appcore/CDatabase.h"

class CCommandDB
{
  public:
    // The "LOCAL" connection on the database file, or null while no file exists at its path.
    static IDatabase* getLocal();
    // A new "LOCAL_TEMP" connection on the given file; the caller owns it.
    static CDatabase* getLocalTemp(const QString& filePath);
    // The "GLOBAL" server connection; no part of the program uses it.
    static CDatabase* getGlobal();
};

// The program's local database connection (CCommandDB::getLocal).
IDatabase* currentDatabase();
