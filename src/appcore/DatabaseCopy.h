// Consistent copies of SQLite database files through SQLite's online backup: a copy never catches a
// write half-done, whether another connection is writing or a journal was left by an interrupted one.
#pragma once

#include <QSqlDatabase>
#include <QString>

// Copies the committed state of the main database of an open QSQLITE connection into a new file at
// target (any file there is replaced); a connection inside a transaction is not read, its file is.
// Waits a while for a writer that holds the file locked; false, with no file left at target, when
// the copy cannot be completed.
bool copyOpenDatabase(const QSqlDatabase& source, const QString& target);

// Copies the SQLite file at source into a new file at target. The open connection of this process on
// that file is used when there is one; otherwise the file is opened read-only. A hot journal beside an
// unopened source is rolled back in a private copy, never in source itself.
bool copyDatabaseFile(const QString& source, const QString& target);

// The open QSQLITE connection of this process on the file at path, or an invalid handle.
QSqlDatabase openConnectionOnFile(const QString& path);
