// The table of a report on screen with red page markers, and on a printer page by page between the
// header and footer bands; also the band painter and the page painter other reports use.
#pragma once

#include <QList>
#include <QModelIndexList>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QStringList>
#include <QTableView>

#include <vector>

class QPainter;
class QPrinter;
class QStyleOptionViewItem;

namespace reporting
{
class table_print_view : public QTableView
{
    Q_OBJECT

  public:
    table_print_view();

    void setPageSize(const QSizeF& size);
    QSizeF pageSize() const { return QSizeF(m_pageWidth, m_pageHeight); }
    void setShowPageMarkers(bool show);
    bool showsPageMarkers() const { return m_showPageMarkers; }
    void setMarkedIndexes(std::vector<QModelIndex> indexes);
    const std::vector<QModelIndex>& markedIndexes() const { return m_marked; }
    bool isMarked(const QModelIndex& index) const;
    void saveColumnWidths();
    void restoreColumnWidths();

    // Like print, and fits multi-line texts into their cells when the printer writes a file.
    void saveToPdf(QPrinter* printer, int reportKind);
    // Paints the bands into the page rectangle (anchored at the painter's origin) and shrinks it by them.
    void drawHeaderFooter(QRectF& page, QPainter* painter, bool header, bool footer, int pageNumber,
                          bool pictureReport);
    // The whole table below the header band, without page breaks.
    void paintPage(QPainter* painter, QPrinter* printer, bool header, bool footer, int pageNumber);
    QSize contentSize() const;
    // Rows from the first whose heights add up to no more than the height.
    int rowsThatFit(int firstRow, int height) const;
    int getHeaderBandHeight() const { return m_headerHeight; }
    int getFooterBandHeight() const { return m_footerHeight; }

    QModelIndexList selectedIndexes() const override;

    // Expands the placeholders of a band text for a page.
    static void expandPlaceholders(QString& text, int pageNumber, bool pictureReport);
    // The groups of columns, in order, that share one page width: every group holds at least one
    // column, so a column wider than the page gets a page of its own.
    static std::vector<std::pair<int, int>> columnSlices(const QList<int>& widths, double pageWidth);

  public slots:
    void print(QPrinter* printer);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool m_showPageMarkers = false;
    double m_pageWidth = 0.0;
    double m_pageHeight = 0.0;
    int m_headerHeight = 0;
    int m_footerHeight = 0;
    QList<int> m_savedWidths;
    std::vector<QModelIndex> m_marked;

    void printTable(QPrinter* printer, bool fitTexts, int reportKind);
    int drawBand(const QRectF& band, QPainter* painter, const QStringList& texts, bool header, int pageNumber,
                 bool pictureReport);
    QString fitCellText(const QModelIndex& index, const QStyleOptionViewItem& option, int reportKind);
    void paintCell(QPainter* painter, const QModelIndex& index, const QRect& rect);
    void drawPageMarkers(QPainter* painter);
};
} // namespace reporting
