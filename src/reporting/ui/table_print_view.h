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

    // The page rectangle of the printer in its device pixels; the markers show the pages that
    // printing on it makes.
    void setPageSize(const QSizeF& size, int resolution = 96);
    QSizeF pageSize() const { return QSizeF(m_pageWidth, m_pageHeight); }
    void setShowPageMarkers(bool show);
    bool showsPageMarkers() const { return m_showPageMarkers; }
    void setMarkedIndexes(std::vector<QModelIndex> indexes);
    const std::vector<QModelIndex>& markedIndexes() const { return m_marked; }
    bool isMarked(const QModelIndex& index) const;
    void saveColumnWidths();
    void restoreColumnWidths();
    // Widens every column that is narrower than its texts.
    void widenColumnsToContents();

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
    // How a table goes onto pages: one scale for the whole table, the columns of each page width
    // (the key columns repeated on every one) and the rows of each page height (the caption row 0
    // first on every one).
    struct PagePlan
    {
        double scale = 1.0;
        std::vector<std::vector<int>> columnPages;
        std::vector<std::vector<int>> rowPages;
        int pageCount() const { return int(columnPages.size() * rowPages.size()); }
    };
    // The smallest text, in points, that a fitted table is scaled down to before columns are split.
    static constexpr double kLegiblePointSize = 7.0;
    // The plan for cells of the widths and heights on pages of the printable size (table rows that
    // are not printed are left out); the table is scaled down to fit the width, to minScale at least,
    // and split over pages of columns, each repeating the key columns, only where it still is wider.
    static PagePlan planPages(const QList<int>& widths, const QList<int>& heights, const QList<bool>& printed,
                              const QList<int>& keyColumns, const QSizeF& printable, double minScale);
    // The plan of this view's table for the printable size of a page between its bands.
    PagePlan planPages(const QSizeF& printable) const;
    // The printable size between the bands of a page of that size on a device of that resolution,
    // measured without printing; keeps the band heights for the page markers.
    QSizeF printableBetweenBands(const QSizeF& page, int resolution);
    // The plan the page markers show: the last page size set, between the bands measured then.
    PagePlan previewPlan();
    // The columns repeated on every page width: "#", "Assembly", "Part Name" or "Item Name", and a
    // purchase list's "Material name".
    QList<int> keyColumns() const;

  public slots:
    void print(QPrinter* printer);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool m_showPageMarkers = false;
    double m_pageWidth = 0.0;
    double m_pageHeight = 0.0;
    int m_pageResolution = 96;
    QSizeF m_printable;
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
    double smallestScale() const;
    int printedWidth(int column) const;
    // A summary line's text (the only text of its row, after blank cells, like a list's grand total)
    // is printed across the blank cells before it: the first of them, or -1 for any other cell.
    int summaryStart(int row, int column) const;
    int cellWidthHint(int row, int column) const;
};
} // namespace reporting
