// Extraction of a compiled help file's objects into a folder: the enumeration over the file, the
// per-object step, and the rule that keeps every written name inside the target folder.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

struct chmFile;
struct chmUnitInfo;

// What every per-object step gets: the folder written into and where the contents file was put.
struct HelpExtractionContext
{
    QString targetFolder;
    QString* contentsFilePath = nullptr;
};

// The answers of a per-object step, as the help file's enumeration takes them.
enum class HelpObjectResult : int
{
    Failure = 0,
    Continue = 1
};

// Reads up to length bytes of the object at offset into buffer; the count read, 0 or less on failure.
using HelpObjectReader =
    std::function<long long(unsigned long long offset, unsigned char* buffer, long long length)>;

// Extracts every object of the open file into targetFolder and remembers the ".hhc" object's path;
// false without a handle or when an object could not be written.
bool extractHelpFile(chmFile* handle, const QString& filePath, const QString& targetFolder,
                     QString* contentsFilePath);
// The enumeration's callback: context is a HelpExtractionContext.
int extractHelpObject(chmFile* handle, chmUnitInfo* object, void* context);
// One object by its stored name (UTF-8) and length, read through reader.
HelpObjectResult extractHelpObjectData(const QByteArray& storedName, unsigned long long length,
                                       const HelpObjectReader& reader, HelpExtractionContext& context);

// The path inside targetFolder for an object name that begins with "/", or an empty string when the
// name is refused: it climbs out of the folder or is absolute in any spelling (separators "/" or
// "\", percent-encoded dots or separators, a drive letter, a second leading separator), holds control
// characters, or has a part too long for the file system.
QString helpObjectTarget(const QString& targetFolder, const QString& name);

// Creates every missing folder along path; always 0.
int makeFolders(const QString& path);
// True for an existing file (folders count as not existing).
bool fileExists(const QString& path);
