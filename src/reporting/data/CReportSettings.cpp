// Reading and writing reporting_settings.xml (UTF-8, no XML declaration, one blank of indentation).
#include "reporting/data/CReportSettings.h"

#include "appcore/PrivateFiles.h"
#include "platform/UserMessages.h"

#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace
{
const QString kRoot = QStringLiteral("reporting");
const QString kPartsList = QStringLiteral("parts_list");
const QString kPurchaseList = QStringLiteral("purchase_list");

QMutex instanceMutex;

enum class FileState
{
    Missing,
    Unreadable,
    NotReportSettings,
    Read
};

// Reads the file into the document; Read only when it parsed with the root "reporting".
FileState readSettingsFile(const QString& path, QDomDocument& document)
{
    QFile file(path);
    if (!file.exists())
        return FileState::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return FileState::Unreadable;
    if (!document.setContent(file.readAll()) || document.documentElement().tagName() != kRoot)
        return FileState::NotReportSettings;
    return FileState::Read;
}

// Attributes in name order, so that equal settings always give the same file.
void writeElement(QXmlStreamWriter& writer, const QDomElement& element)
{
    writer.writeStartElement(element.tagName());
    const QDomNamedNodeMap attributes = element.attributes();
    QMap<QString, QString> sorted;
    for (int i = 0; i < attributes.count(); ++i)
    {
        const QDomAttr attribute = attributes.item(i).toAttr();
        sorted.insert(attribute.name(), attribute.value());
    }
    for (auto it = sorted.cbegin(); it != sorted.cend(); ++it)
        writer.writeAttribute(it.key(), it.value());
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        writeElement(writer, child);
    writer.writeEndElement();
}

// UTF-8 without an XML declaration, one blank of indentation per level.
QByteArray documentText(const QDomDocument& document)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    writeElement(writer, document.documentElement());
    // Auto-formatting starts the first element on a line of its own.
    while (bytes.startsWith('\n'))
        bytes.remove(0, 1);
    bytes.append('\n');
    return bytes;
}

bool writeDocument(const QDomDocument& document, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = documentText(document);
    if (file.write(bytes) != bytes.size())
    {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    privatefiles::restrictIfPrivate(path);
    return true;
}

void appendTexts(QStringList& texts, const QDomElement& element)
{
    for (const char* name : {"left", "center", "right"})
        texts << element.attribute(QLatin1String(name));
}

QDomElement textsElement(QDomDocument& document, const QString& name, const QStringList& texts)
{
    QDomElement element = document.createElement(name);
    element.setAttribute(QStringLiteral("left"), texts[0]);
    element.setAttribute(QStringLiteral("center"), texts[1]);
    element.setAttribute(QStringLiteral("right"), texts[2]);
    return element;
}
} // namespace

CReportSettings* CReportSettings::getInstance()
{
    QMutexLocker lock(&instanceMutex);
    // Never destroyed: dialogs may hold its sections until the process ends.
    static CReportSettings* instance = nullptr;
    if (!instance)
        instance = new CReportSettings(getReportSettingsFilePath());
    return instance;
}

CReportSettings::CReportSettings(const QString& path)
{
    load(path);
}

CReportSettings::~CReportSettings() = default;

void CReportSettings::load(const QString& path)
{
    m_partsList = std::make_unique<CTableReportSettings>();
    m_purchaseList = std::make_unique<CTableReportSettings>();
    m_optimizedLayouts = std::make_unique<COptimizedLayoutsReportSettings>();
    m_images = std::make_unique<CImagesReportSettings>();
    m_headerTexts.clear();
    m_footerTexts.clear();
    QDomDocument document;
    if (readSettingsFile(path, document) != FileState::Read)
        return;
    for (QDomElement element = document.documentElement().firstChildElement(); !element.isNull();
         element = element.nextSiblingElement())
    {
        const QString name = element.tagName();
        if (name == kPartsList)
            m_partsList->read(element);
        else if (name == kPurchaseList)
            m_purchaseList->read(element);
        else if (name == QLatin1String("images"))
            m_images->read(element);
        else if (name == QLatin1String("optimized_layouts"))
            m_optimizedLayouts->read(element);
        else if (name == QLatin1String("header"))
            appendTexts(m_headerTexts, element);
        else if (name == QLatin1String("footer"))
            appendTexts(m_footerTexts, element);
    }
}

bool CReportSettings::save(const QString& path) const
{
    QDomDocument document;
    QDomElement root = document.createElement(kRoot);
    document.appendChild(root);
    root.appendChild(m_partsList->write(document, kPartsList));
    root.appendChild(m_purchaseList->write(document, kPurchaseList));
    root.appendChild(m_optimizedLayouts->write(document));
    root.appendChild(m_images->write(document));
    if (m_headerTexts.size() == 3)
        root.appendChild(textsElement(document, QStringLiteral("header"), m_headerTexts));
    if (m_footerTexts.size() == 3)
        root.appendChild(textsElement(document, QStringLiteral("footer"), m_footerTexts));

    // Whatever a damaged file still holds is kept for the user rather than overwritten.
    QDomDocument stored;
    if (readSettingsFile(path, stored) == FileState::NotReportSettings)
    {
        const QString kept = path + QStringLiteral(".damaged");
        QFile::remove(kept);
        if (!QFile::copy(path, kept))
            return false;
    }
    return writeDocument(document, path);
}

bool CReportSettings::removeConfiguration(const QString& section, const QString& name, const QString& path,
                                          QString* error)
{
    QDomDocument document;
    const FileState state = readSettingsFile(path, document);
    if (state == FileState::Unreadable || state == FileState::NotReportSettings)
    {
        const QString reason =
            QStringLiteral("The report settings file %1 cannot be read, so the configuration "
                           "\"%2\" was not removed. The file is left as it is.")
                .arg(path, name);
        platform::warning(nullptr, QStringLiteral("Warning"), reason);
        if (error)
            *error = reason;
        return false;
    }
    if (section == kPartsList && m_partsList)
        m_partsList->removeEntry(name);
    else if (section == kPurchaseList && m_purchaseList)
        m_purchaseList->removeEntry(name);
    if (state == FileState::Missing)
        return true;

    bool removed = false;
    for (QDomElement element = document.documentElement().firstChildElement(); !element.isNull();
         element = element.nextSiblingElement())
    {
        if (element.tagName() != section)
            continue;
        const QDomNodeList configurations = element.elementsByTagName(QStringLiteral("configuration"));
        for (int i = 0; i < configurations.count(); ++i)
        {
            QDomElement configuration = configurations.item(i).toElement();
            if (configuration.attribute(QStringLiteral("name")) == name)
            {
                configuration.parentNode().removeChild(configuration);
                removed = true;
                break;
            }
        }
        break;
    }
    if (!removed)
        return true;
    if (!writeDocument(document, path))
    {
        const QString reason =
            QStringLiteral("The configuration \"%1\" could not be removed from the report settings file %2: "
                           "the file could not be written.")
                .arg(name, path);
        platform::warning(nullptr, QStringLiteral("Warning"), reason);
        if (error)
            *error = reason;
        return false;
    }
    return true;
}

bool CReportSettings::removePartsListConfiguration(const QString& name, const QString& path, QString* error)
{
    return removeConfiguration(kPartsList, name, path, error);
}

bool CReportSettings::removePurchaseListConfiguration(const QString& name, const QString& path,
                                                      QString* error)
{
    return removeConfiguration(kPurchaseList, name, path, error);
}

void CReportSettings::setPartsListSettings(CTableReportSettings* settings)
{
    if (!settings || settings == m_partsList.get())
        return;
    m_replacedTables.push_back(std::move(m_partsList));
    m_partsList.reset(settings);
}

void CReportSettings::setPurchaseListSettings(CTableReportSettings* settings)
{
    if (!settings || settings == m_purchaseList.get())
        return;
    m_replacedTables.push_back(std::move(m_purchaseList));
    m_purchaseList.reset(settings);
}

void CReportSettings::setImagesSettings(CImagesReportSettings* settings)
{
    if (!settings || settings == m_images.get())
        return;
    m_replacedImages.push_back(std::move(m_images));
    m_images.reset(settings);
}
