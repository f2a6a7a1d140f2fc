// The spreadsheet model.
#include "spreadsheets/SHModel.h"

#include "commands/IController.h"
#include "model/IModel.h"
#include "spreadsheets/SHFilter.h"
#include "spreadsheets/SHItem.h"
#include "spreadsheets/SHKinds.h"

#include <QFont>

SHModel::SHModel(QObject* parent) : QStandardItemModel(parent)
{
    setHorizontalHeaderLabels({tr("Item Name"), tr("Left"), tr("Width"), tr("Right"), tr("Bottom"),
                               tr("Height"), tr("Top"), tr("Front"), tr("Depth"), tr("Back"), tr("Hidden"),
                               tr("Colored"), tr("Origin"), tr("Notes")});
    setColumnCount(shcolumn::Count);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &SHModel::forgetRows);
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { forgetRows(QModelIndex(), 0, rowCount() - 1); });
}

SHFilter* SHModel::getFilter() const
{
    IModel* model = getController()->getModel();
    return model ? model->getFilter(m_mode) : nullptr;
}

QVariant SHModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    SHFilter* filter = (role == Qt::ForegroundRole || role == Qt::FontRole) ? getFilter() : nullptr;
    if (filter && filter->isColumnFiltered(section))
    {
        if (role == Qt::ForegroundRole)
            return QColor(Qt::darkMagenta);
        QFont font;
        font.setBold(true);
        return font;
    }
    return QStandardItemModel::headerData(section, orientation, role);
}

ISHItem* SHModel::itemFromIndexAsSH(const QModelIndex& index) const
{
    return index.isValid() ? toSHItem(itemFromIndex(index)) : nullptr;
}

ISHItem* SHModel::toSHItem(QStandardItem* item) const
{
    return dynamic_cast<ISHItem*>(item);
}

SHItem* SHModel::childRow(QStandardItem* parent, int key, ItemKind kind) const
{
    if (!parent)
        return nullptr;
    // Column 0 holds row items only; their Qt type is their kind, so the kind is tested first.
    const int type = kindValue(kind);
    const auto rowAt = [parent, type, key](int i) -> SHItem*
    {
        QStandardItem* item = parent->child(i, 0);
        if (!item || item->type() != type)
            return nullptr;
        auto* row = static_cast<SHItem*>(item);
        return row->getElementKey() == key ? row : nullptr;
    };
    const bool top = parent == invisibleRootItem();
    if (top && m_topRowHint >= 0 && m_topRowHint < parent->rowCount())
        if (SHItem* row = rowAt(m_topRowHint))
            return row;
    for (int i = 0; i < parent->rowCount(); ++i)
        if (SHItem* row = rowAt(i))
        {
            if (top)
                m_topRowHint = i;
            return row;
        }
    return nullptr;
}

std::vector<SHItem*> SHModel::topRows() const
{
    std::vector<SHItem*> rows;
    QStandardItem* root = invisibleRootItem();
    for (int i = 0; i < root->rowCount(); ++i)
        if (auto* row = dynamic_cast<SHItem*>(root->child(i, 0)))
            rows.push_back(row);
    return rows;
}

SHItem* SHModel::findRow(const ItemIdentifier& identifier) const
{
    if (m_mode != shmode::General)
    {
        // The kind singles most rows out before the identifiers are compared.
        QStandardItem* root = invisibleRootItem();
        const int type = kindValue(identifier.itemKind);
        for (int i = 0; i < root->rowCount(); ++i)
        {
            QStandardItem* item = root->child(i, 0);
            if (item && item->type() == type && static_cast<SHItem*>(item)->hasIdentifier(identifier))
                return static_cast<SHItem*>(item);
        }
        return nullptr;
    }
    const std::vector<int>& p = identifier.path;
    const auto key = [&p](size_t i) { return i < p.size() ? p[i] : -1; };
    QStandardItem* root = invisibleRootItem();
    switch (identifier.itemKind)
    {
    case ItemKind::Assembly:
        return childRow(root, key(0), ItemKind::Assembly);
    case ItemKind::BoardInAssembly:
    case ItemKind::HardwareInAssembly:
    case ItemKind::DoorInAssembly:
    case ItemKind::DrawerInAssembly:
        return childRow(childRow(root, key(0), ItemKind::Assembly), key(1), identifier.itemKind);
    case ItemKind::BoardInDoor:
    case ItemKind::HardwareInDoor:
        return childRow(
            childRow(childRow(root, key(0), ItemKind::Assembly), key(1), ItemKind::DoorInAssembly), key(2),
            identifier.itemKind);
    case ItemKind::BoardInDrawer:
    case ItemKind::HardwareInDrawer:
        return childRow(
            childRow(childRow(root, key(0), ItemKind::Assembly), key(1), ItemKind::DrawerInAssembly), key(2),
            identifier.itemKind);
    case ItemKind::BoardInHardware:
        return childRow(
            childRow(childRow(root, key(0), ItemKind::Assembly), key(1), ItemKind::HardwareInAssembly),
            key(2), ItemKind::BoardInHardware);
    case ItemKind::BoardInHardwareInDoor:
    {
        SHItem* door = childRow(childRow(root, key(0), ItemKind::Assembly), key(1), ItemKind::DoorInAssembly);
        return childRow(childRow(door, key(2), ItemKind::HardwareInDoor), key(3),
                        ItemKind::BoardInHardwareInDoor);
    }
    case ItemKind::BoardInHardwareInDrawer:
    {
        SHItem* drawer =
            childRow(childRow(root, key(0), ItemKind::Assembly), key(1), ItemKind::DrawerInAssembly);
        return childRow(childRow(drawer, key(2), ItemKind::HardwareInDrawer), key(3),
                        ItemKind::BoardInHardwareInDrawer);
    }
    default:
        return nullptr;
    }
}

SHItem* SHModel::addRow(const ItemIdentifier& identifier, int position)
{
    const ItemKind kind = identifier.itemKind;
    if (!shkind::isRowKind(kind))
        return nullptr;
    ItemIdentifier parentIdentifier = identifier;
    parentIdentifier.moveToParent();
    QStandardItem* parent = kind == ItemKind::Assembly ? nullptr : findRow(parentIdentifier);
    if (!parent)
        parent = invisibleRootItem();
    const int key =
        identifier.itemLevelCount > 0 && static_cast<int>(identifier.path.size()) >= identifier.itemLevelCount
            ? identifier.path[static_cast<size_t>(identifier.itemLevelCount - 1)]
            : (identifier.path.empty() ? -1 : identifier.path.back());
    auto* row = new SHItem(parent, kind, shlevel::ofKind(kind), key, position);
    row->setIdentifier(identifier);
    return row;
}

void SHModel::beginRebuild()
{
    if (m_rebuilding)
        return;
    m_rebuilding = true;
    beginResetModel();
    m_wasBlocked = blockSignals(true);
}

void SHModel::endRebuild()
{
    if (!m_rebuilding)
        return;
    blockSignals(m_wasBlocked);
    endResetModel();
    m_rebuilding = false;
}

void SHModel::beginInsertRun()
{
    if (m_inserting || m_rebuilding)
        return;
    m_inserting = true;
    emit layoutAboutToBeChanged();
    // The model still moves the persistent indexes (selection, expanded rows) past each insert.
    m_wasBlocked = blockSignals(true);
}

void SHModel::endInsertRun()
{
    if (!m_inserting)
        return;
    blockSignals(m_wasBlocked);
    m_inserting = false;
    emit layoutChanged();
}

ItemIdentifier SHModel::identifierOf(QStandardItem* item) const
{
    auto* shItem = dynamic_cast<ISHItem*>(item);
    SHItem* row = shItem ? shItem->getOwnerRow() : nullptr;
    return row ? row->getIdentifier() : ItemIdentifier();
}

void SHModel::forgetRows(const QModelIndex& parent, int first, int last)
{
    SHFilter* filter = getFilter();
    if (!filter || !filter->hasHiddenRows())
        return;
    QStandardItem* parentItem = parent.isValid() ? itemFromIndex(parent) : invisibleRootItem();
    if (!parentItem)
        return;
    for (int i = first; i <= last; ++i)
        filter->forgetRow(parentItem->child(i, 0));
}
