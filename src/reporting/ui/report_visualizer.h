// The report preview: the rows of a table report with page markers for the chosen paper, saved as
// PDF, exported as CSV or printed; for a parts list first the shrink and expand step that groups the
// rows by assembly. A second form previews the shown rows of the project spreadsheet.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class CReportPreviewOptions;
class QAction;
class QActionGroup;
class QMenu;
class QPrinter;
class QPushButton;
class QSqlQuery;
class QTreeView;
class ReportingTreeWidget;

namespace reporting
{
class reporting_table_widget;
class table_print_view;

class report_visualizer : public QDialog
{
    Q_OBJECT

  public:
    enum ReportKind
    {
        PartsList = 0,
        PurchaseList = 1,
        ExportPreview = 2
    };

    report_visualizer(int reportKind, QSqlQuery* query, bool rowNumbers, const QString& totalColumn,
                      const QString& totalLabel, QWidget* parent, const QStringList& groupCaptions);
    report_visualizer(QTreeView* spreadsheetView, QWidget* parent);
    ~report_visualizer() override;

    bool isCancelled() const { return m_cancelled; }

    // The printable page for a page size code and orientation, less the margins, in the device pixels
    // of the report's printer.
    static QSizeF previewPageSize(int pageSizeCode, int orientation);
    // The resolution of the printer the report is saved and printed with.
    static int previewResolution();

    reporting_table_widget* table() const { return m_table; }
    table_print_view* printView() const { return m_printView; }
    int currentPageSize() const;
    int currentOrientation() const;
    // Writes every row of the table as CSV to the file; false when it could not be written, and
    // then a file of that name is left as it was.
    bool writeCsv(const QString& fileName) const;

  public slots:
    void on_save_action();
    void on_print_action();
    void on_export_action();
    void on_show_rulers_action();
    void on_change_font_action();
    void on_zoom_in_action();
    void on_zoom_out_action();
    void change_page_parameters();
    void on_hierarchical_view();

  private:
    ReportingTreeWidget* m_tree = nullptr;
    reporting_table_widget* m_table = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QPushButton* m_zoomOut = nullptr;
    table_print_view* m_printView = nullptr;
    QString m_lastPdfFolder;
    QString m_totalColumn;
    QString m_totalLabel;
    QStringList m_groupCaptions;
    int m_reportKind = PartsList;
    bool m_rowNumbers = false;
    bool m_cancelled = false;
    QAction* m_saveAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_exportAction = nullptr;
    QAction* m_closeAction = nullptr;
    QList<QAction*> m_sizeActions;
    QAction* m_portraitAction = nullptr;
    QAction* m_landscapeAction = nullptr;
    QAction* m_markersAction = nullptr;
    QAction* m_fontAction = nullptr;
    QAction* m_hierarchyAction = nullptr;
    QActionGroup* m_sizeGroup = nullptr;
    QActionGroup* m_orientationGroup = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_actionsMenu = nullptr;

    void setupDialog(const QString& title);
    void createView();
    void createActions();
    void createMenus();
    void connectActions();
    void applyStoredOptions();
    void fillFromQuery(QSqlQuery* query);
    void buildTree();
    void setPrinterUp(QPrinter* printer) const;
    CReportPreviewOptions* previewOptions() const;
    void keepOptions() const;
};
} // namespace reporting
