// What the optimised-layouts report remembers: its preview options and its save path.
#pragma once

#include "reporting/data/CReportPreviewOptions.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <memory>

class COptimizedLayoutsReportSettings
{
  public:
    COptimizedLayoutsReportSettings();
    explicit COptimizedLayoutsReportSettings(const QDomElement& element);
    ~COptimizedLayoutsReportSettings();

    void read(const QDomElement& element);
    QDomElement write(QDomDocument& document) const;

    CReportPreviewOptions* getPreviewOptions() const { return m_previewOptions.get(); }

  private:
    std::unique_ptr<CReportPreviewOptions> m_previewOptions;
    QString m_savePath;
};
