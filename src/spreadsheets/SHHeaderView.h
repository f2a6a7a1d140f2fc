// The horizontal header of the project spreadsheet views: a right click on a column opens the filter
// pop-up of that column's values.
#pragma once

#include <QHeaderView>

class SHFilterWidget;
class SHModel;

class SHHeaderView : public QHeaderView
{
    Q_OBJECT

  public:
    SHHeaderView(Qt::Orientation orientation, QWidget* parent, SHModel* model);

    // The values of a column over every row not hidden one by one, depth first, without duplicates.
    QStringList collectColumnValues(int column) const;
    SHFilterWidget* popup() const { return m_popup; }
    // Opens the pop-up for the column at the global position; returns its result.
    int openFilter(int column, const QPoint& globalPosition);
    // True while a press or a drag of the mouse over the sections is handled: the views select
    // nothing for it (the header's own click selects a level of rows, or recalculates a value).
    bool isSelectingSections() const { return m_selectingSections; }

  signals:
    void filtersChanged();

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    bool m_selectingSections = false;
    SHFilterWidget* m_popup = nullptr;
    SHModel* m_model;
};
