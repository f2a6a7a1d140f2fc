// A row of the project spreadsheet and its "Item Name" cell: the element's identifier and kind, its
// nine value cells and its Hidden, Colored, Origin and Notes cells, and the offsets that show the
// values in project coordinates.
#pragma once

#include "spreadsheets/ISHItem.h"
#include "spreadsheets/SHCell.h"
#include "spreadsheets/SHKinds.h"

#include <QColor>

#include <vector>

class SHHidden;
class SHNotes;
class SHShowColor;
class SHShowOrigin;

class SHItem : public ISHItem
{
  public:
    // Puts the row with its thirteen cells under the parent (the model's invisible root for a top row)
    // at the position given, or after its last row for a negative one.
    SHItem(QStandardItem* parent, ItemKind kind, EditingLevel level, int elementKey, int position = -1);
    ~SHItem() override;

    int type() const override { return kindValue(m_kind); }
    ItemKind getKind() const { return m_kind; }
    int getItemClass() const override { return RowItem; }
    int getItemClassCode() const override { return RowItem; }
    void setPassesFilter(bool passes) override;
    void setRelativeCoordinates(bool relative) override;
    bool operator<(const QStandardItem& other) const override;

    // Refuses an empty text with a message box and keeps the old name.
    bool setName(const QString& name);
    void setCellValue(int type, double value, bool fraction);
    double getCellValue(int type) const;
    void setCellEnabled(int type, bool enabled, bool enableAllFirst);
    void setCellsValid(bool valid);
    SHCell* getCell(int type) const;
    SHNotes* getNotesCell() const { return m_notes; }
    SHHidden* getHiddenCell() const { return m_hidden; }
    SHShowOrigin* getOriginCell() const { return m_origin; }
    SHShowColor* getColorCell() const { return m_colour; }
    void setHiddenChecked(bool checked);
    void setOriginChecked(bool checked);
    bool isHiddenChecked() const;
    bool isOriginChecked() const;
    void setColor(const QColor& colour);
    // The Colored cell's colour while its box is checked, else (0, 0, 0, 0).
    QColor getCheckedColor() const;

    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted) { m_highlighted = highlighted; }
    bool isValid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }
    ItemIdentifier getIdentifier() const { return m_identifier; }
    void setIdentifier(const ItemIdentifier& identifier) { m_identifier = identifier; }
    bool hasIdentifier(const ItemIdentifier& identifier) const { return m_identifier == identifier; }
    ISHItem* parentRow() const;
    // Every item of the row: the row item, then the cells in column order.
    std::vector<QStandardItem*> rowItems() const;

    // Offsets that carry the values into project coordinates.
    double leftRightOffset = 0.0;
    double bottomTopOffset = 0.0;
    double frontBackOffset = 0.0;

  private:
    ItemKind m_kind;
    std::vector<SHCell*> m_cells;
    SHNotes* m_notes = nullptr;
    SHHidden* m_hidden = nullptr;
    SHShowOrigin* m_origin = nullptr;
    SHShowColor* m_colour = nullptr;
};
