// A tree copy of a report table for the preview's shrink and expand step: the header item is the
// caption row, every other table row one item, grouped by the preview.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QTreeWidget>

class QTableWidget;
class QTableWidgetItem;

class ReportingTreeWidget : public QTreeWidget
{
    Q_OBJECT

  public:
    explicit ReportingTreeWidget(QWidget* parent = nullptr);

    void fillFromTable(QTableWidget* table);
    // The root (unless it is the invisible root) and all its descendants, each before its children.
    QList<QTreeWidgetItem*> allItems(QTreeWidgetItem* root = nullptr) const;
    void renumberRows();
    void applyStyle(const QFont& font, const QColor& color, const QColor& background);

  private:
    void addRow(const QList<QTableWidgetItem*>& cells, bool header);
};
