// The report table widget: cells, CSV rows, text styles, zoom and the rebuild after grouping.
#include "reporting/ui/reporting_table_widget.h"

#include "spreadsheets/ISHView.h"
#include "spreadsheets/SHCheckCells.h"
#include "spreadsheets/SHItem.h"
#include "spreadsheets/SHModel.h"

#include <QHeaderView>
#include <QTreeView>
#include <QTreeWidgetItem>

#include <map>

namespace reporting
{
namespace
{
// Every item of the model below the parent, each before its children.
void collectItems(QStandardItem* parent, QList<QStandardItem*>& items)
{
    // Children hang on column 0 here. The walk goes depth first, so the list has the top to bottom
    // order of a fully expanded tree.
    for (int row = 0; row < parent->rowCount(); ++row)
        if (QStandardItem* child = parent->child(row, 0))
        {
            items << child;
            collectItems(child, items);
        }
}

// The value that more than 80 percent of the keys share, or none.
template <class Key> const Key* dominant(const std::map<Key, int>& counts, int total)
{
    // The limit is strict: 8 of 10 gives 800 > 800 and fails, 9 of 10 passes. No two keys can both
    // pass, so the order of the map does not matter. The pointer leads into the map and is valid
    // only as long as the map is.
    for (const auto& [key, count] : counts)
        if (total > 0 && count * 100 > total * 80)
            return &key;
    return nullptr;
}
} // namespace

reporting_table_widget::reporting_table_widget(QWidget* parent) : QTableWidget(parent) {}

// The column must exist already, so setColumnCount comes first. The caption is a cell of row 0;
// the real header shows the column's number, counted from 1. Because setRowCount(1) drops the
// values, all captions have to be set before the first value.
void reporting_table_widget::setHeaderColumn(int column, const QString& caption)
{
    setHorizontalHeaderItem(column, new QTableWidgetItem(QString::number(column + 1)));
    setRowCount(1);
    auto* item = new QTableWidgetItem(caption);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    item->setBackground(QColor(Qt::lightGray));
    item->setFlags(Qt::ItemIsEnabled);
    setItem(0, column, item);
}

int reporting_table_widget::setHeaderColumns(const QStringList& captions)
{
    for (int column = 0; column < captions.size(); ++column)
        setHeaderColumn(column, captions.at(column));
    return int(captions.size());
}

// The table grows by rows but not by columns. An item already at the place is replaced and deleted
// by the table.
void reporting_table_widget::setCell(int row, int column, const QString& text, const QColor& background)
{
    if (row >= rowCount())
        setRowCount(row + 1);
    auto* item = new QTableWidgetItem(text);
    item->setBackground(background);
    item->setFlags(Qt::ItemIsEnabled);
    setItem(row, column, item);
}

// Row 0 goes through setHeaderColumn and so drops the value rows: write it first. The given font
// then replaces the bold one of the caption.
void reporting_table_widget::setStyledCell(int row, int column, const QString& text, const QFont& font,
                                           const QColor& color)
{
    if (row == 0)
        setHeaderColumn(column, text);
    else
        setCell(row, column, text, Qt::white);
    if (QTableWidgetItem* cell = item(row, column))
    {
        cell->setForeground(color);
        cell->setFont(font);
    }
}

QString reporting_table_widget::csvField(const QString& text)
{
    QString field = text;
    // A leading =, +, - or @ would start a formula in a spreadsheet program; the apostrophe makes
    // the value text there. Plain numbers stay numbers.
    static const QString formulaStarts = QStringLiteral("=+-@");
    // The apostrophe comes before the quoting so that it ends up inside the quotes. "-5" reads as
    // a number and stays; "-5,2" does not, because of the comma, and becomes '-5,2 inside double
    // quotes.
    if (!field.isEmpty() && formulaStarts.contains(field.front()))
    {
        bool number = false;
        field.toDouble(&number);
        if (!number)
            field.prepend(QLatin1Char('\''));
    }
    // Quotes are doubled and the field is enclosed, which covers a comma in the same text as well:
    // 5" is written as "5""".
    if (field.contains(QLatin1Char('"')))
        return QLatin1Char('"') + QString(field).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
               QLatin1Char('"');
    if (field.contains(QLatin1Char(',')))
        return QLatin1Char('"') + field + QLatin1Char('"');
    return field;
}

QString reporting_table_widget::rowToCsv(int row) const
{
    QStringList fields;
    for (int column = 0; column < columnCount(); ++column)
        if (const QTableWidgetItem* cell = item(row, column))
            fields << csvField(cell->text());
    return fields.join(QLatin1Char(','));
}

// An index that leads to no cell is dropped. A selection made up of such indexes alone therefore
// counts as no selection and gives the whole table, captions included.
QList<QTableWidgetItem*> reporting_table_widget::itemsFor(const QModelIndexList& indexes) const
{
    QList<QTableWidgetItem*> items;
    for (const QModelIndex& index : indexes)
    {
        const int row = verticalHeader()->logicalIndex(index.row());
        const int column = horizontalHeader()->logicalIndex(index.column());
        if (QTableWidgetItem* cell = item(row, column))
            items << cell;
    }
    // Nothing chosen: every cell. (A "*" wildcard search would leave out every text with a "/", such as
    // the inch fractions of an imperial list.)
    if (items.isEmpty())
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column)
                if (QTableWidgetItem* cell = item(row, column))
                    items << cell;
    return items;
}

void reporting_table_widget::applyTextStyle(const QModelIndexList& indexes, const QFont& font,
                                            const QColor& color)
{
    for (QTableWidgetItem* cell : itemsFor(indexes))
    {
        cell->setForeground(color);
        cell->setFont(font);
    }
}

// Colors are counted by their #rrggbb name, so alpha plays no part and the result is opaque. A
// cell without a color of its own counts as black, which is also the answer when no color
// dominates.
QColor reporting_table_widget::dominantTextColor(const QModelIndexList& indexes) const
{
    const QList<QTableWidgetItem*> items = itemsFor(indexes);
    std::map<QString, int> counts;
    for (const QTableWidgetItem* cell : items)
        ++counts[cell->foreground().color().name()];
    if (const QString* name = dominant(counts, int(items.size())))
        return QColor(*name);
    return QColor(0, 0, 0, 255);
}

// Fonts are counted by their text form, from which the winner is read back. Without a dominant
// font the application's default font is returned.
QFont reporting_table_widget::dominantFont(const QModelIndexList& indexes) const
{
    const QList<QTableWidgetItem*> items = itemsFor(indexes);
    std::map<QString, int> counts;
    for (const QTableWidgetItem* cell : items)
        ++counts[cell->font().toString()];
    if (const QString* key = dominant(counts, int(items.size())))
    {
        QFont font;
        font.fromString(*key);
        return font;
    }
    return QFont();
}

void reporting_table_widget::zoom(int points)
{
    auto grow = [points](QTableWidgetItem* cell)
    {
        if (!cell)
            return;
        QFont font = cell->font();
        // A size never falls below 1: with -1 a cell of 2 points goes to 1 and then stays there.
        // Cells change by the same step, so 8 and 12 become 9 and 13 with +1.
        if (font.pointSize() + points >= 1)
            font.setPointSize(font.pointSize() + points);
        cell->setFont(font);
    };
    for (int row = 0; row < rowCount(); ++row)
    {
        grow(verticalHeaderItem(row));
        for (int column = 0; column < columnCount(); ++column)
            grow(item(row, column));
    }
    for (int column = 0; column < columnCount(); ++column)
        grow(horizontalHeaderItem(column));
    resizeColumnsToContents();
}

int reporting_table_widget::rowNumberColumn() const
{
    for (int column = 0; column < columnCount(); ++column)
        if (const QTableWidgetItem* cell = item(0, column);
            cell && cell->text().trimmed() == QLatin1String("#"))
            return column;
    return -1;
}

// Row 0 holds the captions, so a value row's index is also its number. Without a "#" column
// nothing changes.
void reporting_table_widget::renumberRows()
{
    const int column = rowNumberColumn();
    if (column < 0)
        return;
    for (int row = 1; row < rowCount(); ++row)
    {
        if (QTableWidgetItem* cell = item(row, column))
            cell->setText(QString::number(row));
        else
            setCell(row, column, QString::number(row), Qt::white);
    }
    resizeColumnsToContents();
}

void reporting_table_widget::removeAllRowsAndColumns()
{
    // Going from the end leaves the indexes still to be removed unchanged.
    for (int row = rowCount() - 1; row >= 0; --row)
        removeRow(row);
    for (int column = columnCount() - 1; column >= 0; --column)
        removeColumn(column);
}

void reporting_table_widget::rebuildFromTree(const QList<QTreeWidgetItem*>& rows, QTreeWidgetItem* header)
{
    // The marks are plain model indexes and do not follow a removal, so they go before the rows
    // do.
    m_marked.clear();
    const QModelIndexList selection = selectedIndexes();
    // The style has to be read while the old cells exist; the rebuilt ones take it over.
    const QFont font = dominantFont(selection);
    const QColor color = dominantTextColor(selection);
    removeAllRowsAndColumns();
    if (!header)
        return;
    setColumnCount(header->columnCount());
    for (int column = 0; column < header->columnCount(); ++column)
    {
        setHeaderColumn(column, header->text(column));
        item(0, column)->setForeground(color);
        item(0, column)->setFont(font);
    }
    const int numberColumn = rowNumberColumn();
    for (int k = 0; k < rows.size(); ++k)
    {
        const QTreeWidgetItem* treeRow = rows.at(k);
        for (int column = 0; column < treeRow->columnCount(); ++column)
            setStyledCell(k + 1, column, treeRow->text(column), font, color);
        // A collapsed group head gets a mark in its number cell; without a "#" column there are no
        // marks. The index is taken after the cells are set, since the table row exists only then:
        // list place 2 is table row 3.
        if (numberColumn >= 0 && !treeRow->isExpanded() && treeRow->childCount() > 0)
            m_marked.push_back(model()->index(k + 1, numberColumn));
    }
    resizeColumnsToContents();
}

// With no view, or a view on another kind of model, the table ends up with the captions alone.
void reporting_table_widget::fillFromSpreadsheet(QTreeView* view)
{
    auto* sheet = view ? dynamic_cast<SHModel*>(view->model()) : nullptr;
    const QModelIndexList selection = selectedIndexes();
    const QFont font = dominantFont(selection);
    const QColor color = dominantTextColor(selection);
    m_marked.clear();
    removeAllRowsAndColumns();
    // The order here has to agree with the columns written below: the name in 0, the values where
    // SHCell::columnOf puts them, the notes in 10, the last of the 11.
    const QStringList captions = {tr("Item Name"), tr("Left"),   tr("Width"), tr("Right"),
                                  tr("Bottom"),    tr("Height"), tr("Top"),   tr("Front"),
                                  tr("Depth"),     tr("Back"),   tr("Notes")};
    setColumnCount(int(captions.size()));
    for (int column = 0; column < captions.size(); ++column)
        setStyledCell(0, column, captions.at(column), font, color);
    if (!sheet)
        return;
    QList<QStandardItem*> items;
    collectItems(sheet->invisibleRootItem(), items);
    int row = 1;
    for (QStandardItem* candidate : items)
    {
        auto* shItem = dynamic_cast<SHItem*>(candidate);
        if (!shItem || !shItem->isPassingFilter())
            continue;
        bool shown = true;
        // One collapsed ancestor is enough to hide the row, and the climb stops there. The row's
        // own state is not asked, so a collapsed row is itself copied.
        for (ISHItem* up = shItem->parentRow(); up && shown;)
        {
            shown = view->isExpanded(up->index());
            auto* upRow = dynamic_cast<SHItem*>(up);
            up = upRow ? upRow->parentRow() : nullptr;
        }
        if (!shown)
            continue;
        setStyledCell(row, 0, QString::fromStdString(itemTextToStd(shItem)), font, color);
        if (shItem->hasChildren() && !view->isExpanded(shItem->index()))
            m_marked.push_back(model()->index(row, 0));
        // A missing cell is written as an empty text. rowToCsv leaves out places without an item,
        // so a gap here would shift the later fields of the line to the left.
        for (int type = SHCell::Left; type <= SHCell::Back; ++type)
        {
            const SHCell* cell = shItem->getCell(type);
            setStyledCell(row, SHCell::columnOf(type), cell ? cell->text() : QString(), font, color);
        }
        const QStandardItem* notes = shItem->getNotesCell();
        setStyledCell(row, 10, notes ? notes->text() : QString(), font, color);
        // Counts written rows only, so filtered and hidden ones leave no gap.
        ++row;
    }
    resizeColumnsToContents();
}
} // namespace reporting
