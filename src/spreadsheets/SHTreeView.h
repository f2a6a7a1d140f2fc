// The tree spreadsheet view of the whole project: rows nest as the design does; rows excluded by
// the filters stay in the tree but take no height; navigation walks the tree over shown rows.
#pragma once

#include "spreadsheets/ISHView.h"
#include "spreadsheets/SHItem.h"

#include <QTreeView>

#include <vector>

class ISHItem;
class SHEditDelegate;
class SHHeaderView;
class SHItem;
class SHModel;
class QMenu;

class SHTreeView : public QTreeView, public ISHView
{
    Q_OBJECT

  public:
    SHTreeView(SHModel* model, QWidget* parent);
    ~SHTreeView() override;

    void closeCurrentEditor() override;
    void onItemDeleteAction() override;
    void onItemCloneAction() override;
    void onItemCloneAndMirrorAction() override;
    void onItemAssemblyMergeAction() override;
    void onItemRotateAction(eRotationAngles angle) override;
    void onItemOrientationAction(eDimensionNames orientation) override;
    void onItemShrinkStretchAssemblyAction() override;
    void onItemHideAction() override;
    void onItemShowOriginAction() override;
    void onItemUnHideAction() override;
    void onColorBoardAction(QColor colour) override;
    void applyFilters() override;
    void applyFilterToRow(ISHItem* row, bool withChildren) override;
    int selectedIndexCount() override;
    int selectedBoardCount() override;
    int selectedHiddenBoardCount() override;
    int selectedContainerCount() override;
    int selectedOriginContainerCount() override;
    void refreshViewport() override;
    void relayout() override;
    void clearSelectionSilently() override;
    void selectItems(QList<ItemIdentifier> identifiers) override;
    void attachTo(QObject* panel) override;
    void hookModelSignals(bool hook) override;
    void blockViewSignals(bool block) override;
    void setCurrent(QModelIndex index) override;
    void resizeColumns() override;

    SHModel* shModel() const { return m_model; }
    // The context menu for a right click at pos; null when none is shown. The caller owns it.
    QMenu* createContextMenu(const QPoint& pos);
    bool hasHiddenRowsBelow(const QModelIndex& index) const;
    bool hasVisibleChildren(const QModelIndex& index) const;
    SHHeaderView* filterHeader() const { return m_header; }

  signals:
    void deselectAll();
    void SHdataChanged(ISHItem* topLeft, ISHItem* bottomRight);
    void checkCell(SHCell::eCellType type);
    void itemChanged(ISHItem* current, ISHItem* previous);
    void onItemsDelete(std::vector<SHItem*> rows);
    void onItemsClone(std::vector<SHItem*> rows);
    void onItemsCloneAndMirror(std::vector<SHItem*> rows);
    void onItemsAssemblyMerge(std::vector<SHItem*> rows);
    void onItemsRotate(std::vector<SHItem*> rows, eRotationAngles angle);
    void onItemsOrientation(std::vector<SHItem*> rows, eDimensionNames orientation);
    void onItemsHide(std::vector<SHItem*> rows);
    void onItemsShowOriginToggled(std::vector<SHItem*> rows);
    void onItemsUnHide(std::vector<SHItem*> rows);
    void onShrinkStretchAssemblyItem(SHItem* row);
    void onColorBoard(std::vector<SHItem*> rows, QColor colour);
    void onMultipleSelectionChanged(bool multiple);
    void multipleSelect(QList<ItemIdentifier> identifiers);

  public slots:
    void onInsertItem(QAction* action) override;
    void HookDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void onRowInserted(const QModelIndex& parent, int first, int last);
    void onSectionClicked(int section);
    void onItemRotate_90();
    void onItemRotate_180();
    void onItemRotate_270();
    void onItemOrientationVertical();
    void onItemOrientationHorizontal();
    void onItemOrientationFlat();
    void onHighlightRow();
    void onUnhighlightRow();
    void onHighlightRow(bool highlight);
    void onSortHighlighted();
    void onUnsortHighlighted();
    void onUnhideAllRows();
    void onHideRow();
    void onUnhideRow(QAction* action);
    void onUnhideRowTriggered();
    // Non-virtual wrappers for the menu's string connections.
    void onItemCloneSlot() { onItemCloneAction(); }
    void onItemDeleteSlot() { onItemDeleteAction(); }
    void onItemCloneAndMirrorSlot() { onItemCloneAndMirrorAction(); }
    void onItemAssemblyMergeSlot() { onItemAssemblyMergeAction(); }

  protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void commitData(QWidget* editor) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

  private:
    std::vector<SHItem*> topmostRows();
    void markRows(QStandardItem* parent);
    bool isExcluded(QStandardItem* item) const;
    QModelIndex moveDown(QStandardItem* row, int column) const;
    QModelIndex moveUp(QStandardItem* row, int column) const;

    SHHeaderView* m_header;
    SHEditDelegate* m_delegate;
    bool m_silentSelection = false;
    QObject* m_hostForm = nullptr;
    SHModel* m_model;
};
