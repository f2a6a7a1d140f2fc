// The "preview_options" element: "font", "page_markers" and "page_parameters".
#include "reporting/data/CReportPreviewOptions.h"

#include "reporting/data/ReportPageSizes.h"
#include "reporting/data/ReportSettingsXml.h"

using namespace reportxml;

CReportPreviewOptions::CReportPreviewOptions(const QDomElement& element)
{
    read(element);
}

void CReportPreviewOptions::read(const QDomElement& element)
{
    const QDomElement font = firstBelow(element, QStringLiteral("font"));
    if (!font.isNull())
    {
        const QString face = font.attribute(QStringLiteral("face"));
        if (!face.trimmed().isEmpty())
            m_face = face;
        const QString color = font.attribute(QStringLiteral("color"));
        if (!color.trimmed().isEmpty())
            m_color = QColor(color.trimmed());
        m_bold = isTrue(font.attribute(QStringLiteral("bold")));
        m_italic = isTrue(font.attribute(QStringLiteral("italic")));
        m_underline = isTrue(font.attribute(QStringLiteral("underline")));
        bool number = false;
        const int size = font.attribute(QStringLiteral("size")).trimmed().toInt(&number);
        if (number && size > 0)
            m_fontSize = size;
    }
    const QDomElement markers = firstBelow(element, QStringLiteral("page_markers"));
    if (!markers.isNull())
        m_pageMarkers = isTrue(markers.attribute(QStringLiteral("value")));
    const QDomElement page = firstBelow(element, QStringLiteral("page_parameters"));
    if (!page.isNull())
    {
        m_pageSize = pageSizeFromName(page.attribute(QStringLiteral("size")));
        m_orientation = page.attribute(QStringLiteral("orientation")) == QLatin1String("Portrait")
                            ? QPageLayout::Portrait
                            : QPageLayout::Landscape;
    }
}

QDomElement CReportPreviewOptions::write(QDomDocument& document) const
{
    QDomElement options = document.createElement(QStringLiteral("preview_options"));
    QDomElement font = document.createElement(QStringLiteral("font"));
    font.setAttribute(QStringLiteral("face"), m_face);
    font.setAttribute(QStringLiteral("color"), m_color.name(QColor::HexRgb));
    font.setAttribute(QStringLiteral("bold"), boolText(m_bold));
    font.setAttribute(QStringLiteral("italic"), boolText(m_italic));
    font.setAttribute(QStringLiteral("underline"), boolText(m_underline));
    font.setAttribute(QStringLiteral("size"), QString::number(m_fontSize));
    options.appendChild(font);
    QDomElement markers = document.createElement(QStringLiteral("page_markers"));
    markers.setAttribute(QStringLiteral("value"), boolText(m_pageMarkers));
    options.appendChild(markers);
    QDomElement page = document.createElement(QStringLiteral("page_parameters"));
    page.setAttribute(QStringLiteral("size"), pageSizeName(m_pageSize));
    page.setAttribute(QStringLiteral("orientation"), orientationName(m_orientation));
    options.appendChild(page);
    return options;
}
