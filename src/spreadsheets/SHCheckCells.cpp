// Check and notes cells.
#include "spreadsheets/SHCheckCells.h"

void SHCheckCell::setChecked(bool checked)
{
    if (isEnabled() && isCheckable())
        setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void SHCheckCell::toggle()
{
    if (isCheckable())
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void SHShowColor::toggle()
{
    if (isEnabled())
        SHCheckCell::toggle();
}

void SHShowColor::setColor(const QColor& colour)
{
    const QColor none(0, 0, 0, 0);
    if (colour != none)
    {
        setEnabled(true);
        setCheckState(Qt::Checked);
        m_colour = colour;
    }
    else if (m_colour != none)
    {
        setCheckState(Qt::Unchecked);
        setEnabled(false);
    }
}
