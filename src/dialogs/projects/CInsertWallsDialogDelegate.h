// Draws a wall point cell of the walls table as two framed numbers side by side and edits it with
// WallTableEditWidget, whose spin boxes stop at the project's width and depth.
#pragma once

#include <QItemDelegate>

class CInsertWallsDialogDelegate : public QItemDelegate
{
    Q_OBJECT

  public:
    CInsertWallsDialogDelegate(double width, double depth, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

  private:
    double maxWidth;
    double maxDepth;
};
