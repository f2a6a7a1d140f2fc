// One entry of the per-system product list as read from its file, before anything in it is trusted.
#pragma once

#include <QString>
#include <QStringList>

namespace uninstall
{
class ProductEntry
{
  public:
    enum class ReadStatus
    {
        Read,       // the file was opened; the fields hold what it carries
        CannotOpen, // not a regular file, or opening it failed
        Malformed   // opened, but too large or not a JSON object
    };

    // Entries larger than this are not read.
    static constexpr qint64 kMaxEntryBytes = 16 * 1024 * 1024;

    ReadStatus read(const QString& path);

    // Empty when the entry carries no display name or one longer than the allowed length.
    QString displayName;
    QString productCode;
    QString installLocation;
    QString uninstallCommand;
    QStringList files;
    QStringList folders;
    // False when "Files" or "Folders" is missing or holds anything but strings.
    bool listsWellFormed = false;
};
} // namespace uninstall
