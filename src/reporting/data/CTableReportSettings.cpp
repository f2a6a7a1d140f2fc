// The "parts_list" and "purchase_list" elements.
#include "reporting/data/CTableReportSettings.h"

#include "reporting/data/ReportSettingsXml.h"

using namespace reportxml;

// Owns the named configurations in a map and hands out raw pointers to them. So that such a
// pointer survives a replacement or removal, the old entry moves to m_released, which only grows
// and is freed with the object; lookup, name list and writing go through the map and no longer see
// it. The element constructor delegates here first, because read() needs the preview options to
// exist.
CTableReportSettings::CTableReportSettings() : m_previewOptions(std::make_unique<CReportPreviewOptions>()) {}

CTableReportSettings::CTableReportSettings(const QDomElement& element) : CTableReportSettings()
{
    read(element);
}

CTableReportSettings::~CTableReportSettings() = default;

void CTableReportSettings::read(const QDomElement& element)
{
    const QDomNodeList configurations = element.elementsByTagName(QStringLiteral("configuration"));
    for (int i = 0; i < configurations.count(); ++i)
        addEntry(new CReportConfigurationEntry(configurations.item(i).toElement()));
    const QDomElement options = firstBelow(element, QStringLiteral("preview_options"));
    if (!options.isNull())
    {
        m_previewOptions->read(options);
        m_savePath = element.attribute(QStringLiteral("save_path"));
    }
}

QDomElement CTableReportSettings::write(QDomDocument& document, const QString& name) const
{
    QDomElement element = document.createElement(name);
    element.setAttribute(QStringLiteral("save_path"), m_savePath);
    for (const auto& entry : m_entries)
        element.appendChild(entry.second->write(document));
    element.appendChild(m_previewOptions->write(document));
    return element;
}

CReportConfigurationEntry* CTableReportSettings::findEntry(const QString& name) const
{
    const auto found = m_entries.find(name);
    return found == m_entries.end() ? nullptr : found->second.get();
}

void CTableReportSettings::addEntry(CReportConfigurationEntry* entry)
{
    if (!entry)
        return;
    // Indexing creates an empty slot for a new name. The key is the name the entry has at this
    // moment.
    std::unique_ptr<CReportConfigurationEntry>& slot = m_entries[entry->getName()];
    // Adding the held entry again must stop here; otherwise m_released and the slot would both own
    // it and free it twice.
    if (slot.get() == entry)
        return;
    // The move empties the slot, so the reset below deletes nothing.
    if (slot)
        m_released.push_back(std::move(slot));
    slot.reset(entry);
}

bool CTableReportSettings::removeEntry(const QString& name)
{
    const auto found = m_entries.find(name);
    if (found == m_entries.end())
        return false;
    // Must come before the erase, which destroys the map node and whatever it still owns.
    m_released.push_back(std::move(found->second));
    m_entries.erase(found);
    return true;
}

QStringList CTableReportSettings::getEntryNames() const
{
    QStringList names;
    for (const auto& entry : m_entries)
        names << entry.first;
    return names;
}
