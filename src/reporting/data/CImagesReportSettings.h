// What the picture reports remember: the chosen views, the preview options and the save path.
#pragma once

#include "reporting/data/CReportPreviewOptions.h"
#include "reporting/data/CReportViewSelection.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <memory>
#include <vector>

class CImagesReportSettings
{
  public:
    CImagesReportSettings();
    explicit CImagesReportSettings(const QDomElement& element);
    ~CImagesReportSettings();
    CImagesReportSettings(const CImagesReportSettings&) = delete;
    CImagesReportSettings& operator=(const CImagesReportSettings&) = delete;

    void read(const QDomElement& element);
    QDomElement write(QDomDocument& document) const;

    CReportViewSelection* getViewSelection() const { return m_viewSelection.get(); }
    // Takes the object over; the one it replaces stays valid while the section lives.
    void setViewSelection(CReportViewSelection* selection);
    CReportPreviewOptions* getPreviewOptions() const { return m_previewOptions.get(); }
    void setPreviewOptions(CReportPreviewOptions* options);

  private:
    std::unique_ptr<CReportViewSelection> m_viewSelection;
    std::unique_ptr<CReportPreviewOptions> m_previewOptions;
    QString m_savePath;
    std::vector<std::unique_ptr<CReportViewSelection>> m_replacedSelections;
    std::vector<std::unique_ptr<CReportPreviewOptions>> m_replacedOptions;
};
