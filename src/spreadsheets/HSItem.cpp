// Hole spreadsheet rows.
#include "spreadsheets/HSItem.h"

HSItem::HSItem(QStandardItem* parent, const AttributeIdentifier& hole) : IHSItem(this, hole, RowType)
{
    setEditable(false);
    QList<QStandardItem*> row{this};
    for (int column = 1; column <= 9; ++column)
    {
        auto* cell = new HSCell(this, hole, column);
        m_cells.push_back(cell);
        row << cell;
    }
    parent->appendRow(row);
}

HSCell* HSItem::getCell(int column) const
{
    return column >= 1 && column <= 9 ? m_cells[static_cast<size_t>(column - 1)] : nullptr;
}

std::vector<QStandardItem*> HSItem::rowItems() const
{
    std::vector<QStandardItem*> items{const_cast<HSItem*>(this)};
    items.insert(items.end(), m_cells.begin(), m_cells.end());
    return items;
}
