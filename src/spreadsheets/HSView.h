// The read-only table of the hole spreadsheet: current-row changes, editing an illegal hole on a
// click, and the Clone&Space, Edit and Delete menu.
#pragma once

#include <QTableView>

#include "spreadsheets/HSItem.h"
class HSModel;
class QMenu;

class HSView : public QTableView
{
    Q_OBJECT

  public:
    explicit HSView(QWidget* parent = nullptr);

    bool isCurrentHoleIllegal() const;
    bool hasIllegalHoles() const;
    // The menu of the current hole; null when none is offered.
    QMenu* buildContextMenu();

  signals:
    void onItemSelectionChanged(HSItem* current, HSItem* previous);
    void onEditHole();
    void onCloneAndSpaceHole();
    void onDeleteHole();

  protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    HSModel* holeModel() const;

    QMenu* m_menu = nullptr;
};
