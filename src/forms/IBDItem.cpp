// Colours of the board attributes table's items.
#include "forms/IBDItem.h"

#include "forms/BDItem.h"

#include <QBrush>
#include <QColor>

IBDItem::IBDItem(BDItem* owner, int faceKey, int storedValue)
    : m_owner(owner), m_faceKey(faceKey), m_storedValue(storedValue)
{
}

QStandardItem* IBDItem::ownerItem() const
{
    return m_owner;
}

QVariant IBDItem::data(int role) const
{
    if (role == Qt::ForegroundRole && itemClass() == CellClass)
        return QBrush(QColor(isNotApplicable() ? Qt::red : Qt::darkGreen));
    if (role == Qt::BackgroundRole)
    {
        if (itemClass() == CellClass && isNotApplicable())
            return QBrush(QColor(204, 204, 204));
        if (m_owner && m_owner->isHighlighted())
            return QBrush(QColor(170, 170, 238));
    }
    return QStandardItem::data(role);
}
