// The optimised-layouts report page.
#include "reporting/ui/report_page_viewer_widget.h"

#include "reporting/ui/reporting_table_widget.h"
#include "reporting/ui/table_print_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

namespace reporting
{
namespace
{
// Used for the page widget and for the picture label, whose white border leaves no visible frame
// on the sheet.
const QString kWhite =
    QStringLiteral("background-color:white; border-width: 1px; border-style: solid; border-color: white;");

// A model holding the item data of every cell of the source.
QStandardItemModel* copyModel(const QAbstractItemModel* source)
{
    auto* copy = new QStandardItemModel(source->rowCount(), source->columnCount());
    for (int row = 0; row < source->rowCount(); ++row)
        for (int column = 0; column < source->columnCount(); ++column)
        {
            // The data under the cell's roles is copied, not just its text, so a font or colour
            // stored there comes along. Row heights and column widths belong to the view and are
            // not part of it.
            auto* item = new QStandardItem;
            const QMap<int, QVariant> data = source->itemData(source->index(row, column));
            for (auto it = data.constBegin(); it != data.constEnd(); ++it)
                item->setData(it.value(), it.key());
            copy->setItem(row, column, item);
        }
    return copy;
}

// Starts as a full copy with every row, which splitTable then cuts down. The rows have to go from
// a copy, since removing them from the model on screen would empty the page's own table.
table_print_view* pieceOf(table_print_view* view)
{
    auto* piece = new table_print_view();
    QStandardItemModel* model = copyModel(view->model());
    // A view does not own the model set on it. As a child of the piece, the copy is freed when
    // printPage deletes the piece.
    model->setParent(piece);
    piece->setModel(model);
    for (int column = 0; column < model->columnCount(); ++column)
        piece->setColumnWidth(column, view->columnWidth(column));
    return piece;
}
} // namespace

// Leaves the tables, views and picture null, so adjustWidgetSize does nothing and printPage
// reports 0 pages.
report_page_viewer_widget::report_page_viewer_widget(QWidget* parent) : QWidget(parent)
{
    setStyleSheet(kWhite);
}

report_page_viewer_widget::report_page_viewer_widget(const ReportRows& headerRows, const ReportRows& partRows,
                                                     const QPixmap& picture, QWidget* parent)
    : QWidget(parent)
{
    // The tables only hold the data and never enter the layout, so they get no parent and the
    // destructor has to delete them.
    m_headerTable = new reporting_table_widget();
    m_headerView = makeView(m_headerTable, headerRows);
    m_partsTable = new reporting_table_widget();
    m_partsView = makeView(m_partsTable, partRows);
    m_picture = new QLabel();
    m_picture->setPixmap(picture);
    m_picture->setAutoFillBackground(true);
    m_picture->setStyleSheet(kWhite);
    m_picture->setFixedSize(picture.size());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_headerView);
    layout->addWidget(m_picture);
    layout->addWidget(m_partsView);
    adjustWidgetSize();
    setStyleSheet(kWhite);
    show();
}

report_page_viewer_widget::~report_page_viewer_widget()
{
    // The views go before the tables whose models they show. The layout made the views and the
    // label children of this widget; deleting them here takes them off its child list, so the base
    // class does not delete them again.
    delete m_headerView;
    delete m_partsView;
    delete m_picture;
    delete m_headerTable;
    delete m_partsTable;
}

table_print_view* report_page_viewer_widget::makeView(reporting_table_widget* table, const ReportRows& rows)
{
    auto* view = new table_print_view();
    view->setModel(table->model());
    if (!rows.isEmpty())
    {
        table->setColumnCount(int(rows.front().size()));
        table->setHeaderColumns(rows.front());
        int dataHeight = 0;
        // Data row k lands in table row k, below the captions in row 0, which is the numbering
        // splitRows counts on.
        for (int k = 1; k < rows.size(); ++k)
        {
            for (int column = 0; column < rows.at(k).size(); ++column)
                table->setCell(k, column, rows.at(k).at(column), Qt::white);
            dataHeight += table->rowHeight(k);
        }
        // A provisional size; adjustWidgetSize replaces it once both views and the picture exist.
        view->setFixedSize(590, 70 + dataHeight);
    }
    view->resizeColumnsToContents();
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Connected after the first column fit, so that fit does not call back. Later changes of a
    // column width or row height size the page anew.
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, this,
            &report_page_viewer_widget::adjustWidgetSize);
    connect(view->verticalHeader(), &QHeaderView::sectionResized, this,
            &report_page_viewer_widget::adjustWidgetSize);
    return view;
}

void report_page_viewer_widget::adjustWidgetSize()
{
    if (!m_headerView || !m_partsView || !m_picture)
        return;
    QSize sizes[2];
    table_print_view* views[2] = {m_headerView, m_partsView};
    for (int i = 0; i < 2; ++i)
    {
        sizes[i] = views[i]->contentSize() +
                   QSize(views[i]->verticalHeader()->width() + 2, views[i]->horizontalHeader()->height() + 2);
        views[i]->setFixedSize(sizes[i]);
    }
    setFixedHeight(sizes[0].height() + sizes[1].height() + m_picture->height() + 40);
    // The page is at least 600 wide: views of 500 and 640 give 645, views of 500 and 560 give 600.
    setFixedWidth(std::max(600, std::max(sizes[0].width(), sizes[1].width()) + 5));
}

std::vector<std::pair<int, int>> report_page_viewer_widget::splitRows(const QList<int>& heights, int firstHeight,
                                                                      int nextHeight)
{
    std::vector<std::pair<int, int>> pieces;
    const int rows = int(heights.size());
    if (rows == 0)
        return pieces;
    const int caption = heights.at(0);
    // The rows from the first that fit the height below the caption; at least one when more is true.
    auto fitting = [&](int first, int height, bool atLeastOne)
    {
        // Starting one before the first row means that nothing fits yet. The caption's height is
        // counted from the start because every piece repeats it.
        int last = first - 1;
        int used = caption;
        while (last + 1 < rows && used + heights.at(last + 1) <= height)
            used += heights.at(++last);
        // A row taller than a whole page is still taken alone, otherwise the loop below would
        // never move on.
        if (atLeastOne && last < first && first < rows)
            last = first;
        return last;
    };
    int last = fitting(1, firstHeight, false);
    const int dataRows = rows - 1;
    // With a caption of 20, three rows of 30 and a first height of 60, only row 1 fits. It is not
    // left alone: the pieces become (1, 0) and, given room, (1, 3).
    if (last == 1 && dataRows >= 3)
        last = 0;
    pieces.emplace_back(1, last);
    int next = last + 1;
    while (next < rows)
    {
        last = fitting(next, nextHeight, true);
        pieces.emplace_back(next, last);
        next = last + 1;
    }
    // No row alone on the last page when the piece before can give one and the page holds both.
    if (pieces.size() >= 2)
    {
        auto& lastPiece = pieces.back();
        auto& before = pieces[pieces.size() - 2];
        const bool first = pieces.size() == 2;
        const int beforeRows = before.second - before.first + 1;
        // With a caption of 20, five rows of 30 and heights of 140 and 200, the pieces (1, 4) and
        // (5, 5) become (1, 3) and (4, 5). A first piece must hold three rows to give one, so it
        // keeps at least two.
        if (lastPiece.first == lastPiece.second && beforeRows >= (first ? 3 : 2) &&
            caption + heights.at(before.second) + heights.at(lastPiece.first) <= nextHeight)
        {
            --before.second;
            --lastPiece.first;
        }
    }
    return pieces;
}

QList<table_print_view*> report_page_viewer_widget::splitTable(table_print_view* view, int firstHeight,
                                                               int nextHeight)
{
    QList<table_print_view*> pieces;
    QAbstractItemModel* source = view->model();
    if (!source)
        return pieces;
    QList<int> heights;
    for (int row = 0; row < source->rowCount(); ++row)
        heights << view->rowHeight(row);
    for (const auto& [first, last] : splitRows(heights, firstHeight, nextHeight))
    {
        table_print_view* piece = pieceOf(view);
        QAbstractItemModel* rows = piece->model();
        if (last < first)
            rows->removeRows(0, rows->rowCount());
        else
        {
            // The tail goes first so that the numbers of the rows before it still hold. For rows 4
            // to 5 of a table, rows 1 to 3 go next, and the piece is left with the caption and its
            // data from row 1.
            rows->removeRows(last + 1, rows->rowCount() - last - 1);
            rows->removeRows(1, first - 1);
            piece->setRowHeight(0, view->rowHeight(0));
            for (int row = first; row <= last; ++row)
                piece->setRowHeight(row - first + 1, view->rowHeight(row));
        }
        pieces << piece;
    }
    return pieces;
}

int report_page_viewer_widget::printPage(QPainter* painter, QPrinter* printer, int pageNumber)
{
    if (!m_headerView || !m_partsView || !m_picture)
        return 0;
    m_headerView->paintPage(painter, printer, true, true, pageNumber);
    const int y = m_headerView->contentSize().height() + m_headerView->getHeaderBandHeight() + 40;
    const QPixmap picture = m_picture->pixmap(Qt::ReturnByValue);
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    const int footer = m_headerView->getFooterBandHeight();
    // Height left for picture and table together: the page less the header part, a gap of 40 on
    // each side of the picture, and the footer band.
    const int available = int(page.height()) - (y + 40) - footer;
    const int tableHeight = m_partsView->contentSize().height();
    // The table stays with its sheet: the picture shrinks (to half at most) where that brings the whole
    // table, or else its first rows, onto the sheet's page.
    int target = tableHeight;
    // With 730 available and a picture of 400, a table of 430 leaves 300, at least half the
    // picture, so the whole table is the target and the scale is 0.75. A table of 600 leaves 130,
    // so only the caption and up to three rows are aimed for.
    if (available - tableHeight < picture.height() / 2)
    {
        target = 0;
        const int rows = m_partsView->model() ? m_partsView->model()->rowCount() : 0;
        for (int row = 0; row < std::min(rows, 4); ++row)
            target += m_partsView->rowHeight(row);
    }
    double scale = 1.0;
    if (picture.height() > 0 && available - target < picture.height())
        scale = std::clamp(double(available - target) / picture.height(), 0.5, 1.0);
    const QSize drawn(int(picture.width() * scale), int(picture.height() * scale));
    painter->translate(0, y);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(QRect(QPoint(0, 0), drawn), picture);
    painter->restore();
    painter->translate(0, drawn.height() + 40);
    const int space = available - drawn.height();
    const int shift = drawn.height() + y + 40;
    if (tableHeight <= space)
    {
        m_partsView->paintPage(painter, printer, false, false, pageNumber);
        painter->translate(0, -shift);
        return 1;
    }
    // Further pages carry no sheet table or picture, so only the two bands come off their height.
    const int nextHeight = int(page.height()) - m_headerView->getHeaderBandHeight() - footer;
    QList<table_print_view*> pieces = splitTable(m_partsView, space, nextHeight);
    if (!pieces.isEmpty())
    {
        // An empty first piece means the table starts on the next page, and nothing is painted
        // below the picture here.
        if (pieces.front()->model()->rowCount() > 0)
            pieces.front()->paintPage(painter, printer, false, false, pageNumber);
        delete pieces.takeFirst();
    }
    // The painter keeps its offset across newPage, so it must be moved back before the further
    // pages are painted.
    painter->translate(0, -shift);
    int pages = 1;
    for (table_print_view* piece : pieces)
    {
        printer->newPage();
        // The count is used before it grows: starting at page 5, the first further page is
        // numbered 6, and the final count includes the sheet's own page.
        piece->paintPage(painter, printer, true, true, pageNumber + pages++);
        delete piece;
    }
    return pages;
}
} // namespace reporting
