// The items of the hole spreadsheet: each row (the "Name" cell) and its nine cells carry the hole's
// attribute identifier.
#pragma once

#include "dataaccess/AttributeIdentifier.h"

#include <QStandardItem>

#include <vector>

class HSItem;

class IHSItem : public QStandardItem
{
  public:
    static constexpr int RowClass = 1001;
    static constexpr int CellClass = 1000;

    IHSItem(HSItem* owner, const AttributeIdentifier& hole, int typeValue)
        : m_owner(owner), m_hole(hole), m_typeValue(typeValue)
    {
    }
    int type() const override { return m_typeValue; }
    virtual HSItem* getRowItem() const { return m_owner; }
    virtual HSItem* getOwnerRow() const { return m_owner; }
    virtual int getItemClass() const = 0;
    virtual int getTypeValue() const { return m_typeValue; }
    const AttributeIdentifier& getHole() const { return m_hole; }

  protected:
    HSItem* m_owner;
    AttributeIdentifier m_hole;
    int m_typeValue;
};

class HSCell : public IHSItem
{
  public:
    HSCell(HSItem* owner, const AttributeIdentifier& hole, int column) : IHSItem(owner, hole, column)
    {
        setEditable(false);
    }
    int getItemClass() const override { return CellClass; }
};

class HSItem : public IHSItem
{
  public:
    static constexpr int RowType = 100;
    // Appends itself and its nine cells as a row of the parent.
    HSItem(QStandardItem* parent, const AttributeIdentifier& hole);
    int getItemClass() const override { return RowClass; }
    // Columns 1 to 9.
    HSCell* getCell(int column) const;
    std::vector<QStandardItem*> rowItems() const;

  private:
    std::vector<HSCell*> m_cells;
};
