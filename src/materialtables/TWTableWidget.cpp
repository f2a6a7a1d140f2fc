// The sortable table of the project and material lists.
#include "TWTableWidget.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QStyle>

#include <algorithm>

TWTableWidget::TWTableWidget(QWidget* parent) : QTableView(parent), m_model(new QStandardItemModel(this))
{
    m_model->setSortRole(SortRole);
    setModel(m_model);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit itemSelectionChanged(); });
}

void TWTableWidget::clearRows()
{
    for (int row = m_model->rowCount() - 1; row >= 0; --row)
        m_model->removeRow(row);
    reset();
}

int TWTableWidget::rowCount() const
{
    return m_model->rowCount();
}

QModelIndexList TWTableWidget::getSelectedIndexes() const
{
    return selectedIndexes();
}

void TWTableWidget::setColumnWidthFittingHeader(int column, int width)
{
    const QVariant text = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole);
    const QVariant font = m_model->headerData(column, Qt::Horizontal, Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : horizontalHeader()->font());
    const QStyle* style = horizontalHeader()->style();
    const int caption = metrics.size(0, text.toString()).width() +
                        2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) +
                        style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, horizontalHeader());
    setColumnWidth(column, std::max(width, caption));
}

void TWTableWidget::setHeaderLabels(const QStringList& labels)
{
    m_model->setHorizontalHeaderLabels(labels);
}

void TWTableWidget::setSortingEnabled(bool enable)
{
    // The view's own sorting would call the model's sort with the display role; ours sorts by role 33.
    disconnect(m_sortConnection);
    m_sorting = enable;
    QTableView::setSortingEnabled(false);
    horizontalHeader()->setSortIndicatorShown(enable);
    horizontalHeader()->setSectionsClickable(enable);
    if (enable)
    {
        m_sortConnection = connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
                                   [this](int column, Qt::SortOrder order) { sortByColumn(column, order); });
        sortByColumn(horizontalHeader()->sortIndicatorSection(), horizontalHeader()->sortIndicatorOrder());
    }
}

void TWTableWidget::sortByColumn(int column, Qt::SortOrder order)
{
    if (column >= 0 && column < m_model->columnCount())
        m_model->sort(column, order);
}

void TWTableWidget::updateSorting()
{
    sortByColumn(horizontalHeader()->sortIndicatorSection(), horizontalHeader()->sortIndicatorOrder());
}

bool TWTableWidget::setCellData(int row, int column, const QVariant& value, int role)
{
    return m_model->setData(m_model->index(row, column), value, role);
}

bool TWTableWidget::setCellData(int row, int column, const char* text, int role)
{
    return setCellData(row, column, QVariant(QString::fromUtf8(text)), role);
}
