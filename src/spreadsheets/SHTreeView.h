// The tree spreadsheet view of the whole project: rows nest as the design does; rows excluded by
// the filters stay in the tree but take no height; navigation walks the tree over shown rows.
#pragma once

#include "spreadsheets/SHViewBase.h"

#include <QTreeView>

#include <vector>

// Gives the shared spreadsheet view its tree form. Row actions, selection, menu and editing live
// in SHViewBase, which emits the signals declared here through its cast to this class and connects
// them to the form in attachTo, so their names and parameters have to match what the base uses.
// The base calls the filter overrides back when the header's filters change and after rows are
// hidden or shown by hand.
class SHTreeView : public SHViewBase<SHTreeView, QTreeView>
{
    Q_OBJECT

  public:
    SHTreeView(SHModel* model, QWidget* parent);
    ~SHTreeView() override;

    void applyFilters() override;
    void applyFilterToRow(ISHItem* row, bool withChildren) override;
    void resizeColumns() override;
    bool hasHiddenRowsBelow(const QModelIndex& index) const;
    bool hasVisibleChildren(const QModelIndex& index) const;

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
    void onItemsOrientation(std::vector<SHItem*> rows, ThicknessAxis orientation);
    void onItemsHide(std::vector<SHItem*> rows);
    void onItemsShowOriginToggled(std::vector<SHItem*> rows);
    void onItemsUnHide(std::vector<SHItem*> rows);
    void onShrinkStretchAssemblyItem(SHItem* row);
    void onColorBoard(std::vector<SHItem*> rows, QColor colour);
    void onMultipleSelectionChanged(bool multiple);
    void multipleSelect(QList<ItemIdentifier> identifiers);

  public slots:
    void onInsertItem(QAction* action) override;

  protected:
    // Tab ends up here as well: the base's event() asks for MoveRight without modifiers and makes
    // the result current only when it is valid, so an invalid index leaves the current cell alone.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

  private:
    void markRows(QStandardItem* parent);
    bool isExcluded(QStandardItem* item) const;
    QModelIndex moveDown(QStandardItem* row, int column) const;
    QModelIndex moveUp(QStandardItem* row, int column) const;
};
