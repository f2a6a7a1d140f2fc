// Row filters.
#include "spreadsheets/SHFilter.h"

#include "spreadsheets/SHCheckCells.h"
#include "spreadsheets/SHItem.h"
#include "spreadsheets/SHKinds.h"

#include <algorithm>

namespace
{
bool validColumn(int column)
{
    return column >= 0 && column < shcolumn::Count;
}
} // namespace

QStandardItem* SHFilter::rowOf(QStandardItem* item)
{
    auto* shItem = dynamic_cast<ISHItem*>(item);
    if (shItem && shItem->getItemClass() == ISHItem::ValueCell)
        return shItem->getOwnerRow();
    return item;
}

bool SHFilter::isRowFiltered(QStandardItem* item, int /*mode*/, int testKind) const
{
    auto* shItem = dynamic_cast<ISHItem*>(item);
    if (!shItem)
        return false;
    SHItem* row = shItem->getOwnerRow();
    const bool hidden = isRowHidden(row);
    if (testKind == RowsOnly)
        return hidden;
    const bool matched = matchesValues(item);
    if (testKind == ColumnsOnly)
        return matched;
    return hidden || matched;
}

bool SHFilter::matchesValues(QStandardItem* item) const
{
    if (isValueHiddenInColumn(item->text(), shcolumn::Name))
        return true;
    auto* shItem = dynamic_cast<ISHItem*>(item);
    SHItem* row = shItem ? shItem->getOwnerRow() : nullptr;
    if (!row || !row->getCell(SHCell::Left))
        return false;
    for (int type = SHCell::Left; type <= SHCell::Back; ++type)
        if (isValueHiddenInColumn(row->getCell(type)->text(), SHCell::columnOf(type)))
            return true;
    if (isValueHiddenInColumn(row->text(), shcolumn::Name))
        return true;
    if (isValueHiddenInColumn(row->isHiddenChecked() ? QStringLiteral("Hided") : QStringLiteral("Shown"),
                              shcolumn::Hidden))
        return true;
    return isValueHiddenInColumn(row->getNotesCell()->text(), shcolumn::Notes);
}

void SHFilter::hideRow(QStandardItem* item)
{
    if (!item)
        return;
    item = rowOf(item);
    for (int i = 0; i < item->rowCount(); ++i)
        hideRow(item->child(i, 0));
    m_hiddenRows.push_back(item);
}

void SHFilter::unhideRow(QStandardItem* item)
{
    if (!item)
        return;
    item = rowOf(item);
    for (int i = 0; i < item->rowCount(); ++i)
        unhideRow(item->child(i, 0));
    m_hiddenRows.erase(std::remove(m_hiddenRows.begin(), m_hiddenRows.end(), item), m_hiddenRows.end());
}

void SHFilter::forgetRow(QStandardItem* item)
{
    if (!item || m_hiddenRows.empty())
        return;
    for (int i = 0; i < item->rowCount(); ++i)
        forgetRow(item->child(i, 0));
    m_hiddenRows.erase(std::remove(m_hiddenRows.begin(), m_hiddenRows.end(), item), m_hiddenRows.end());
}

bool SHFilter::isRowHidden(QStandardItem* row) const
{
    return row && std::find(m_hiddenRows.begin(), m_hiddenRows.end(), row) != m_hiddenRows.end();
}

bool SHFilter::isColumnFiltered(int column, int /*unused*/) const
{
    return validColumn(column) && !m_hiddenValues[static_cast<size_t>(column)].isEmpty();
}

bool SHFilter::isValueHiddenInColumn(const QString& text, int column) const
{
    return validColumn(column) &&
           m_hiddenValues[static_cast<size_t>(column)].contains(text, Qt::CaseSensitive);
}

QStringList SHFilter::getColumnValues(int column) const
{
    return validColumn(column) ? m_hiddenValues[static_cast<size_t>(column)] : QStringList();
}

void SHFilter::clearCurrentColumn()
{
    if (validColumn(m_currentColumn))
        m_hiddenValues[static_cast<size_t>(m_currentColumn)].clear();
}

void SHFilter::hideValue(const QString& text)
{
    if (validColumn(m_currentColumn))
        m_hiddenValues[static_cast<size_t>(m_currentColumn)].append(text);
}

QStringList SHFilter::exchangeColumn(int column, const QStringList& values)
{
    const QStringList previous = getColumnValues(column);
    m_currentColumn = column;
    clearCurrentColumn();
    for (const QString& value : values)
        hideValue(value);
    return previous;
}
