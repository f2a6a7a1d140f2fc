// One location or size value of a spreadsheet row: the value relative to the element's parent, shown
// as a decimal or an inch fraction, optionally shifted into project coordinates.
#pragma once

#include "spreadsheets/ISHItem.h"

class SHCell : public ISHItem
{
  public:
    // Cell types in column order; column = type - 99.
    enum eCellType
    {
        Left = 100,
        Width = 101,
        Right = 102,
        Bottom = 103,
        Height = 104,
        Top = 105,
        Front = 106,
        Depth = 107,
        Back = 108
    };
    static constexpr int Count = 9;
    static int columnOf(int type) { return type - 99; }
    // Near edges and far edges carry an offset in project coordinates; sizes do not.
    static bool isLocationType(int type) { return type != Width && type != Height && type != Depth; }

    SHCell(SHItem* owner, EditingLevel level, int type);

    int type() const override { return m_type; }
    int getItemClass() const override { return ValueCell; }
    int getItemClassCode() const override { return ValueCell; }
    bool isValueValid() const override { return m_valueValid; }

    void updateText();
    // Stores a value given as displayed (minus the offset when project coordinates are shown).
    void setAbsoluteValue(double value);
    // The value as displayed.
    double getAbsoluteValue() const;

    double getValue() const { return m_value; }
    void setValue(double value) { m_value = value; }
    bool isFraction() const { return m_fraction; }
    void setFraction(bool fraction) { m_fraction = fraction; }
    void setValueValid(bool valid) { m_valueValid = valid; }
    void setOffset(double offset) { m_offset = offset; }
    double getOffset() const { return m_offset; }

  private:
    double m_value = 0.0;
    bool m_fraction = false;
    int m_type;
    bool m_valueValid = true;
    double m_offset = 0.0;
};
