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

namespace reporting
{
namespace
{
const QString kWhite =
    QStringLiteral("background-color:white; border-width: 1px; border-style: solid; border-color: white;");

// A model holding the item data of every cell of the source.
QStandardItemModel* copyModel(const QAbstractItemModel* source)
{
    auto* copy = new QStandardItemModel(source->rowCount(), source->columnCount());
    for (int row = 0; row < source->rowCount(); ++row)
        for (int column = 0; column < source->columnCount(); ++column)
        {
            auto* item = new QStandardItem;
            const QMap<int, QVariant> data = source->itemData(source->index(row, column));
            for (auto it = data.constBegin(); it != data.constEnd(); ++it)
                item->setData(it.value(), it.key());
            copy->setItem(row, column, item);
        }
    return copy;
}

table_print_view* pieceOf(table_print_view* view)
{
    auto* piece = new table_print_view();
    QStandardItemModel* model = copyModel(view->model());
    model->setParent(piece);
    piece->setModel(model);
    for (int column = 0; column < model->columnCount(); ++column)
        piece->setColumnWidth(column, view->columnWidth(column));
    return piece;
}
} // namespace

report_page_viewer_widget::report_page_viewer_widget(QWidget* parent) : QWidget(parent)
{
    setStyleSheet(kWhite);
}

report_page_viewer_widget::report_page_viewer_widget(const ReportRows& headerRows, const ReportRows& partRows,
                                                     const QPixmap& picture, QWidget* parent)
    : QWidget(parent)
{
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
        for (int k = 1; k < rows.size(); ++k)
        {
            for (int column = 0; column < rows.at(k).size(); ++column)
                table->setCell(k, column, rows.at(k).at(column), Qt::white);
            dataHeight += table->rowHeight(k);
        }
        view->setFixedSize(590, 70 + dataHeight);
    }
    view->resizeColumnsToContents();
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    setFixedWidth(std::max(600, std::max(sizes[0].width(), sizes[1].width()) + 5));
}

QList<table_print_view*> report_page_viewer_widget::splitTable(table_print_view* view, int firstHeight,
                                                               int nextHeight)
{
    QList<table_print_view*> pieces;
    QAbstractItemModel* source = view->model();
    const int rowCount = source ? source->rowCount() : 0;
    if (!source)
        return pieces;
    table_print_view* first = pieceOf(view);
    const int n = view->rowsThatFit(0, firstHeight);
    first->model()->removeRows(n, rowCount - n);
    for (int row = 0; row < n; ++row)
        first->setRowHeight(row, view->rowHeight(row));
    pieces << first;
    // Every later piece repeats the caption row, so the caption counts as placed.
    int done = std::max(n, 1);
    while (done < rowCount)
    {
        table_print_view* piece = pieceOf(view);
        piece->model()->removeRows(1, done - 1);
        piece->setRowHeight(0, view->rowHeight(0));
        for (int row = 1; row < piece->model()->rowCount(); ++row)
            piece->setRowHeight(row, view->rowHeight(row + done - 1));
        // The caption and at least one row, however short the page: the split always moves on.
        const int fit = std::max(2, piece->rowsThatFit(0, nextHeight));
        if (fit - 1 < rowCount - done)
        {
            done += fit - 1;
            piece->model()->removeRows(fit, piece->model()->rowCount() - fit);
        }
        else
            done = rowCount;
        pieces << piece;
    }
    return pieces;
}

void report_page_viewer_widget::printPage(QPainter* painter, QPrinter* printer)
{
    if (!m_headerView || !m_partsView || !m_picture)
        return;
    m_headerView->paintPage(painter, printer, true, true, 1);
    const int y = m_headerView->contentSize().height() + m_headerView->getHeaderBandHeight() + 40;
    const QPixmap picture = m_picture->pixmap(Qt::ReturnByValue);
    painter->translate(0, y);
    painter->drawPixmap(0, 0, picture);
    painter->translate(0, picture.height() + 40);
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    const int space = int(page.height() - picture.height() - (y + 40) - m_headerView->getFooterBandHeight());
    const int shift = picture.height() + y + 40;
    if (m_partsView->contentSize().height() <= space)
    {
        m_partsView->paintPage(painter, printer, false, false, 1);
        painter->translate(0, -shift);
        return;
    }
    const int nextHeight =
        int(page.height()) - m_headerView->getHeaderBandHeight() - m_headerView->getFooterBandHeight();
    QList<table_print_view*> pieces = splitTable(m_partsView, space, nextHeight);
    if (!pieces.isEmpty() && pieces.front()->contentSize().height() <= space)
    {
        pieces.front()->paintPage(painter, printer, false, false, 1);
        delete pieces.takeFirst();
    }
    painter->translate(0, -shift);
    int pageNumber = 2;
    for (table_print_view* piece : pieces)
    {
        printer->newPage();
        piece->paintPage(painter, printer, true, true, pageNumber++);
        delete piece;
    }
}
} // namespace reporting
