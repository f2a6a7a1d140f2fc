// The flat spreadsheet view of the current level's children (and of one kind of the current
// element's children): item-wise selection mirrored to the panel and the 3D views, checked edits,
// Tab wrapping over visible rows, header clicks and the row context menu.
#pragma once

#include "spreadsheets/ISHView.h"
#include "spreadsheets/SHItem.h"

#include <QTableView>

#include <vector>

class ISHItem;
class SHEditDelegate;
class SHHeaderView;
class SHItem;
class SHModel;
class QMenu;

class SHTableView : public QTableView, public ISHView
{
    Q_OBJECT

  public:
    SHTableView(SHModel* model, QWidget* parent);
    ~SHTableView() override;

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

  private:
    std::vector<SHItem*> topmostRows();

    SHHeaderView* m_header;
    SHEditDelegate* m_delegate;
    bool m_silentSelection = false;
    QObject* m_hostForm = nullptr;
    SHModel* m_model;
};
