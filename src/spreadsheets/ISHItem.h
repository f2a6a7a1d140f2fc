// The base of every item of a project spreadsheet row: the row it belongs to, the element's level and
// key, and the highlight, validity and filter state that the items paint.
#pragma once

#include "dataaccess/ItemIdentifier.h"
#include "model/EditingLevel.h"

#include <QStandardItem>

class SHItem;

class ISHItem : public QStandardItem
{
  public:
    // Item classes.
    enum eItemClass
    {
        ValueCell = 0,
        RowItem = 1,
        NotesCell = 2,
        HiddenCell = 3,
        OriginCell = 4,
        ColorCell = 5
    };
    // The Qt item types of the notes and check cells.
    static constexpr int NotesType = 1000;
    static constexpr int CheckType = 2000;
    // The data role that holds a row's creation number.
    static constexpr int CreationRole = Qt::UserRole + 101;

    ISHItem(SHItem* owner, EditingLevel level) : m_owner(owner), m_level(level) {}

    virtual SHItem* getRowItem() const { return m_owner; }
    virtual SHItem* getOwnerRow() const { return m_owner; }
    virtual int getItemClass() const = 0;
    virtual int getItemClassCode() const = 0;
    virtual EditingLevel getLevel() const { return m_level; }
    virtual bool isValueValid() const { return true; }
    virtual void setPassesFilter(bool passes) { m_passesFilter = passes; }
    virtual void setRelativeCoordinates(bool relative) { m_relative = relative; }

    QVariant data(int role = Qt::UserRole + 1) const override;

    bool isPassingFilter() const { return m_passesFilter; }
    bool isRelative() const { return m_relative; }
    int getElementKey() const { return m_elementKey; }
    void setElementKey(int key) { m_elementKey = key; }

  protected:
    void setOwner(SHItem* owner) { m_owner = owner; }

    SHItem* m_owner;
    bool m_relative = false;
    ItemIdentifier m_identifier;
    EditingLevel m_level;
    int m_elementKey = -1;
    bool m_highlighted = false;
    bool m_valid = true;
    bool m_passesFilter = true;
};
