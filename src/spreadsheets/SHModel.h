// The item model behind a project spreadsheet: fourteen columns, rows placed under their parents'
// rows, rows found by item identifier, and the column filter of the spreadsheet's mode.
#pragma once

#include "dataaccess/ItemIdentifier.h"

#include <QStandardItemModel>

class ISHItem;
class SHFilter;
class SHItem;

class SHModel : public QStandardItemModel
{
    Q_OBJECT

  public:
    explicit SHModel(QObject* parent = nullptr);

    void setMode(int mode) { m_mode = mode; }
    int getMode() const { return m_mode; }
    // The current model's filter of this mode, asked anew on every call; null when there is none.
    SHFilter* getFilter() const;

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    virtual ISHItem* itemFromIndexAsSH(const QModelIndex& index) const;
    virtual ISHItem* toSHItem(QStandardItem* item) const;
    ISHItem* itemAt(const QModelIndex& index) const { return itemFromIndexAsSH(index); }

    SHItem* findRow(const ItemIdentifier& identifier) const;
    // Null for kinds outside 5-16. The row goes to the position among its parent's rows, or after
    // them for a negative one.
    SHItem* addRow(const ItemIdentifier& identifier, int position = -1);
    ItemIdentifier identifierOf(QStandardItem* item) const;
    // Around a rebuild of every row: the views are told once, at the end, instead of per item.
    void beginRebuild();
    void endRebuild();
    // Around a run of rows added at their places: the views are told once, at the end, as a change of
    // layout, so expanded rows, the selection and the current cell stay on their items.
    void beginInsertRun();
    void endInsertRun();
    bool isInsertRun() const { return m_inserting; }
    // The top-level rows in order.
    std::vector<SHItem*> topRows() const;

  private:
    SHItem* childRow(QStandardItem* parent, int key, ItemKind kind) const;
    // Removed rows leave the filter's hidden-row list, so it never names a deleted item.
    void forgetRows(const QModelIndex& parent, int first, int last);

    int m_mode = 1;
    bool m_rebuilding = false;
    bool m_inserting = false;
    bool m_wasBlocked = false;
    // Where childRow last found a top-level row: looked at first, as runs of look-ups name the rows of
    // one assembly (a hint only; the row there is checked).
    mutable int m_topRowHint = -1;
};
