// The "optimized_layouts" element.
#include "reporting/data/COptimizedLayoutsReportSettings.h"

#include "reporting/data/ReportSettingsXml.h"

COptimizedLayoutsReportSettings::COptimizedLayoutsReportSettings()
    : m_previewOptions(std::make_unique<CReportPreviewOptions>())
{
}

COptimizedLayoutsReportSettings::COptimizedLayoutsReportSettings(const QDomElement& element)
    : COptimizedLayoutsReportSettings()
{
    read(element);
}

COptimizedLayoutsReportSettings::~COptimizedLayoutsReportSettings() = default;

void COptimizedLayoutsReportSettings::read(const QDomElement& element)
{
    const QDomElement options = reportxml::firstBelow(element, QStringLiteral("preview_options"));
    if (options.isNull())
        return;
    m_previewOptions->read(options);
    m_savePath = element.attribute(QStringLiteral("save_path"));
}

QDomElement COptimizedLayoutsReportSettings::write(QDomDocument& document) const
{
    QDomElement element = document.createElement(QStringLiteral("optimized_layouts"));
    element.setAttribute(QStringLiteral("save_path"), m_savePath);
    element.appendChild(m_previewOptions->write(document));
    return element;
}
