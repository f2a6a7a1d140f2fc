// One page of the optimised-layouts report: the sheet's header table, the sheet picture and the table
// of its parts, sized to its contents and painted onto printer pages.
#pragma once

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

class QLabel;
class QPainter;
class QPrinter;

namespace reporting
{
class reporting_table_widget;
class table_print_view;

// Rows of texts; row 0 holds the captions.
using ReportRows = QList<QStringList>;

class report_page_viewer_widget : public QWidget
{
    Q_OBJECT

  public:
    explicit report_page_viewer_widget(QWidget* parent);
    report_page_viewer_widget(const ReportRows& headerRows, const ReportRows& partRows,
                              const QPixmap& picture, QWidget* parent);
    ~report_page_viewer_widget() override;

    // Paints the page on the printer, its bands numbered from the page number, continuing the parts
    // table on further pages when it does not fit below the picture (shrunk to half its size at most
    // to keep the table with it); the number of printer pages used.
    int printPage(QPainter* painter, QPrinter* printer, int pageNumber = 1);

    table_print_view* headerView() const { return m_headerView; }
    table_print_view* partsView() const { return m_partsView; }

    // Splits the view's rows into pieces: the first fits the first height, each further one the next
    // height and repeats the caption row. Every piece moves on by at least one row, so the split ends
    // whatever the heights.
    static QList<table_print_view*> splitTable(table_print_view* view, int firstHeight, int nextHeight);
    // The data rows (first, last; from 1, row 0 is the caption) of each piece of such a split. The first
    // piece is empty (first > last) when it would hold no row, or one row of three or more; the last
    // piece holds two rows where the one before can give one and the page holds them.
    static std::vector<std::pair<int, int>> splitRows(const QList<int>& heights, int firstHeight, int nextHeight);

  public slots:
    void adjustWidgetSize();

  private:
    reporting_table_widget* m_headerTable = nullptr;
    reporting_table_widget* m_partsTable = nullptr;
    table_print_view* m_headerView = nullptr;
    table_print_view* m_partsView = nullptr;
    QLabel* m_picture = nullptr;

    table_print_view* makeView(reporting_table_widget* table, const ReportRows& rows);
};
} // namespace reporting
