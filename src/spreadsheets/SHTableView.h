// The flat spreadsheet view of the current level's children (and of one kind of the current
// element's children): item-wise selection mirrored to the panel and the 3D views, checked edits,
// Tab wrapping over visible rows, header clicks and the row context menu.
#pragma once

#include "spreadsheets/SHViewBase.h"

#include <QTableView>

#include <vector>

class SHTableView : public SHViewBase<SHTableView, QTableView>
{
    Q_OBJECT

  public:
    SHTableView(SHModel* model, QWidget* parent);
    ~SHTableView() override;

    void applyFilters() override;
    void applyFilterToRow(ISHItem* row, bool withChildren) override;
    void resizeColumns() override;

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
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};
