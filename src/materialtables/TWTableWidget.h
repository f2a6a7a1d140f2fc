// A table view over its own item model that sorts by the sort key each cell keeps in role 33.
#pragma once

#include <QModelIndexList>
#include <QStringList>
#include <QTableView>

class QStandardItemModel;

class TWTableWidget : public QTableView
{
    Q_OBJECT

  public:
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit TWTableWidget(QWidget* parent = nullptr);

    QStandardItemModel* standardModel() const { return m_model; }
    // Removes every row, the last first, and resets the view.
    void clearRows();
    int rowCount() const;
    QModelIndexList getSelectedIndexes() const;
    void setHeaderLabels(const QStringList& labels);
    // Sets the column's width, widened where its header's caption (and sort arrow) needs more room.
    void setColumnWidthFittingHeader(int column, int width);
    // With sorting on, a click on a header sorts the model by that column's sort keys.
    void setSortingEnabled(bool enable);
    bool isSortingOn() const { return m_sorting; }

    // Sets the data of the cell under the role; the model's answer.
    bool setCellData(int row, int column, const QVariant& value, int role);
    bool setCellData(int row, int column, const char* text, int role);

  public slots:
    // Header clicks arrive here while sorting is on; a subclass may sort its own way.
    virtual void sortByColumn(int column, Qt::SortOrder order = Qt::AscendingOrder);
    // Sorts again by the header's current indicator.
    void updateSorting();

  signals:
    void itemSelectionChanged();

  private:
    QStandardItemModel* m_model;
    QMetaObject::Connection m_sortConnection;
    bool m_sorting = false;
};
