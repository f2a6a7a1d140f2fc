// The "Optimized Layouts Report": one page per stock sheet of the cut-list optimisation, with the
// sheet's material and use, its picture and its parts; browsed, filtered by material group and type,
// previewed, printed and saved as PDF.
#pragma once

#include "reporting/ui/report_page_viewer_widget.h"

#include "help/CHelpDialog.h"

#include <map>
#include <memory>
#include <vector>

class CCuttingLayoutDialog;
class CuttingLayoutResult;
class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace reporting
{
class optimized_layouts_report_widget : public CHelpDialog
{
    Q_OBJECT

  public:
    explicit optimized_layouts_report_widget(QWidget* parent = nullptr);
    ~optimized_layouts_report_widget() override;

    int currentPage() const { return m_currentPage; }
    int pageCount() const { return m_pageCount; }
    QString pageLabelText() const;
    report_page_viewer_widget* pageWidget() const { return m_pageWidget; }
    // The hidden cutting-layout dialog that optimised the layouts.
    const CCuttingLayoutDialog* layoutDialog() const { return m_layoutDialog.get(); }
    // The header rows and part rows of the shown page.
    ReportRows buildHeaderTable() const;
    ReportRows buildPartsTable() const;

  public slots:
    void on_next_click();
    void on_previous_click();
    void on_save_click();
    void on_print_click();
    void on_preview_click();
    void on_wirefame_click();
    void on_material_changed();
    void print(QPrinter* printer);

  protected:
    // Tells the user once what the optimisation could not place, when the report first shows.
    void showEvent(QShowEvent* event) override;

  private:
    int m_currentPage = 0;
    int m_pageCount = 0;
    report_page_viewer_widget* m_pageWidget = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_previewButton = nullptr;
    QLabel* m_pageLabel = nullptr;
    QCheckBox* m_wireFrameBox = nullptr;
    QComboBox* m_groupFilter = nullptr;
    QComboBox* m_typeFilter = nullptr;
    std::unique_ptr<CCuttingLayoutDialog> m_layoutDialog;
    QString m_runProblems;
    QString m_lastSaveFolder;
    std::map<int, report_page_viewer_widget*> m_pageCache;
    report_page_viewer_widget* m_emptyPage = nullptr;

    void createWidgets();
    void connectWidgets();
    void layoutWidgets();
    void runOptimization();
    CuttingLayoutResult filterResult(std::vector<int>* kept) const;
    void resetPages();
    void showCurrentPage();
    void clearCache();
    QString lengthText(double value) const;
    void setUpPrinter(QPrinter* printer) const;
};
} // namespace reporting
