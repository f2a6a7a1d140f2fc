// Fixtures for the project export and import tests: database files with the program's schema, rows
// written by column name, and the data-access library pointed at the model's entity factory.
#pragma once

#include "model/CEntityFactory.h"

#include <QString>
#include <QVariantMap>

#include <ostream>

class IDatabase;

// Texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace exchangetest
{
// Creates the SQLite file at path with the program's schema, stamped with the version.
bool makeSchemaFile(const QString& path, int version = 3304);
// Inserts a row from column -> value pairs (values bound); the new row's id, or -1 on failure.
int insertRow(const QString& path, const QString& table, const QVariantMap& values);

// The material columns of a typical sheet material, to vary per test.
QVariantMap sheetMaterial(const QString& name);

// The data-access library uses the model's factory (and the database as its default) while it lives.
class LibraryScope
{
  public:
    explicit LibraryScope(IDatabase* database = nullptr);
    ~LibraryScope();
    LibraryScope(const LibraryScope&) = delete;
    LibraryScope& operator=(const LibraryScope&) = delete;

  private:
    CEntityFactory m_factory;
};
} // namespace exchangetest
