// The report tree widget.
#include "reporting/ui/ReportingTreeWidget.h"

#include <QTableWidget>

namespace
{
// Copies a table into a tree, with row 0 as the header and the other rows as top-level items, and
// then works on whatever nesting the items have been given since. Renumbering and styling both
// walk the tree through one depth-first listing, so they reach nested items too, but not the
// header item.
void appendDescendants(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& items)
{
    for (int i = 0; i < item->childCount(); ++i)
    {
        items << item->child(i);
        appendDescendants(item->child(i), items);
    }
}
} // namespace

ReportingTreeWidget::ReportingTreeWidget(QWidget* parent) : QTreeWidget(parent) {}

void ReportingTreeWidget::fillFromTable(QTableWidget* table)
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        qDeleteAll(topLevelItem(i)->takeChildren());
    clear();
    // A null table leaves the tree without rows.
    for (int row = 0; table && row < table->rowCount(); ++row)
    {
        QList<QTableWidgetItem*> cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column);
        addRow(cells, row == 0);
    }
    for (int column = 0; column < columnCount(); ++column)
        resizeColumnToContents(column);
}

void ReportingTreeWidget::addRow(const QList<QTableWidgetItem*>& cells, bool header)
{
    // A table without columns adds no item, not even a header.
    if (cells.isEmpty())
        return;
    auto* item = new QTreeWidgetItem;
    for (int i = 0; i < cells.size(); ++i)
    {
        // A cell without an item stays an empty white column.
        const QTableWidgetItem* cell = cells.at(i);
        item->setText(i, cell ? cell->text() : QString());
        item->setBackground(i, QBrush(cell ? cell->background().color() : QColor(Qt::white)));
        item->setForeground(i, QBrush(cell ? cell->foreground().color() : QColor(Qt::black)));
        if (cell)
            item->setFont(i, cell->font());
        if (header)
            item->setTextAlignment(i, Qt::AlignHCenter | Qt::AlignVCenter);
    }
    if (columnCount() < cells.size())
        setColumnCount(int(cells.size()));
    // The tree takes ownership of the item in both branches.
    if (header)
        setHeaderItem(item);
    else
        addTopLevelItem(item);
}

QList<QTreeWidgetItem*> ReportingTreeWidget::allItems(QTreeWidgetItem* root) const
{
    QList<QTreeWidgetItem*> items;
    QTreeWidgetItem* start = root ? root : invisibleRootItem();
    // The invisible root is no row, so only its descendants are listed. For A with children A1 and
    // A2, followed by B, the result is A, A1, A2, B.
    if (start != invisibleRootItem())
        items << start;
    appendDescendants(start, items);
    return items;
}

void ReportingTreeWidget::renumberRows()
{
    QTreeWidgetItem* header = headerItem();
    if (!header)
        return;
    int column = -1;
    // The column test in the condition stops at the first "#" caption. Without one the rows stay
    // as they are.
    for (int i = 0; i < header->columnCount() && column < 0; ++i)
        if (header->text(i).trimmed() == QLatin1String("#"))
            column = i;
    if (column < 0)
        return;
    int number = 1;
    // Numbers run on through all levels in display order: a group numbered 1 with two children is
    // followed by a group numbered 4.
    for (QTreeWidgetItem* item : allItems())
        item->setText(column, QString::number(number++));
    for (int i = 0; i < columnCount(); ++i)
        resizeColumnToContents(i);
}

void ReportingTreeWidget::applyStyle(const QFont& font, const QColor& color, const QColor& background)
{
    for (QTreeWidgetItem* item : allItems())
        for (int column = 0; column < item->columnCount(); ++column)
        {
            // Sets only the columns the item itself has, which can be fewer than the tree shows.
            item->setBackground(column, QBrush(background));
            item->setForeground(column, QBrush(color));
            item->setFont(column, font);
        }
}
