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
    // With sorting on, a click on a header sorts the model by that column's sort keys.
    void setSortingEnabled(bool enable);

  public slots:
    void sortByColumn(int column, Qt::SortOrder order);

  signals:
    void itemSelectionChanged();

  private:
    QStandardItemModel* m_model;
    QMetaObject::Connection m_sortConnection;
};
