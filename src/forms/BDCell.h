// A cell of the board attributes table (columns 1 to 8), owned by its row item.
#pragma once

#include "forms/IBDItem.h"

class BDCell : public IBDItem
{
  public:
    BDCell(BDItem* owner, int faceKey, int column) : IBDItem(owner, faceKey, column) {}

    int itemClass() const override { return CellClass; }
    // Surfacing on an edge row, and joinery, edging, contouring, rail and stile on a surface row.
    bool isNotApplicable() const override;
};
