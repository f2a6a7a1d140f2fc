// The common base of the board attributes table's items: the row item that owns a cell, the face key
// of the row, the row's highlight flag and the stored integer (the row type of a row item, the
// column of a cell). Cells that do not apply to their row are grey; the highlighted row blue-grey.
#pragma once

#include <QStandardItem>

class BDItem;

class IBDItem : public QStandardItem
{
  public:
    enum ItemClass
    {
        CellClass = 1000,
        RowClass = 1001
    };

    IBDItem(BDItem* owner, int faceKey, int storedValue);

    QVariant data(int role = Qt::UserRole + 1) const override;
    int type() const override { return m_storedValue; }

    virtual QStandardItem* ownerItem() const;
    virtual BDItem* owner() const { return m_owner; }
    virtual int itemClass() const = 0;
    virtual int storedValue() const { return m_storedValue; }
    virtual bool isNotApplicable() const { return false; }

    int faceKey() const { return m_faceKey; }
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool on) { m_highlighted = on; }

  protected:
    BDItem* m_owner;
    int m_faceKey;
    bool m_highlighted = false;
    int m_storedValue;
};
