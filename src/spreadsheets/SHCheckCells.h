// The special cells of a spreadsheet row: Hidden, Colored and Origin check boxes and the notes text.
#pragma once

#include "spreadsheets/ISHItem.h"

#include <QColor>

// A check cell that switches on a click of an already selected cell.
class SHCheckCell : public ISHItem
{
  public:
    SHCheckCell(SHItem* owner, EditingLevel level) : ISHItem(owner, level) {}
    int type() const override { return CheckType; }
    bool isChecked() const { return isEnabled() && isCheckable() && checkState() == Qt::Checked; }
    // Checks or unchecks only an enabled, checkable cell.
    void setChecked(bool checked);
    virtual void toggle();
};

class SHHidden : public SHCheckCell
{
  public:
    using SHCheckCell::SHCheckCell;
    int getItemClass() const override { return HiddenCell; }
    int getItemClassCode() const override { return HiddenCell; }
};

class SHShowOrigin : public SHCheckCell
{
  public:
    using SHCheckCell::SHCheckCell;
    int getItemClass() const override { return OriginCell; }
    int getItemClassCode() const override { return OriginCell; }
};

class SHShowColor : public SHCheckCell
{
  public:
    using SHCheckCell::SHCheckCell;
    int getItemClass() const override { return ColorCell; }
    int getItemClassCode() const override { return ColorCell; }
    // Only an enabled cell toggles.
    void toggle() override;
    // A colour other than (0, 0, 0, 0) enables and checks the cell; (0, 0, 0, 0) unchecks and disables a
    // cell that had a colour.
    void setColor(const QColor& colour);
    QColor getColor() const { return m_colour; }

  private:
    QColor m_colour = QColor(0, 0, 0, 0);
};

class SHNotes : public ISHItem
{
  public:
    SHNotes(SHItem* owner, EditingLevel level) : ISHItem(owner, level) { setText(QObject::tr("Notes")); }
    int type() const override { return NotesType; }
    int getItemClass() const override { return NotesCell; }
    int getItemClassCode() const override { return NotesCell; }
};
