// The spreadsheet header.
#include "spreadsheets/SHHeaderView.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QMouseEvent>

#include "commands/IController.h"
#include "model/IModel.h"
#include "spreadsheets/SHCheckCells.h"
#include "spreadsheets/SHFilter.h"
#include "spreadsheets/SHFilterWidget.h"
#include "spreadsheets/SHItem.h"
#include "spreadsheets/SHKinds.h"
#include "spreadsheets/SHModel.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QScreen>

#include <functional>

SHHeaderView::SHHeaderView(Qt::Orientation orientation, QWidget* parent, SHModel* model)
    : QHeaderView(orientation, parent), m_model(model)
{
    setModel(model);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QStringList SHHeaderView::collectColumnValues(int column) const
{
    QStringList values;
    SHFilter* filter = m_model->getFilter();
    std::function<void(QStandardItem*)> visit = [&](QStandardItem* parent)
    {
        for (int i = 0; i < parent->rowCount(); ++i)
        {
            auto* row = dynamic_cast<SHItem*>(parent->child(i, 0));
            if (!row)
                continue;
            visit(row);
            if (filter && filter->isRowFiltered(row, m_model->getMode(), SHFilter::RowsOnly))
                continue;
            QString text;
            if (column == shcolumn::Hidden)
                text = row->isHiddenChecked() ? QStringLiteral("Hided") : QStringLiteral("Shown");
            else if (QStandardItem* cell = parent->child(i, column))
                text = cell->text();
            if (!values.contains(text))
                values << text;
        }
    };
    visit(m_model->invisibleRootItem());
    return values;
}

int SHHeaderView::openFilter(int column, const QPoint& globalPosition)
{
    IModel* model = getController()->getModel();
    SHFilter* filter = m_model->getFilter();
    if (!model || !model->getProject() || !filter)
        return SHFilterWidget::Cancelled;
    filter->currentColumn() = column;
    const QStringList values = collectColumnValues(column);
    if (!m_popup)
        m_popup = new SHFilterWidget(filter, this, Qt::Popup, m_model);
    else
        m_popup->setFilter(filter);
    m_popup->setValues(values);
    QPoint position = globalPosition;
    const QScreen* screen = QGuiApplication::screenAt(globalPosition);
    const int desktopHeight = screen ? screen->availableGeometry().bottom() : 0;
    if (screen && desktopHeight < m_popup->height() + position.y())
        position.ry() -= m_popup->height();
    m_popup->move(position);
    const int result = m_popup->runPopup();
    if (result == SHFilterWidget::Applied)
        emit filtersChanged();
    return result;
}

void SHHeaderView::contextMenuEvent(QContextMenuEvent* event)
{
    openFilter(logicalIndexAt(event->pos()), event->globalPos());
}

void SHHeaderView::mousePressEvent(QMouseEvent* event)
{
    // The table's header handling also moves the current cell to the pressed column: the cell being
    // edited stays current, and the view hears nothing of it.
    auto* view = qobject_cast<QAbstractItemView*>(parentWidget());
    QItemSelectionModel* selection = view ? view->selectionModel() : nullptr;
    const QPersistentModelIndex current = selection ? QPersistentModelIndex(selection->currentIndex())
                                                    : QPersistentModelIndex();
    const bool blocked = view ? view->blockSignals(true) : false;
    const bool previous = m_selectingSections;
    m_selectingSections = true;
    QHeaderView::mousePressEvent(event);
    m_selectingSections = previous;
    if (selection && selection->currentIndex() != QModelIndex(current))
        selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    if (view)
        view->blockSignals(blocked);
}

void SHHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    const bool previous = m_selectingSections;
    m_selectingSections = event->buttons() != Qt::NoButton;
    QHeaderView::mouseMoveEvent(event);
    m_selectingSections = previous;
}
