// The row item of the board attributes table (column 0): an edge row (type 100) or a surface row
// (type 101) with its face key and its eight cells.
#pragma once

#include "forms/IBDItem.h"

#include <vector>

class BDCell;

class BDItem : public IBDItem
{
  public:
    enum RowType
    {
        EdgeRow = 100,
        SurfaceRow = 101
    };

    // Appends the row with its cells to the root item.
    BDItem(QStandardItem* root, RowType rowType, int faceKey);

    int itemClass() const override { return RowClass; }
    bool isEdgeRow() const { return m_storedValue == EdgeRow; }
    // The text of the cell at position (0 = column 1).
    void setCellText(int position, const QString& text);
    const std::vector<BDCell*>& cells() const { return m_cells; }

  private:
    std::vector<BDCell*> m_cells;
};
