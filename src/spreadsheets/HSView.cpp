// The hole table view.
#include "spreadsheets/HSView.h"

#include "spreadsheets/HSItem.h"
#include "spreadsheets/HSModel.h"
#include "spreadsheets/HolePlacement.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>

#include <algorithm>
#include <vector>

HSView::HSView(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    verticalHeader()->hide();
}

HSModel* HSView::holeModel() const
{
    return qobject_cast<HSModel*>(model());
}

void HSView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    HSModel* holes = holeModel();
    IHSItem* now = holes ? holes->itemAt(current) : nullptr;
    IHSItem* before = holes ? holes->itemAt(previous) : nullptr;
    emit onItemSelectionChanged(now ? now->getOwnerRow() : nullptr, before ? before->getOwnerRow() : nullptr);
}

void HSView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isCurrentHoleIllegal())
        emit onEditHole();
}

bool HSView::isCurrentHoleIllegal() const
{
    HSModel* holes = holeModel();
    IHSItem* item = holes && holes->rowCount() > 0 ? holes->itemAt(currentIndex()) : nullptr;
    return item && !isHolePlacementLegal(item->getHole());
}

bool HSView::hasIllegalHoles() const
{
    HSModel* holes = holeModel();
    std::vector<AttributeIdentifier> listed;
    for (int i = 0; holes && i < holes->rowCount(); ++i)
        if (HSItem* row = holes->rowAt(i))
            listed.push_back(row->getHole());
    const std::vector<bool> legal = areHolePlacementsLegal(listed);
    return std::find(legal.begin(), legal.end(), false) != legal.end();
}

QMenu* HSView::buildContextMenu()
{
    HSModel* holes = holeModel();
    if (!holes || holes->rowCount() == 0 || !currentIndex().isValid())
        return nullptr;
    delete m_menu;
    m_menu = new QMenu(this);
    if (!isCurrentHoleIllegal())
        m_menu->addAction(tr("Clone&&Space"), this, &HSView::onCloneAndSpaceHole);
    m_menu->addAction(tr("Edit"), this, &HSView::onEditHole);
    m_menu->addAction(tr("Delete"), this, &HSView::onDeleteHole);
    return m_menu;
}

void HSView::contextMenuEvent(QContextMenuEvent* event)
{
    if (QMenu* menu = buildContextMenu())
        menu->exec(event->globalPos());
}
