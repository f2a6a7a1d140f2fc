// The item delegate of the material table: an editor per column kind, values moved in the table's
// cell conventions (display text plus role-33 value), and the painted texture and "Used" cells.
#pragma once

#include <QItemDelegate>

class MaterialTableWidget;

class RowDelegate : public QItemDelegate
{
  public:
    explicit RowDelegate(MaterialTableWidget* table);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

  private:
    MaterialTableWidget* m_table;
};
