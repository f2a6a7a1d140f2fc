// The "images" element: "views" and "preview_options".
#include "reporting/data/CImagesReportSettings.h"

#include "reporting/data/ReportSettingsXml.h"

using namespace reportxml;

CImagesReportSettings::CImagesReportSettings()
    : m_viewSelection(std::make_unique<CReportViewSelection>()),
      m_previewOptions(std::make_unique<CReportPreviewOptions>())
{
}

CImagesReportSettings::CImagesReportSettings(const QDomElement& element) : CImagesReportSettings()
{
    read(element);
}

CImagesReportSettings::~CImagesReportSettings() = default;

void CImagesReportSettings::read(const QDomElement& element)
{
    const QDomElement options = firstBelow(element, QStringLiteral("preview_options"));
    if (!options.isNull())
        m_previewOptions->read(options);
    const QDomElement views = firstBelow(element, QStringLiteral("views"));
    if (!views.isNull())
        m_viewSelection->read(views);
    m_savePath = element.attribute(QStringLiteral("save_path"));
}

QDomElement CImagesReportSettings::write(QDomDocument& document) const
{
    QDomElement element = document.createElement(QStringLiteral("images"));
    element.setAttribute(QStringLiteral("save_path"), m_savePath);
    element.appendChild(m_viewSelection->write(document));
    element.appendChild(m_previewOptions->write(document));
    return element;
}

void CImagesReportSettings::setViewSelection(CReportViewSelection* selection)
{
    if (!selection || selection == m_viewSelection.get())
        return;
    m_replacedSelections.push_back(std::move(m_viewSelection));
    m_viewSelection.reset(selection);
}

void CImagesReportSettings::setPreviewOptions(CReportPreviewOptions* options)
{
    if (!options || options == m_previewOptions.get())
        return;
    m_replacedOptions.push_back(std::move(m_previewOptions));
    m_previewOptions.reset(options);
}
