// Value cells.
#include "spreadsheets/SHCell.h"

#include "lengthinputs/LengthFormat.h"

SHCell::SHCell(SHItem* owner, EditingLevel level, int type) : ISHItem(owner, level), m_type(type) {}

void SHCell::updateText()
{
    setText(formatLength(getAbsoluteValue(), m_fraction));
}

void SHCell::setAbsoluteValue(double value)
{
    m_value = m_relative ? value - m_offset : value;
}

double SHCell::getAbsoluteValue() const
{
    return m_relative ? m_value + m_offset : m_value;
}
