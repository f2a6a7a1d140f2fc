// Reading a product entry: a JSON object of string values and two lists of paths.
#include "uninstall/ProductEntry.h"

#include "uninstall/ProductList.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <system_error>

namespace uninstall
{
namespace
{
bool readStrings(const QJsonValue& value, QStringList& out)
{
    if (!value.isArray())
        return false;
    for (const QJsonValue& item : value.toArray())
    {
        if (!item.isString())
            return false;
        out.append(item.toString());
    }
    return true;
}
} // namespace

ProductEntry::ReadStatus ProductEntry::read(const QString& path)
{
    *this = ProductEntry();
    // Only regular files (also through a link): opening a FIFO or a device would block or never end.
    std::error_code error;
    const auto status =
        std::filesystem::status(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    if (error || status.type() != std::filesystem::file_type::regular)
        return ReadStatus::CannotOpen;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadStatus::CannotOpen;
    if (file.size() > kMaxEntryBytes)
        return ReadStatus::Malformed;
    const QByteArray bytes = file.read(kMaxEntryBytes + 1);
    if (bytes.size() > kMaxEntryBytes)
        return ReadStatus::Malformed;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return ReadStatus::Malformed;

    const QJsonObject object = document.object();
    const QString name = object.value(QStringLiteral("DisplayName")).toString();
    if (name.toUtf8().size() <= ProductList::kMaxDisplayNameBytes)
        displayName = name;
    productCode = object.value(QStringLiteral("ProductCode")).toString();
    installLocation = object.value(QStringLiteral("InstallLocation")).toString();
    uninstallCommand = object.value(QStringLiteral("UninstallCommand")).toString();
    listsWellFormed = readStrings(object.value(QStringLiteral("Files")), files) &&
                      readStrings(object.value(QStringLiteral("Folders")), folders);
    return ReadStatus::Read;
}
} // namespace uninstall
