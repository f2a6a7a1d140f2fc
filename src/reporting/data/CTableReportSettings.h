// What a table report remembers: its named configurations, its preview options and its save path.
#pragma once

#include "reporting/data/CReportConfigurationEntry.h"
#include "reporting/data/CReportPreviewOptions.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class CTableReportSettings
{
  public:
    CTableReportSettings();
    explicit CTableReportSettings(const QDomElement& element);
    ~CTableReportSettings();
    CTableReportSettings(const CTableReportSettings&) = delete;
    CTableReportSettings& operator=(const CTableReportSettings&) = delete;

    // Adds the configurations of a "parts_list" or "purchase_list" element (a later one of a name
    // replaces an earlier one) and takes its preview options and save path when it has options.
    void read(const QDomElement& element);
    // The section element of that name, its configurations in name order.
    QDomElement write(QDomDocument& document, const QString& name) const;

    // The entry of that name, or null.
    CReportConfigurationEntry* findEntry(const QString& name) const;
    // Takes the entry over under its own name; an entry it replaces stays valid while the section
    // lives. A null entry is ignored.
    void addEntry(CReportConfigurationEntry* entry);
    // Takes the entry of that name out; it stays valid while the section lives. False when there is none.
    bool removeEntry(const QString& name);
    // In name order (UTF-16 code units).
    QStringList getEntryNames() const;
    CReportPreviewOptions* getPreviewOptions() const { return m_previewOptions.get(); }

  private:
    std::map<QString, std::unique_ptr<CReportConfigurationEntry>> m_entries;
    std::unique_ptr<CReportPreviewOptions> m_previewOptions;
    QString m_savePath;
    std::vector<std::unique_ptr<CReportConfigurationEntry>> m_released;
};
