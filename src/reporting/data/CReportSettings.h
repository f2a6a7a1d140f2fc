// The report settings kept from one run of the program to the next in reporting_settings.xml: the
// named configurations of the two table reports, the preview options of each report family, the views
// of the picture reports and the header and footer texts of printed pages. One process-wide store,
// loaded once on first use, changed in memory by the report dialogs and written back as a whole.
#pragma once

// getReportSettingsFilePath, the path every caller of save and removeConfiguration passes.
#include "appcore/CApplicationSettings.h"
#include "reporting/data/CImagesReportSettings.h"
#include "reporting/data/COptimizedLayoutsReportSettings.h"
#include "reporting/data/CTableReportSettings.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CReportSettings
{
  public:
    // The store of the program, loaded from the report-settings path on the first call; never null.
    static CReportSettings* getInstance();

    // A store loaded from the file at the path (defaults where the file has nothing).
    explicit CReportSettings(const QString& path);
    ~CReportSettings();
    CReportSettings(const CReportSettings&) = delete;
    CReportSettings& operator=(const CReportSettings&) = delete;

    // Replaces the sections by defaults and reads the file over them. A missing, unreadable or
    // unparsable file, or one whose root is not "reporting", leaves the defaults.
    void load(const QString& path);
    // Writes the whole store to the file through a temporary file, so that a failed write leaves the
    // previous file. A file that does not hold report settings is kept beside it as "<path>.damaged"
    // first. False (nothing written) when the file cannot be written.
    bool save(const QString& path) const;
    // Removes the named configuration of "parts_list" or "purchase_list" from memory and from the file
    // as stored (other unsaved changes are not written). When the file exists but cannot be read as
    // report settings, nothing is removed and the file is left as it is; the user is told why (a
    // "Warning" box), and false returns with the same text in error. The entry object stays valid: a
    // dialog may still hold it.
    bool removeConfiguration(const QString& section, const QString& name, const QString& path,
                             QString* error = nullptr);
    bool removePartsListConfiguration(const QString& name, const QString& path, QString* error = nullptr);
    bool removePurchaseListConfiguration(const QString& name, const QString& path, QString* error = nullptr);

    CTableReportSettings* getPartsListSettings() const { return m_partsList.get(); }
    CTableReportSettings* getPurchaseListSettings() const { return m_purchaseList.get(); }
    CImagesReportSettings* getImagesSettings() const { return m_images.get(); }
    COptimizedLayoutsReportSettings* getOptimizedLayoutsSettings() const { return m_optimizedLayouts.get(); }
    // Each takes the section over; the one it replaces stays valid while the store lives.
    void setPartsListSettings(CTableReportSettings* settings);
    void setPurchaseListSettings(CTableReportSettings* settings);
    void setImagesSettings(CImagesReportSettings* settings);
    // Left, centre and right text; written only when a list holds exactly three texts.
    QStringList& headerTexts() { return m_headerTexts; }
    QStringList& footerTexts() { return m_footerTexts; }

  private:
    std::unique_ptr<CTableReportSettings> m_partsList;
    std::unique_ptr<CTableReportSettings> m_purchaseList;
    std::unique_ptr<COptimizedLayoutsReportSettings> m_optimizedLayouts;
    std::unique_ptr<CImagesReportSettings> m_images;
    QStringList m_headerTexts;
    QStringList m_footerTexts;
    std::vector<std::unique_ptr<CTableReportSettings>> m_replacedTables;
    std::vector<std::unique_ptr<COptimizedLayoutsReportSettings>> m_replacedLayouts;
    std::vector<std::unique_ptr<CImagesReportSettings>> m_replacedImages;
};
