// The cutting-layout dialog: runs the cut-list optimisation of the open project (CuttingLayoutRun) and
// shows the sheets one at a time, filtered by material type, as a drawing with a parts table below,
// with the used and wasted share of the sheet and of all shown sheets. Parts that fit no sheet and
// layouts that could not be used are reported to the user once the dialog is shown.
#pragma once

#include "cutting/run/CuttingLayoutResult.h"
#include "cutting/run/CuttingLayoutRun.h"
#include "help/CHelpDialog.h"

#include <QString>

#include <array>

class CProject;
class CostSpinBox;
class CuttingLayoutDrawingControl;
class IModel;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class TWDoubleSpinBox;

class CCuttingLayoutDialog : public CHelpDialog
{
    Q_OBJECT

  public:
    // Material types as the filter numbers them; TypeAll shows every sheet.
    enum MaterialTypeFilter
    {
        TypeDimensionedLumber = 0,
        TypeSheetGoods = 1,
        TypeBoards = 2,
        TypeMiscellaneous = 3,
        TypeAll = 4
    };

    // The layouts of the model's project. With autoStart the constructor runs the optimisation and
    // drives the inputs and the display. Needs a project for its blade and trim widths (without one
    // both start at 0).
    CCuttingLayoutDialog(IModel* model, QWidget* parent, bool autoStart);
    ~CCuttingLayoutDialog() override;

    CuttingLayoutResult getResult() const { return fullResult; }
    const CuttingLayoutRun& getRun() const { return *run; }
    CuttingLayoutDrawingControl* getDrawingControl() const { return widgetLayout; }
    void setWireframe(bool on);
    void clearSheetView();
    void showSheet(int index);
    void updateNavigation();
    // The sheets of the result whose material (in the model) has the type.
    static int countSheetsOfType(IModel& model, const CuttingLayoutResult& result, int type);
    static QString getQualifiedName(const CuttingLayoutPiece& piece);
    static QString getAssemblyName(const CuttingLayoutPiece& piece);
    // What the last run could not place or use, for the user; empty when all went well.
    QString runReport() const;

  signals:
    void optimizationComplete();

  public slots:
    void startOptimization();
    void onNext();
    void onPrev();
    void onTableRowSelected();
    void onViewPieceSelected(int p_nNum);
    void applyFilters();
    void applyFiltersWithNoSheetReset();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildForm();
    void addPieceRow(const CuttingLayoutPiece& piece, int& row, const QString& unit);
    QString sizeText(double first, double second, const QString& unit) const;
    void reportRunProblems();
    void showOverallCost();
    CProject* currentProject() const;

    IModel* model = nullptr;
    std::unique_ptr<CuttingLayoutRun> run;
    int currentSheet = 0;
    CuttingLayoutResult fullResult;
    CuttingLayoutResult filteredResult;
    bool updatingSelection = false;
    std::array<bool, 5> typeHasSheets{};
    bool autoStart = false;
    double bladeWidth = 0.0;
    double trimWidth = 0.0;
    bool constructing = true;
    int typeFilter = TypeAll;
    // A run report waiting for the dialog to be shown.
    QString pendingReport;

    QLabel* labelSheetNumber = nullptr;
    CuttingLayoutDrawingControl* widgetLayout = nullptr;
    QGroupBox* groupBoxMaterialType = nullptr;
    QRadioButton* radioButtonDimLumber = nullptr;
    QRadioButton* radioButtonSheetGoods = nullptr;
    QRadioButton* radioButtonBoards = nullptr;
    QRadioButton* radioButtonMiscellaneousType = nullptr;
    QRadioButton* radioButtonAll = nullptr;
    QGroupBox* groupBoxCurrentSheet = nullptr;
    TWDoubleSpinBox* doubleSpinBoxUtilized = nullptr;
    TWDoubleSpinBox* doubleSpinBoxWaste = nullptr;
    CostSpinBox* spinBoxCost = nullptr;
    QGroupBox* groupBoxOverAll = nullptr;
    TWDoubleSpinBox* doubleSpinBoxUtilizedAll = nullptr;
    TWDoubleSpinBox* doubleSpinBoxWasteAll = nullptr;
    CostSpinBox* spinBoxCostAll = nullptr;
    QCheckBox* checkBoxShowDimLumber = nullptr;
    QGroupBox* groupBoxGenInfo = nullptr;
    TWDoubleSpinBox* doubleSpinBoxBladeWidth = nullptr;
    TWDoubleSpinBox* doubleSpinBoxTrimWidth = nullptr;
    QPushButton* pushButtonPrev = nullptr;
    QPushButton* pushButtonNext = nullptr;
    QPushButton* pushButtonReCut = nullptr;
    QTableWidget* tableWidgetPieces = nullptr;
    QPushButton* pushButtonCancel = nullptr;
    QPushButton* pushButtonOk = nullptr;
};
