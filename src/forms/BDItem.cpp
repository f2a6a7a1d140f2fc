// Rows and cells of the board attributes table.
#include "forms/BDItem.h"

#include "forms/BDCell.h"

namespace
{
constexpr int kSurfacingColumn = 6;
constexpr int kLastEdgeColumn = 5;
constexpr int kColumnCount = 8;
} // namespace

BDItem::BDItem(QStandardItem* root, RowType rowType, int faceKey) : IBDItem(this, faceKey, rowType)
{
    setEditable(false);
    QList<QStandardItem*> row{this};
    for (int column = 1; column <= kColumnCount; ++column)
    {
        auto* cell = new BDCell(this, faceKey, column);
        cell->setEditable(false);
        const bool applies = rowType == EdgeRow ? column != kSurfacingColumn : column > kLastEdgeColumn;
        if (applies)
            cell->setText(QStringLiteral("X"));
        m_cells.push_back(cell);
        row.append(cell);
    }
    root->appendRow(row);
}

void BDItem::setCellText(int position, const QString& text)
{
    if (position >= 0 && position < static_cast<int>(m_cells.size()))
        m_cells[position]->setText(text);
}

bool BDCell::isNotApplicable() const
{
    const bool edgeRow = m_owner && m_owner->isEdgeRow();
    return edgeRow ? m_storedValue == kSurfacingColumn : m_storedValue <= kLastEdgeColumn;
}
