// The cells of a table report: row 0 holds the column captions, the rows below the values. Never shown
// itself; the preview shows its model through a print view and writes its rows as CSV.
#pragma once

#include <QColor>
#include <QFont>
#include <QModelIndexList>
#include <QTableWidget>

#include <vector>

class QTreeView;
class QTreeWidgetItem;

namespace reporting
{
class reporting_table_widget : public QTableWidget
{
    Q_OBJECT

  public:
    explicit reporting_table_widget(QWidget* parent = nullptr);

    // Sets the caption of a column and drops every value row.
    void setHeaderColumn(int column, const QString& caption);
    int setHeaderColumns(const QStringList& captions);
    void setCell(int row, int column, const QString& text, const QColor& background);
    void setStyledCell(int row, int column, const QString& text, const QFont& font, const QColor& color);

    // One CSV line of the row, without a line end.
    QString rowToCsv(int row) const;
    // A cell text as one CSV field.
    static QString csvField(const QString& text);

    void applyTextStyle(const QModelIndexList& indexes, const QFont& font, const QColor& color);
    QColor dominantTextColor(const QModelIndexList& indexes) const;
    QFont dominantFont(const QModelIndexList& indexes) const;
    void zoom(int points);
    void renumberRows();
    void rebuildFromTree(const QList<QTreeWidgetItem*>& rows, QTreeWidgetItem* header);
    // Copies the shown rows of the project spreadsheet.
    void fillFromSpreadsheet(QTreeView* view);
    // The first column whose caption is "#", or -1.
    int rowNumberColumn() const;

    std::vector<QModelIndex>& markedIndexes() { return m_marked; }

  private:
    std::vector<QModelIndex> m_marked;

    // The items of the indexes; every item of the table when they give none.
    QList<QTableWidgetItem*> itemsFor(const QModelIndexList& indexes) const;
    void removeAllRowsAndColumns();
};
} // namespace reporting
