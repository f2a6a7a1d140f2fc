// The report print view: screen painting with page markers, paged printing between the bands, the
// band painter with its placeholders, and the page painter of the optimised-layouts report.
#include "reporting/ui/table_print_view.h"

#include "reporting/data/CReportSettings.h"
#include "reporting/ui/MarkedCellDelegate.h"
#include "reporting/ui/report_visualizer.h"

#include "commands/IController.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CSoftwareUserService.h"
#include "model/CAssembly.h"
#include "model/CCustomerInfo.h"
#include "model/CProject.h"
#include "model/EntityCollection.h"
#include "model/IModel.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <memory>

namespace reporting
{
namespace
{
// Splits a table into pages and paints it, on a printer or as red page lines on the screen. The
// static planPages does the arithmetic from plain widths and heights; the const overload feeds it
// from the model and view, so that printTable and drawPageMarkers split by the same rules. The
// header and footer bands are drawn or measured before planning, because the table gets the room
// they leave. Row 0 of the model holds the column captions, which is why it is repeated on each
// page and read to find key columns.
constexpr int kBandMargin = 2;
constexpr int kFooterExtra = 30;
constexpr int kPrintedColumnPadding = 6;

// Joins the texts first, so one filled text is enough to make the band count as filled; an empty
// list is blank.
bool isBlank(const QStringList& texts)
{
    return texts.join(QString()).trimmed().isEmpty();
}

struct ShopInfo
{
    QString company;
    QString name;
};

// Gives the details of the first software user. Both fields stay empty when there is no service or
// no user, and expandPlaceholders turns empty fields into "N/A".
ShopInfo firstShopInfo()
{
    ShopInfo info;
    CSoftwareUserService* service = CDatabaseServiceManager::SoftwareUserService();
    if (!service)
        return info;
    const auto users = std::make_unique<EntityCollection<ISoftwareUser>>();
    service->getAll(*users);
    if (users->getCount() == 0)
        return info;
    int key = -1;
    if (const ISoftwareUser* first = users->getAt(0, &key))
    {
        info.company = QString::fromStdString(first->getCompany());
        info.name = QString::fromStdString(first->getName());
    }
    return info;
}

// Gives "N/A" when there are no image settings, but an empty text when there is no view selection
// or no view is switched on. With front and top on, the result is "Front, Top".
QString enabledViewNames()
{
    const CImagesReportSettings* images = CReportSettings::getInstance()->getImagesSettings();
    if (!images)
        return QStringLiteral("N/A");
    const CReportViewSelection* views = images->getViewSelection();
    if (!views)
        return QString();
    QStringList names;
    if (views->getBack())
        names << QStringLiteral("Back");
    if (views->getFront())
        names << QStringLiteral("Front");
    if (views->getLeft())
        names << QStringLiteral("Left");
    if (views->getRight())
        names << QStringLiteral("Right");
    if (views->getTop())
        names << QStringLiteral("Top");
    if (views->getBottom())
        names << QStringLiteral("Bottom");
    return names.join(QStringLiteral(", "));
}

void replaceAll(QString& text, const char* placeholder, const QString& value)
{
    text.replace(QLatin1String(placeholder), value, Qt::CaseInsensitive);
}
} // namespace

table_print_view::table_print_view() : QTableView(nullptr)
{
    setItemDelegate(new MarkedCellDelegate(this));
}

void table_print_view::setPageSize(const QSizeF& size, int resolution)
{
    m_pageWidth = size.width();
    m_pageHeight = size.height();
    m_pageResolution = resolution;
    // The room between the bands is worked out once here, since measuring them on each repaint
    // would be wasteful. An empty or invalid size stores an invalid QSizeF, which makes
    // previewPlan measure again.
    m_printable = size.isValid() && !size.isEmpty() ? printableBetweenBands(size, resolution) : QSizeF();
    viewport()->update();
}

void table_print_view::setShowPageMarkers(bool show)
{
    m_showPageMarkers = show;
    viewport()->update();
}

void table_print_view::setMarkedIndexes(std::vector<QModelIndex> indexes)
{
    m_marked = std::move(indexes);
    viewport()->update();
}

// Compares row, column and model, so an index at the same place in another model does not count as
// marked.
bool table_print_view::isMarked(const QModelIndex& index) const
{
    for (const QModelIndex& marked : m_marked)
        if (marked.row() == index.row() && marked.column() == index.column() &&
            marked.model() == index.model())
            return true;
    return false;
}

void table_print_view::saveColumnWidths()
{
    m_savedWidths.clear();
    for (int column = 0; model() && column < model()->columnCount(); ++column)
        m_savedWidths << columnWidth(column);
}

void table_print_view::restoreColumnWidths()
{
    if (m_savedWidths.isEmpty() || !model())
        return;
    // The model may have gained or lost columns since the widths were saved; the columns present
    // in both are restored, and the others keep their width.
    for (int column = 0; column < model()->columnCount() && column < m_savedWidths.size(); ++column)
        setColumnWidth(column, m_savedWidths.at(column));
}

void table_print_view::widenColumnsToContents()
{
    // Takes the larger of the two widths, so a column is widened where its contents need it but
    // not narrowed.
    for (int column = 0; model() && column < model()->columnCount(); ++column)
        setColumnWidth(column, std::max(columnWidth(column), sizeHintForColumn(column)));
}

QModelIndexList table_print_view::selectedIndexes() const
{
    return QTableView::selectedIndexes();
}

// Replaces the placeholders of one band text in place. Known values go in first; whatever
// placeholder is still left after that had no value and becomes "N/A".
void table_print_view::expandPlaceholders(QString& text, int pageNumber, bool pictureReport)
{
    if (!pictureReport &&
        (text.contains(QLatin1String("%ASSEMBLY%")) || text.contains(QLatin1String("%VIEWS%"))))
    {
        // The assembly and view placeholders belong to picture reports; in another report the
        // whole text is dropped, not just the placeholder.
        text.clear();
        return;
    }
    replaceAll(text, "%PAGE%", QString::number(pageNumber));
    const IModel* model = getController()->getModel();
    const CProject* project = model ? model->getProject() : nullptr;
    if (project)
        replaceAll(text, "%PROJECT%", QString::fromStdString(project->getName()));
    if (const CAssembly* assembly = project ? model->getCurrentAssembly() : nullptr)
        replaceAll(text, "%ASSEMBLY%", QString::fromStdString(assembly->getName()));
    if (const CCustomerInfo* customer = model ? model->getCustomerInfo() : nullptr)
        replaceAll(text, "%CUSTOMER%", QString::fromStdString(customer->getName()));
    // These find nothing when the replacements above have already used up the placeholder.
    replaceAll(text, "%PROJECT%", QStringLiteral("N/A"));
    replaceAll(text, "%ASSEMBLY%", QStringLiteral("N/A"));
    replaceAll(text, "%CUSTOMER%", QStringLiteral("N/A"));
    if (text.contains(QLatin1String("%COMPANY%"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("%NAME%"), Qt::CaseInsensitive))
    {
        // Reading the shop details queries the user service, so it is done just for texts that ask
        // for them.
        const ShopInfo shop = firstShopInfo();
        if (!shop.company.isEmpty())
            replaceAll(text, "%COMPANY%", shop.company);
        if (!shop.name.isEmpty())
            replaceAll(text, "%NAME%", shop.name);
        replaceAll(text, "%COMPANY%", QStringLiteral("N/A"));
        replaceAll(text, "%NAME%", QStringLiteral("N/A"));
    }
    replaceAll(text, "%DATE%", QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat));
    if (text.contains(QLatin1String("%VIEWS%"), Qt::CaseInsensitive))
        replaceAll(text, "%VIEWS%", enabledViewNames());
}

// Draws the texts side by side in equal columns and returns the height of the tallest, margins
// included. A band 1000 wide with three texts gives columns of 333 and a text width of 329.
int table_print_view::drawBand(const QRectF& band, QPainter* painter, const QStringList& texts, bool header,
                               int pageNumber, bool pictureReport)
{
    if (texts.isEmpty())
        return 0;
    const int count = int(texts.size());
    const int bandWidth = int(band.width());
    const int columnWidth = bandWidth / count;
    const int textWidth = bandWidth / count - 2 * kBandMargin;
    const int flags = Qt::AlignHCenter | Qt::TextWordWrap;
    int height = 0;
    for (int i = 0; i < count; ++i)
    {
        // A blank text draws nothing but keeps its column, so the texts after it do not move left.
        if (texts.at(i).trimmed().isEmpty())
            continue;
        QString text = texts.at(i);
        expandPlaceholders(text, pageNumber, pictureReport);
        const QRect measureRect(i * columnWidth + kBandMargin, int(band.top()) + kBandMargin, textWidth,
                                int(band.height()) - 2 * kBandMargin);
        const QRect measured = painter->boundingRect(measureRect, flags, text);
        const int candidate = measured.height() + 2 * kBandMargin;
        height = std::max(height, candidate);
        // Header texts hang from the top of the band and footer texts stand on its bottom. With
        // the bottom at 1000 and a text 20 high, candidate is 24 and y is 978, so the text ends 2
        // above the edge.
        const int y = header ? int(band.top()) + kBandMargin : int(band.bottom()) - candidate + kBandMargin;
        painter->drawText(QRect(i * columnWidth + kBandMargin, y, textWidth, measured.height()), flags, text);
    }
    return height;
}

// Draws the wanted bands and shrinks page to the room left for the table. The bands are placed
// from the origin, so the caller must pass a page whose top left is at 0,0 and a fresh full page
// each time.
void table_print_view::drawHeaderFooter(QRectF& page, QPainter* painter, bool header, bool footer,
                                        int pageNumber, bool pictureReport)
{
    CReportSettings* settings = CReportSettings::getInstance();
    // Taken before page is shrunk, so the footer stays at the foot of the full page after the
    // header has moved page's top.
    const QRectF band(0, 0, int(page.width()), int(page.height()));
    if (header && !isBlank(settings->headerTexts()))
    {
        m_headerHeight = drawBand(band, painter, settings->headerTexts(), true, pageNumber, pictureReport);
        page.setTop(page.top() + m_headerHeight);
    }
    if (footer && !isBlank(settings->footerTexts()))
    {
        // The extra height is not drawn on; it keeps a gap between the table and the footer.
        m_footerHeight =
            drawBand(band, painter, settings->footerTexts(), false, pageNumber, pictureReport) + kFooterExtra;
        page.setBottom(page.bottom() - m_footerHeight);
    }
}

// Works on numbers alone. Entry 0 of heights is the caption row, and the indexes in the plan are
// model rows and columns. The scale shrinks the table to one page width, but not below minScale;
// past that point the columns are split over several pages.
table_print_view::PagePlan table_print_view::planPages(const QList<int>& widths, const QList<int>& heights,
                                                       const QList<bool>& printed, const QList<int>& keyColumns,
                                                       const QSizeF& printable, double minScale)
{
    PagePlan plan;
    double total = 0.0;
    for (int width : widths)
        total += width;
    const double pageWidth = std::max(1.0, printable.width());
    minScale = std::clamp(minScale, 0.05, 1.0);
    if (total > pageWidth)
        plan.scale = std::max(minScale, pageWidth / total);
    // From here on, sizes are in table units, not page units. A table 1200 wide on a page of 800
    // with minScale 0.75 would need 0.67, so it gets 0.75 and a page holds about 1066 units: the
    // columns must be split.
    const double width = pageWidth / plan.scale;
    const double height = std::max(1.0, printable.height()) / plan.scale;

    // Columns: all on one page width when they fit at the scale, else the key columns on every page
    // with as many of the others as the rest of the width holds (at least one, cut at the edge).
    if (total <= width + 1e-6)
    {
        std::vector<int> all;
        for (int column = 0; column < widths.size(); ++column)
            all.push_back(column);
        if (!all.empty())
            plan.columnPages.push_back(all);
    }
    else
    {
        double keyWidth = 0.0;
        for (int column : keyColumns)
            keyWidth += widths.value(column);
        QList<int> keys = keyColumns;
        // Key columns that fill more than half the page would leave too little room for the rest,
        // so they are then treated as ordinary columns and not repeated.
        if (keyWidth > width / 2)
        {
            keys.clear();
            keyWidth = 0.0;
        }
        std::vector<int> others;
        for (int column = 0; column < widths.size(); ++column)
            if (!keys.contains(column))
                others.push_back(column);
        size_t next = 0;
        while (next < others.size())
        {
            // Each round takes one further column without checking its width, so the loop moves on
            // even when that column is wider than the page. With room for 1066, a key column of
            // 100 and others of 400, 400 and 300, the pages hold 900 and 400.
            std::vector<int> page(keys.begin(), keys.end());
            double used = keyWidth + widths.at(others[next]);
            page.push_back(others[next++]);
            while (next < others.size() && used + widths.at(others[next]) <= width + 1e-6)
            {
                used += widths.at(others[next]);
                page.push_back(others[next++]);
            }
            // Key columns were put in first but may stand to the right of the others; sorting
            // restores the table's own order, in which printTable draws them.
            std::sort(page.begin(), page.end());
            plan.columnPages.push_back(page);
        }
        if (plan.columnPages.empty() && !keys.isEmpty())
            plan.columnPages.emplace_back(keys.begin(), keys.end());
    }

    // Rows: the caption row heads every page; a row moves whole to the next page, and a row taller
    // than a page gets a page of its own.
    const bool caption = !heights.isEmpty();
    const double captionHeight = caption ? heights.at(0) : 0.0;
    std::vector<int> page;
    double used = 0.0;
    bool pageHasRows = false;
    // Begins a page with the caption row and counts its height, so the rows that follow get just
    // the room below it.
    auto startPage = [&]()
    {
        page.clear();
        if (caption)
            page.push_back(0);
        used = captionHeight;
        pageHasRows = false;
    };
    startPage();
    for (int row = 1; row < heights.size(); ++row)
    {
        // Hidden rows take no room. A row beyond the end of the printed list counts as shown.
        if (!printed.value(row, true))
            continue;
        // Without the pageHasRows test, a row taller than the page would first leave a page
        // holding nothing but captions. With a height of 100, a caption of 20 and rows of 50, 40
        // and 30, the first page takes the 50 and the second the 40 and 30.
        if (pageHasRows && used + heights.at(row) > height + 1e-6)
        {
            plan.rowPages.push_back(page);
            startPage();
        }
        page.push_back(row);
        used += heights.at(row);
        pageHasRows = true;
    }
    // Added even when no row was placed, and the column pages get the same treatment below, so a
    // plan has at least one page in each direction, even for an empty table.
    plan.rowPages.push_back(page);
    if (plan.columnPages.empty())
        plan.columnPages.emplace_back();
    return plan;
}

// Finds the columns to repeat by their captions in row 0. The match is exact apart from
// surrounding blanks, so a caption that is renamed or differs in case is no longer a key column.
QList<int> table_print_view::keyColumns() const
{
    QList<int> keys;
    const QAbstractItemModel* source = model();
    if (!source || source->rowCount() == 0)
        return keys;
    static const QStringList kKeys = {QStringLiteral("#"), QStringLiteral("Assembly"),
                                      QStringLiteral("Part Name"), QStringLiteral("Item Name"),
                                      QStringLiteral("Material name")};
    for (int column = 0; column < source->columnCount(); ++column)
        if (kKeys.contains(source->index(0, column).data(Qt::DisplayRole).toString().trimmed()))
            keys << column;
    return keys;
}

// Tells whether a cell is a summary line, meaning the one filled cell of its row. It returns 0,
// the first column the text may run over, or -1 when the cell is empty, has filled neighbours, or
// lies in the caption row or the first column.
int table_print_view::summaryStart(int row, int column) const
{
    const QAbstractItemModel* source = model();
    if (!source || row <= 0 || column <= 0 || source->index(row, column).data(Qt::DisplayRole).toString().isEmpty())
        return -1;
    for (int other = 0; other < source->columnCount(); ++other)
        if (other != column && !source->index(row, other).data(Qt::DisplayRole).toString().isEmpty())
            return -1;
    return 0;
}

// Gives the width the cell's delegate asks for, plus one pixel for the grid line if shown. The
// view must have a model.
int table_print_view::cellWidthHint(int row, int column) const
{
    const QModelIndex index = model()->index(row, column);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return itemDelegateForIndex(index)->sizeHint(option, index).width() + (showGrid() ? 1 : 0);
}

int table_print_view::printedWidth(int column) const
{
    // Text is set a little wider on a printer than on the screen the widths were fitted on: a few
    // pixels more keep a fitted text whole ("1559", not "1...").
    int width = columnWidth(column);
    // A column as wide as a summary line made it prints as wide as its other cells need: the summary
    // runs over the blank cells before it.
    const QAbstractItemModel* source = model();
    for (int row = 0; source && row < source->rowCount(); ++row)
    {
        const int start = summaryStart(row, column);
        if (start < 0 || isRowHidden(row))
            continue;
        const int summary = cellWidthHint(row, column);
        // A column wider than the summary text did not get its width from that text, so it is left
        // alone.
        if (width > summary)
            continue;
        int others = 0;
        for (int other = 0; other < source->rowCount(); ++other)
            if (summaryStart(other, column) < 0)
                others = std::max(others, cellWidthHint(other, column));
        int before = 0;
        for (int blank = start; blank < column; ++blank)
            before += columnWidth(blank) + kPrintedColumnPadding;
        // The column must still hold its other cells and the part of the summary that the blank
        // cells cannot take. For a width and summary of 300, other cells of 80 and two blank
        // columns of 100 and 60, before is 172, the rest is 128, and the column prints at 134 with
        // padding.
        width = std::min(width, std::max(others, summary - before));
    }
    return width + kPrintedColumnPadding;
}

double table_print_view::smallestScale() const
{
    // The smallest text of the table may shrink to the legible size, no further; a text chosen smaller
    // than that is not shrunk at all.
    double points = 0.0;
    const QAbstractItemModel* source = model();
    for (int row = 0; source && row < source->rowCount(); ++row)
        for (int column = 0; column < source->columnCount(); ++column)
        {
            const QModelIndex index = source->index(row, column);
            if (index.data(Qt::DisplayRole).toString().isEmpty())
                continue;
            const QVariant cellFont = index.data(Qt::FontRole);
            const double size = cellFont.isValid() ? cellFont.value<QFont>().pointSizeF() : font().pointSizeF();
            // A font set in pixels reports a point size of -1 and is passed over, so it cannot
            // pull the minimum down.
            if (size > 0.0 && (points <= 0.0 || size < points))
                points = size;
        }
    if (points <= 0.0)
        points = font().pointSizeF();
    // At twice the legible size the table may shrink to 0.5. When no point size is known at all,
    // the result is 1.0 and the table is not shrunk.
    return points > kLegiblePointSize ? kLegiblePointSize / points : 1.0;
}

table_print_view::PagePlan table_print_view::planPages(const QSizeF& printable) const
{
    QList<int> widths, heights;
    QList<bool> printed;
    const QAbstractItemModel* source = model();
    for (int column = 0; source && column < source->columnCount(); ++column)
        widths << printedWidth(column);
    // Hidden rows are listed too, with a false flag, because the plan uses positions in these
    // lists as model row numbers.
    for (int row = 0; source && row < source->rowCount(); ++row)
    {
        heights << rowHeight(row);
        printed << !isRowHidden(row);
    }
    return planPages(widths, heights, printed, keyColumns(), printable, smallestScale());
}

// Lays out the bands as page 1 would have them and returns the size left over. It also sets the
// stored band heights, as real drawing does.
QSizeF table_print_view::printableBetweenBands(const QSizeF& page, int resolution)
{
    // The bands measured on an image of the printer's resolution, as printing draws them.
    QImage image(8, 8, QImage::Format_ARGB32);
    // Qt wants dots per metre, and an inch is 0.0254 m: 600 dots per inch become 23622. The image
    // can be tiny because it is used for measuring; what is drawn outside it is lost. The
    // resolution is set before the painter opens, since text is measured by it.
    const int dotsPerMeter = int(std::lround(std::max(1, resolution) / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    QRectF rect(QPointF(0, 0), page);
    drawHeaderFooter(rect, &painter, true, true, 1, false);
    return rect.size();
}

// Measures the bands if setPageSize left no valid size, then keeps the result for the next
// repaint.
table_print_view::PagePlan table_print_view::previewPlan()
{
    if (!m_printable.isValid())
        m_printable = printableBetweenBands(QSizeF(m_pageWidth, m_pageHeight), m_pageResolution);
    return planPages(m_printable);
}

void table_print_view::print(QPrinter* printer)
{
    // The report kind matters just for fitting texts, which is switched off here.
    printTable(printer, false, report_visualizer::PartsList);
}

void table_print_view::saveToPdf(QPrinter* printer, int reportKind)
{
    // Texts are cut to their cells when the printer writes to a named file; without a file name
    // they print as they are.
    printTable(printer, !printer->outputFileName().isEmpty(), reportKind);
}

void table_print_view::printTable(QPrinter* printer, bool fitTexts, int reportKind)
{
    QPainter painter;
    if (!painter.begin(printer))
        return;
    // The painter's origin is already the corner of the printable area, so the page rectangle is
    // moved to 0,0; keeping its offset would shift everything by the margins.
    const QRectF fullPage = printer->pageRect(QPrinter::DevicePixel)
                                .translated(-printer->pageRect(QPrinter::DevicePixel).topLeft());
    QRectF page = fullPage;
    // The first page's bands are drawn before the plan is made, because planning needs the height
    // they leave. The same plan then serves all pages.
    drawHeaderFooter(page, &painter, true, true, 1, false);
    int pageNumber = 1;
    QAbstractItemModel* source = model();
    const PagePlan plan = planPages(page.size());
    const double pageWidth = page.width() / plan.scale;
    bool firstPage = true;
    // Pages run down the rows first and then on to the next group of columns: two column groups
    // and three row groups give six pages, the first three with the same columns.
    for (const std::vector<int>& columns : plan.columnPages)
        for (const std::vector<int>& rows : plan.rowPages)
        {
            if (!firstPage)
            {
                printer->newPage();
                // drawHeaderFooter shrank page for the previous sheet, so each new sheet starts
                // again from the full rectangle.
                page = fullPage;
                drawHeaderFooter(page, &painter, true, true, ++pageNumber, false);
            }
            firstPage = false;
            if (!source)
                continue;
            painter.save();
            // Moved before scaling, so the offset below the header stays in page pixels and is not
            // shrunk with the table.
            painter.translate(page.left(), int(page.top()));
            painter.scale(plan.scale, plan.scale);
            int y = 0;
            for (int row : rows)
            {
                int x = 0;
                std::vector<int> cellLefts;
                for (int column : columns)
                {
                    // A column wider than the page is cut at the page's edge.
                    const int width = std::min(printedWidth(column), int(pageWidth) - x);
                    if (width <= 0)
                        break;
                    const QModelIndex index = source->index(row, column);
                    QStyleOptionViewItem option;
                    initViewItemOption(&option);
                    option.rect = QRect(x, y, width, rowHeight(row));
                    // A summary line takes in the blank cells before it on this page, its text set
                    // against its own column's right edge.
                    const int start = summaryStart(row, column);
                    if (start >= 0)
                        for (int blank = int(cellLefts.size()) - 1;
                             blank >= 0 && columns[size_t(blank)] >= start && columns[size_t(blank)] < column; --blank)
                        {
                            option.rect.setLeft(cellLefts[size_t(blank)]);
                            option.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
                        }
                    cellLefts.push_back(x);
                    QString original;
                    // The delegate reads its text from the model, so the shortened text is written
                    // there for the painting and the original is put back right after it.
                    if (fitTexts)
                        original = fitCellText(index, option, reportKind);
                    painter.save();
                    // Keeps a long text inside its cell. The inner save and restore lift the clip
                    // again before the border is drawn, and also undo whatever the delegate
                    // changed on the painter.
                    painter.setClipRect(option.rect);
                    itemDelegateForIndex(index)->paint(&painter, option, index);
                    painter.restore();
                    painter.drawRect(option.rect);
                    if (fitTexts)
                        source->setData(index, original, Qt::DisplayRole);
                    x += width;
                }
                y += rowHeight(row);
            }
            painter.restore();
        }
    painter.end();
}

// Shortens a text of several lines to what the cell can show, writes it to the model and returns
// the original, which the caller must put back. A text of one line is left unchanged.
QString table_print_view::fitCellText(const QModelIndex& index, const QStyleOptionViewItem& option,
                                      int reportKind)
{
    const QString original = index.data(Qt::DisplayRole).toString();
    const QStringList lines = original.split(QLatin1Char('\n'));
    if (lines.size() < 2)
        return original;
    QFont countFont;
    const CReportSettings* settings = CReportSettings::getInstance();
    const CTableReportSettings* section =
        reportKind == report_visualizer::PartsList ? settings->getPartsListSettings()
                                                   : settings->getPurchaseListSettings();
    if (section)
    {
        if (const CReportPreviewOptions* options = section->getPreviewOptions())
        {
            countFont.setBold(options->isBold());
            countFont.setItalic(options->isItalic());
            countFont.setUnderline(options->isUnderline());
            if (options->getFontSize() > 0)
                countFont.setPointSize(options->getFontSize());
            countFont.setFamily(options->getFace());
        }
        else
            countFont = option.font;
    }
    // The line height comes from the font of the preview options, while widths are measured with
    // the cell's own font. The lower limit of 1 prevents a division by zero.
    const int lineHeight = std::max(1, QFontMetrics(countFont).height());
    const int fitting = option.rect.height() / lineHeight;
    const QFontMetrics metrics(option.font);
    const int width = option.rect.width();
    QString output;
    auto append = [&output](const QString& line)
    {
        if (!output.isEmpty())
            output += QLatin1Char('\n');
        output += line;
    };
    int i = 1;
    // Leaves the last line that fits for the text after the loop. A cell 50 high with lines of 16
    // holds three: lines one and two are copied, then three and four are joined and cut to the
    // width.
    while (i < fitting && i <= lines.size())
    {
        const QString& line = lines.at(i - 1);
        if (metrics.horizontalAdvance(line) > width)
        {
            // A line too wide for the cell is cut with an ellipsis and ends the text; the lines
            // after it are not shown.
            append(metrics.elidedText(line, Qt::ElideRight, width));
            model()->setData(index, output, Qt::DisplayRole);
            return original;
        }
        append(line);
        ++i;
    }
    QString last = i <= lines.size() ? lines.at(i - 1) : QString();
    if (i < lines.size())
        last += QLatin1Char(' ') + lines.at(i);
    const QString elided = metrics.elidedText(last, Qt::ElideRight, width);
    if (output.isEmpty())
        output = elided;
    else
        output += QLatin1Char('\n') + elided;
    model()->setData(index, output, Qt::DisplayRole);
    return original;
}

// Paints the whole table in one go with the widths shown on screen, without scaling or splitting
// it; rows beyond the foot of the page are not held back. The printer supplies the page size, and
// painting goes to the given painter.
void table_print_view::paintPage(QPainter* painter, QPrinter* printer, bool header, bool footer,
                                 int pageNumber)
{
    QRectF page = printer->pageRect(QPrinter::DevicePixel);
    page.moveTopLeft(QPointF(0, 0));
    drawHeaderFooter(page, painter, header, footer, pageNumber, false);
    int y = header ? int(page.top()) : 0;
    // This changes the view itself: when the page is no wider than the view, the view is fixed at
    // the page's width.
    if (page.width() <= width())
        setFixedWidth(int(page.width()));
    QAbstractItemModel* source = model();
    if (!source)
        return;
    for (int row = 0; row < source->rowCount(); ++row)
    {
        int x = 0;
        for (int column = 0; column < source->columnCount(); ++column)
        {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            option.rect = QRect(x, y, columnWidth(column), rowHeight(row));
            itemDelegate()->paint(painter, option, source->index(row, column));
            painter->drawRect(option.rect);
            x += columnWidth(column);
        }
        y += rowHeight(row);
    }
}

// Adds up columns and rows alone, without headers or frame; without a model the size is 0 by 0.
QSize table_print_view::contentSize() const
{
    QSize size(0, 0);
    for (int column = 0; model() && column < model()->columnCount(); ++column)
        size.rwidth() += columnWidth(column);
    for (int row = 0; model() && row < model()->rowCount(); ++row)
        size.rheight() += rowHeight(row);
    return size;
}

// Counts whole rows from firstRow on. Rows of 30, 30 and 50 in a height of 100 give 2. The result
// is 0 when the first row is already too tall, so a caller that loops on it must handle that
// itself.
int table_print_view::rowsThatFit(int firstRow, int height) const
{
    int count = 0;
    int used = 0;
    for (int row = firstRow; model() && row < model()->rowCount(); ++row)
    {
        if (used + rowHeight(row) > height)
            break;
        used += rowHeight(row);
        ++count;
    }
    return count;
}

void table_print_view::paintEvent(QPaintEvent* event)
{
    // The table is painted first so that the markers lie on top of it, and the second painter
    // opens once the base class has finished with the viewport.
    QTableView::paintEvent(event);
    if (!m_showPageMarkers)
        return;
    QPainter painter(viewport());
    drawPageMarkers(&painter);
}

void table_print_view::drawPageMarkers(QPainter* painter)
{
    if (!model() || model()->rowCount() == 0 || model()->columnCount() == 0 || m_pageWidth <= 0 ||
        m_pageHeight <= 0)
        return;
    // The lines after the last column of each page width and the last row of each page height, as
    // printing splits the table.
    const PagePlan plan = previewPlan();
    painter->setPen(QPen(Qt::red, 3));
    const int height = viewport()->height();
    const int width = viewport()->width();
    if (plan.columnPages.size() > 1)
    {
        for (const std::vector<int>& columns : plan.columnPages)
            if (!columns.empty())
            {
                // Viewport positions take scrolling into account, so the line moves with its
                // column.
                const int x = columnViewportPosition(columns.back()) + columnWidth(columns.back());
                painter->drawLine(x, 0, x, height);
            }
    }
    else
    {
        // One page width: the printable width at the table's scale, less what printing adds to
        // the columns; a column printed narrower than shown here (one a summary line widened)
        // moves the page's edge on by what it saves.
        int printedExtra = 0;
        for (int column = 0; column < model()->columnCount(); ++column)
            printedExtra += printedWidth(column) - columnWidth(column);
        // With a page of 800 at scale 1 and five columns that each print 6 wider, the line stands
        // 770 to the right of the first column's left edge.
        const int x = columnViewportPosition(0) + int(m_pageWidth / plan.scale) - printedExtra;
        painter->drawLine(x, 0, x, height);
    }
    // The last page is left out, since no page break follows it.
    for (size_t page = 0; page + 1 < plan.rowPages.size(); ++page)
    {
        const std::vector<int>& rows = plan.rowPages[page];
        if (rows.empty())
            continue;
        const int y = rowViewportPosition(rows.back()) + rowHeight(rows.back());
        painter->drawLine(0, y, width, y);
    }
}
} // namespace reporting
