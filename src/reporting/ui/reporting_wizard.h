// The report wizard: the user picks a table report's columns and their order, up to four sort
// columns, and a filter built from the report's own values; keeps such set-ups as named
// configurations; and generates the report into the preview.
#pragma once

#include "reporting/data/ReportOrderField.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>

#include <map>
#include <memory>

class CHelpFilter;
class CReportConfigurationEntry;
class CTableReportSettings;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace reporting
{
class ReportFilterColumn;
class reports_base;

class reporting_wizard : public QDialog
{
    Q_OBJECT

  public:
    enum ReportKind
    {
        PartsList = 0,
        PurchaseList = 1
    };

    explicit reporting_wizard(QWidget* parent = nullptr);
    ~reporting_wizard() override;

    void setReport(reports_base* report, int kind);

    // The order-by entries of the enabled rows with a caption, in row order.
    ReportOrderList orderByFields() const;
    QStringList selectedColumns(bool withRowNumber) const;
    QString filterText() const;
    const ReportFilterColumn* filterColumn(const QString& caption) const;

  public slots:
    void on_available_column_move();
    void on_all_available_columns_move();
    void on_selected_column_remove();
    void on_all_selected_columns_remove();
    void on_sorting_box_item_chosen(int row);
    void on_sorting_button_clicked(int row);
    void on_open_bracket_click();
    void on_close_bracket_click();
    void on_logical_and_click();
    void on_logical_or_click();
    void on_expression_add_click();
    void on_generate_button_click();
    void on_field_box_value_chosen(const QString& caption);
    void on_configuration_choose(const QString& name);
    void on_new_configuration();
    void on_save();
    void on_delete();

  private:
    struct SortingRow
    {
        QComboBox* box;
        QPushButton* button;
    };

    std::map<QString, std::unique_ptr<ReportFilterColumn>> m_filterColumns;
    QMap<int, bool> m_ascending;
    reports_base* m_report = nullptr;
    QListWidget* m_available;
    QListWidget* m_selected;
    QList<SortingRow> m_sortingRows;
    QComboBox* m_fieldBox;
    QComboBox* m_operatorBox;
    QComboBox* m_valueBox;
    QPushButton* m_addFilterButton;
    QTextEdit* m_filterText;
    QPushButton* m_generateButton;
    QPushButton* m_closeButton;
    QPushButton* m_clearButton;
    QComboBox* m_configurationBox;
    QPushButton* m_saveButton;
    QPushButton* m_newButton;
    QPushButton* m_deleteButton;
    CTableReportSettings* m_configurations = nullptr;
    // A section made here while the store has none; handed to the store on the first save.
    std::unique_ptr<CTableReportSettings> m_ownSection;
    int m_kind = PartsList;
    CHelpFilter* m_helpFilter = nullptr;

    QLayout* createColumnArea();
    QLayout* createFilterArea();
    QLayout* createBottomBar();
    void loadReport(reports_base* report);
    void addColumn(const QString& caption, const QVariant& type);
    void moveColumns(QListWidget* from, QListWidget* to, bool all);
    void refreshSortingBoxes();
    void pruneSortingBoxes();
    void resetSortingRows(int startRow, bool disableStart);
    void clearSortingRows();
    void setRowDirection(int row, bool ascending);
    void insertFilterText(const QString& text);
    void loadConfigurations(int kind);
    void enterNewConfigurationMode();
    void applyConfiguration(const ::CReportConfigurationEntry* entry);
};
} // namespace reporting
