// The row filter of one spreadsheet mode: rows hidden one by one and, per column, the cell texts
// whose rows are hidden. The design model keeps one per mode; nothing of it is saved.
#pragma once

#include "dataaccess/ItemIdentifier.h"

#include <QStringList>

#include <array>
#include <vector>

class QStandardItem;

class SHFilter
{
  public:
    // Test kinds: hidden one by one or by a column value; column values only; hidden one by one only.
    enum eTestKind
    {
        ColumnsOnly = 5,
        RowsAndColumns = 6,
        RowsOnly = 7
    };

    SHFilter() = default;
    virtual ~SHFilter() = default;

    bool isRowFiltered(QStandardItem* item, int mode, int testKind) const;

    void hideRow(QStandardItem* item);
    void unhideRow(QStandardItem* item);
    void clearHiddenRows() { m_hiddenRows.clear(); }
    bool isRowHidden(QStandardItem* row) const;
    bool hasHiddenRows() const { return !m_hiddenRows.empty(); }
    // Drops every entry of the row and of the rows below it (the rows are about to be removed).
    void forgetRow(QStandardItem* item);

    bool isColumnFiltered(int column, int unused = 0) const;
    bool isCurrentColumnClear() const { return !isColumnFiltered(m_currentColumn); }
    bool isValueHidden(const QString& text) const { return isValueHiddenInColumn(text, m_currentColumn); }
    bool isValueHiddenInColumn(const QString& text, int column) const;
    int& currentColumn() { return m_currentColumn; }
    int currentColumn() const { return m_currentColumn; }

    QStringList getColumnValues(int column) const;
    void clearCurrentColumn();
    void hideValue(const QString& text);
    // Makes the column current, replaces its hidden values and returns the previous ones.
    QStringList exchangeColumn(int column, const QStringList& values);

    void setIdentifier(const ItemIdentifier& identifier) { m_identifier = identifier; }
    const ItemIdentifier& getIdentifier() const { return m_identifier; }

  private:
    // The row item an item stands for in the hidden-row list (a value cell stands for its row).
    static QStandardItem* rowOf(QStandardItem* item);
    bool matchesValues(QStandardItem* item) const;

    std::vector<QStandardItem*> m_hiddenRows;
    int m_currentColumn = 0;
    std::array<QStringList, 14> m_hiddenValues;
    ItemIdentifier m_identifier;
};
