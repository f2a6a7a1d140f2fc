// What the spreadsheet panel drives on its view, the table or the tree: row actions, filters,
// selection counts, silent selection and the model-signal hook.
#pragma once

#include "codes/DimensionNames.h"
#include "commands/CRotateItemCommand.h"
#include "dataaccess/ItemIdentifier.h"

#include <QColor>
#include <QList>
#include <QModelIndex>

#include <string>

class ISHItem;
class QAction;
class QObject;
class QStandardItem;

class ISHView
{
  public:
    virtual ~ISHView() = default;

    virtual void closeCurrentEditor() = 0;
    virtual void onItemDeleteAction() = 0;
    virtual void onItemCloneAction() = 0;
    virtual void onItemCloneAndMirrorAction() = 0;
    virtual void onItemAssemblyMergeAction() = 0;
    virtual void onItemRotateAction(eRotationAngles angle) = 0;
    virtual void onItemOrientationAction(ThicknessAxis orientation) = 0;
    virtual void onItemShrinkStretchAssemblyAction() = 0;
    virtual void onItemHideAction() = 0;
    virtual void onItemShowOriginAction() = 0;
    virtual void onItemUnHideAction() = 0;
    virtual void onColorBoardAction(QColor colour) = 0;
    virtual void onInsertItem(QAction* action) = 0;
    virtual void applyFilters() = 0;
    virtual void applyFilterToRow(ISHItem* row, bool withChildren) = 0;
    virtual int selectedIndexCount() = 0;
    virtual int selectedBoardCount() = 0;
    virtual int selectedHiddenBoardCount() = 0;
    virtual int selectedContainerCount() = 0;
    virtual int selectedOriginContainerCount() = 0;
    virtual void refreshViewport() = 0;
    virtual void relayout() = 0;
    virtual void clearSelectionSilently() = 0;
    virtual void selectItems(QList<ItemIdentifier> identifiers) = 0;
    virtual void attachTo(QObject* panel) = 0;
    virtual void hookModelSignals(bool hook) = 0;
    virtual void blockViewSignals(bool block) = 0;
    virtual void setCurrent(QModelIndex index) = 0;
    virtual void resizeColumns() = 0;
};

std::string itemTextToStd(QStandardItem* item);
