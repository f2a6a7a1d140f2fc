// The font, page markers and page set-up a report family previews and prints with.
#pragma once

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class CReportPreviewOptions
{
  public:
    CReportPreviewOptions() = default;
    // Defaults, then what the "preview_options" element holds.
    explicit CReportPreviewOptions(const QDomElement& element);
    void read(const QDomElement& element);
    QDomElement write(QDomDocument& document) const;

    QString getFace() const { return m_face; }
    void setFace(const QString& face) { m_face = face; }
    QColor getColor() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    // In points; the "size" of the "font" element, where it is a positive whole number.
    int getFontSize() const { return m_fontSize; }
    void setFontSize(int size) { m_fontSize = size; }
    bool isBold() const { return m_bold; }
    void setBold(bool on) { m_bold = on; }
    bool isItalic() const { return m_italic; }
    void setItalic(bool on) { m_italic = on; }
    bool isUnderline() const { return m_underline; }
    void setUnderline(bool on) { m_underline = on; }
    bool hasPageMarkers() const { return m_pageMarkers; }
    void setPageMarkers(bool on) { m_pageMarkers = on; }
    // A page size code (Qt's page size id).
    int getPageSize() const { return m_pageSize; }
    void setPageSize(int code) { m_pageSize = code; }
    // 0 portrait, 1 landscape.
    int getOrientation() const { return m_orientation; }
    void setOrientation(int orientation) { m_orientation = orientation; }

  private:
    QString m_face;
    QColor m_color = Qt::black;
    int m_fontSize = 8;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_pageMarkers = true;
    int m_pageSize = QPageSize::Letter;
    int m_orientation = QPageLayout::Landscape;
};
