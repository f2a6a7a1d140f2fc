/*
 * Runs the optimisation and keeps two results: the full one of the last run, and one filtered by
 * the checked material type, from which the sheets, shares and costs on screen are taken.
 * startOptimization fills the first, the filter slots derive the second, and showSheet draws one
 * sheet of it and lists its parts. The form and the run object must exist before the first
 * optimisation. Table and drawing pass the selection to each other, with a flag that stops the
 * echo. A run's problems are held as text until the dialog is visible.
 */
#include "cutting/layouts/CCuttingLayoutDialog.h"

#include "codes/KindValue.h"
#include "codes/Units.h"
#include "cutting/layouts/CostSpinBox.h"
#include "cutting/layouts/CuttingLayoutDrawingControl.h"
#include "cutting/run/ModelLookup.h"
#include "cutting/run/PartNames.h"
#include "lengthinputs/MixedFraction.h"
#include "lengthinputs/TWDoubleSpinBox.h"
#include "materialtables/EnumerationTexts.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/CTexture.h"
#include "model/IModel.h"
#include "platform/BusyStep.h"
#include "platform/UserMessages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

#include <cmath>
#include <iostream>
#include <optional>
#include <sstream>

namespace
{
// Decimals that keep an inch fraction down to 1/64.
constexpr int kImperialDecimals = 6;
// Unplaced parts named one by one in the report; the rest are counted.
constexpr std::size_t kNamedUnplaced = 20;

// Standard stream format: at most 6 significant digits.
QString number(double value)
{
    // Trailing zeros are dropped and long values rounded: 0.75 gives "0.75", 1234.567 gives
    // "1234.57".
    std::ostringstream out;
    out << value;
    return QString::fromStdString(out.str());
}

} // namespace

CCuttingLayoutDialog::CCuttingLayoutDialog(IModel* model, QWidget* parent, bool autoStart)
    : CHelpDialog("cuttinglayouts.html", parent), model(model), autoStart(autoStart)
{
    buildForm();
    if (const CProject* project = currentProject())
    {
        bladeWidth = project->getBladeWidth();
        trimWidth = project->getTrimWidth();
        // Inch fractions need more decimals than a box shows by default: a 1/16 trim must not round away.
        if (units::isImperial(project->unitSystem()))
        {
            doubleSpinBoxBladeWidth->setDecimals(kImperialDecimals);
            doubleSpinBoxTrimWidth->setDecimals(kImperialDecimals);
        }
    }
    // The values go in after the decimals are raised, because a double spin box rounds a value to
    // the decimals it has at that moment: 0.0625 set at two decimals would stay 0.06.
    if (autoStart)
    {
        doubleSpinBoxBladeWidth->setValue(bladeWidth);
        doubleSpinBoxTrimWidth->setValue(trimWidth);
    }
    // startOptimization and runReport use the run without a null check, so it has to be created
    // before either can be called.
    run = std::make_unique<CuttingLayoutRun>();
    // This run happens before the connections below are made and before the dialog is visible. The
    // widgets are therefore filled by direct calls, and a report of problems stays pending until
    // showEvent.
    if (autoStart)
        startOptimization();
    constructing = false;
    tableWidgetPieces->setSelectionBehavior(QAbstractItemView::SelectRows);

    connect(pushButtonNext, &QPushButton::clicked, this, &CCuttingLayoutDialog::onNext);
    connect(pushButtonPrev, &QPushButton::clicked, this, &CCuttingLayoutDialog::onPrev);
    connect(tableWidgetPieces, &QTableWidget::itemSelectionChanged, this,
            &CCuttingLayoutDialog::onTableRowSelected);
    connect(widgetLayout, &CuttingLayoutDrawingControl::selectedPieceChanged, this,
            &CCuttingLayoutDialog::onViewPieceSelected);
    connect(pushButtonReCut, &QPushButton::clicked, this, &CCuttingLayoutDialog::startOptimization);
    // The clicked signal comes from the user's click only and once per choice; toggled would also
    // fire for the button that loses its mark.
    for (QRadioButton* button : {radioButtonDimLumber, radioButtonSheetGoods, radioButtonBoards,
                                 radioButtonMiscellaneousType, radioButtonAll})
        connect(button, &QRadioButton::clicked, this, &CCuttingLayoutDialog::applyFilters);
    // Switching the dimensions on or off redraws the sheet in view instead of going back to the
    // first one.
    connect(checkBoxShowDimLumber, &QCheckBox::clicked, this,
            &CCuttingLayoutDialog::applyFiltersWithNoSheetReset);
}

CCuttingLayoutDialog::~CCuttingLayoutDialog() = default;

void CCuttingLayoutDialog::setWireframe(bool on)
{
    widgetLayout->setWireframe(on);
}

void CCuttingLayoutDialog::startOptimization()
{
    fullResult.clear();
    CProject* project = currentProject();
    if (autoStart)
    {
        // The input boxes are the source of the widths here, so a Re-Cut uses what the user has
        // typed. The project is given the same values, which the constructor reads when the dialog
        // is opened again.
        bladeWidth = doubleSpinBoxBladeWidth->value();
        trimWidth = doubleSpinBoxTrimWidth->value();
        if (project)
        {
            project->setBladeWidth(bladeWidth);
            project->setTrimWidth(trimWidth);
        }
    }
    if (project)
    {
        // The busy step is destroyed at the end of this block, before the result is read and
        // shown.
        platform::BusyStep busy(tr("Optimising the cutting layouts..."));
        run->run(*model, bladeWidth, trimWidth);
    }
    fullResult = run->result();
    if (autoStart)
    {
        groupBoxMaterialType->setEnabled(run->anyMaterialRun() && !run->failed());
        if (run->failed())
            labelSheetNumber->setText("No optimization found");
    }

    if (constructing)
    {
        // Records which types have sheets from the constructor's own run, while constructing is
        // still set. showSheet reads these flags when the filter leaves nothing to show.
        bool any = false;
        for (int t = TypeDimensionedLumber; t <= TypeMiscellaneous; ++t)
        {
            typeHasSheets[std::size_t(t)] = model && countSheetsOfType(*model, fullResult, t) > 0;
            any = any || typeHasSheets[std::size_t(t)];
        }
        typeHasSheets[TypeAll] = any;
    }
    currentSheet = 0;
    if (autoStart)
    {
        // showSheet writes its own caption during this call and so replaces the failure text set
        // above.
        applyFilters();
        // The failure stays in view when no sheet could be shown.
        if (run->failed() && filteredResult.sheetCount() == 0)
            labelSheetNumber->setText("No optimization found");
        reportRunProblems();
    }
    emit optimizationComplete();
}

// Builds the text in a fixed order: the failure, the run's problems, then the unplaced parts. With
// no lines the join gives an empty string, which reportRunProblems takes as nothing to tell.
QString CCuttingLayoutDialog::runReport() const
{
    QStringList lines;
    if (run->failed())
        lines << QString("The optimisation stopped: %1.").arg(QString::fromStdString(run->failure()));
    for (const std::string& problem : run->problems())
        lines << QString::fromStdString(problem);
    const std::vector<UnplacedPiece>& unplaced = run->unplacedPieces();
    if (!unplaced.empty())
    {
        lines << QString("%1 part(s) fit on no sheet of their material and are not in the layouts:")
                     .arg(unplaced.size());
        const QString unit = currentProject() && units::isImperial(currentProject()->unitSystem()) ? "\"" : "mm";
        for (std::size_t i = 0; i < unplaced.size() && i < kNamedUnplaced; ++i)
        {
            const UnplacedPiece& piece = unplaced[i];
            const IMaterial* material = cutting::findMaterial(*model, piece.materialId);
            // A piece holding just the board and the assembly is enough for the two naming
            // helpers, so the report names parts the same way as the table.
            CuttingLayoutPiece named(piece.source.board, piece.source.assembly);
            // All four texts go in through one arg call, which fills the places in a single pass;
            // a part name that itself contains "%3" is left as it is.
            lines << QString("  %1 (%2): %3 on %4")
                         .arg(getQualifiedName(named), getAssemblyName(named),
                              sizeText(piece.length, piece.width, unit),
                              material ? QString::fromStdString(material->getName()) : QString("?"));
        }
        // With 25 unplaced parts, 20 are named above and this line reads "and 5 more."
        if (unplaced.size() > kNamedUnplaced)
            lines << QString("  and %1 more.").arg(unplaced.size() - kNamedUnplaced);
    }
    return lines.join('\n');
}

void CCuttingLayoutDialog::reportRunProblems()
{
    // Each run replaces the waiting report, so a run without problems also clears one that was
    // never shown.
    pendingReport = runReport();
    if (pendingReport.isEmpty() || !isVisible())
        return;
    // The text is taken out before the message opens, so a show event arriving meanwhile finds
    // nothing to report a second time.
    const QString text = std::exchange(pendingReport, QString());
    platform::warning(this, "Cutting Layouts", text);
}

void CCuttingLayoutDialog::showEvent(QShowEvent* event)
{
    CHelpDialog::showEvent(event);
    // The zero timer lets the show event finish before the message opens. Passing the dialog as
    // context drops the call if the dialog is destroyed first.
    if (!pendingReport.isEmpty())
        QTimer::singleShot(0, this,
                           [this]
                           {
                               // Two show events in quick succession can queue two calls; the
                               // first takes the text and the second ends here.
                               if (pendingReport.isEmpty())
                                   return;
                               const QString text = std::exchange(pendingReport, QString());
                               platform::warning(this, "Cutting Layouts", text);
                           });
}

// The material ids hold one entry per sheet, so a material used for three sheets counts three
// times. A sheet whose material is not found in the model counts for no type.
int CCuttingLayoutDialog::countSheetsOfType(IModel& model, const CuttingLayoutResult& result, int type)
{
    int count = 0;
    for (const int id : result.materialIds)
        if (const IMaterial* material = cutting::findMaterial(model, id))
            count += material->getMaterialType() == type ? 1 : 0;
    return count;
}

void CCuttingLayoutDialog::onNext()
{
    // There is no range check here: updateNavigation disables the button on the last sheet, and
    // onPrev relies on it in the same way at the first.
    ++currentSheet;
    updateNavigation();
    clearSheetView();
    showSheet(currentSheet);
}

void CCuttingLayoutDialog::onPrev()
{
    --currentSheet;
    updateNavigation();
    clearSheetView();
    showSheet(currentSheet);
}

void CCuttingLayoutDialog::updateNavigation()
{
    // With three sheets, index 2 gives 3 < 3 and Next goes off. With no sheet and index 0 both
    // buttons are off.
    pushButtonNext->setEnabled(currentSheet + 1 < filteredResult.sheetCount());
    pushButtonPrev->setEnabled(currentSheet != 0);
}

void CCuttingLayoutDialog::onTableRowSelected()
{
    // The flag is set while the drawing itself is changing the table's selection; without this
    // test that change would be sent straight back to the drawing.
    if (!updatingSelection)
        widgetLayout->SelectPiece(tableWidgetPieces->currentRow());
}

void CCuttingLayoutDialog::onViewPieceSelected(int p_nNum)
{
    // selectRow and clearSelection emit itemSelectionChanged before they return, so the flag must
    // be raised around them. A negative number means that no piece is selected.
    updatingSelection = true;
    if (p_nNum < 0)
        tableWidgetPieces->clearSelection();
    else
        tableWidgetPieces->selectRow(p_nNum);
    updatingSelection = false;
}

void CCuttingLayoutDialog::applyFilters()
{
    currentSheet = 0;
    applyFiltersWithNoSheetReset();
}

void CCuttingLayoutDialog::applyFiltersWithNoSheetReset()
{
    if (radioButtonAll->isChecked())
    {
        typeFilter = TypeAll;
        filteredResult.copyFrom(fullResult);
    }
    else
    {
        // Miscellaneous is what remains when none of the other buttons is checked, so a new type
        // needs its own test before it.
        typeFilter = radioButtonDimLumber->isChecked()    ? TypeDimensionedLumber
                     : radioButtonSheetGoods->isChecked() ? TypeSheetGoods
                     : radioButtonBoards->isChecked()     ? TypeBoards
                                                          : TypeMiscellaneous;
        CuttingLayoutResult::filterByMaterial(*model, fullResult, filteredResult, typeFilter,
                                              CuttingLayoutResult::kAnyGroup);
    }
    // showSheet does not call clearSheetView, so whoever changes the sheet or the filter clears
    // first.
    clearSheetView();
    showSheet(currentSheet);
    // With no sheet kept both totals are 0: the overall share is shown as 0 used, 1 waste.
    const double share = filteredResult.totalSheetArea > 0
                             ? filteredResult.totalUsedArea / filteredResult.totalSheetArea
                             : 0.0;
    doubleSpinBoxUtilizedAll->setValue(share);
    doubleSpinBoxWasteAll->setValue(1.0 - share);
    showOverallCost();
}

void CCuttingLayoutDialog::showOverallCost()
{
    // One cost per unit for the shown sheets when their materials agree on it and on its currency.
    std::optional<double> cost;
    int currency = -1;
    bool mixed = false;
    for (const int id : filteredResult.materialIds)
        if (const IMaterial* material = cutting::findMaterial(*model, id))
        {
            // Comparing with the previous material is enough because mixed never goes back to
            // false: costs of 10, 12 and 10 differ at the second sheet and stay mixed at the
            // third.
            mixed =
                mixed ||
                (cost && (*cost != material->getCostPerUnits() || currency != material->getCurrencyUnits()));
            cost = material->getCostPerUnits();
            currency = material->getCurrencyUnits();
        }
    // When no material was found, cost is still empty and mixed is false, so the box is cleared
    // with an empty text.
    if (cost && !mixed)
        spinBoxCostAll->setCost(*cost, codeTextOrNotice(currencyText, currency));
    else
        spinBoxCostAll->clearCost(mixed ? QString("Mixed") : QString());
}

void CCuttingLayoutDialog::clearSheetView()
{
    widgetLayout->clear();
    // clear also removes the header texts but keeps the row count; hence the row reset below and
    // the labels set anew in showSheet.
    tableWidgetPieces->clear();
    tableWidgetPieces->setRowCount(0);
    tableWidgetPieces->clearSelection();
}

void CCuttingLayoutDialog::showSheet(int index)
{
    tableWidgetPieces->setColumnCount(5);
    tableWidgetPieces->setHorizontalHeaderLabels(
        {"#", "Part Name", "Cut Size", "Nominal Size", "Assembly Name"});
    tableWidgetPieces->setColumnWidth(0, 50);
    tableWidgetPieces->setColumnWidth(1, 200);
    tableWidgetPieces->setColumnWidth(4, 200);

    // Reached when the filter keeps no sheet, and for an index out of range; the lists indexed
    // below are not read then.
    if (index < 0 || index >= filteredResult.sheetCount())
    {
        labelSheetNumber->setText("No sheets to display");
        for (QWidget* widget :
             std::initializer_list<QWidget*>{pushButtonNext, pushButtonPrev, groupBoxCurrentSheet,
                                             groupBoxOverAll, checkBoxShowDimLumber, tableWidgetPieces})
            widget->setEnabled(false);
        // Blade width, trim width and Re-Cut stay usable if the filtered type had sheets in the
        // first run, so that the user can try other widths.
        const bool typeHas = typeHasSheets[std::size_t(std::clamp(typeFilter, 0, int(TypeAll)))];
        groupBoxGenInfo->setEnabled(typeHas);
        pushButtonReCut->setEnabled(typeHas);
        widgetLayout->restoreSceneRect();
        widgetLayout->fitToView();
        spinBoxCost->clearCost(QString());
        return;
    }

    updateNavigation();
    for (QWidget* widget :
         std::initializer_list<QWidget*>{groupBoxCurrentSheet, groupBoxOverAll, groupBoxGenInfo,
                                         checkBoxShowDimLumber, pushButtonReCut, tableWidgetPieces})
        widget->setEnabled(true);
    widgetLayout->setShowDimensions(checkBoxShowDimLumber->isChecked());

    // Sheet sizes, material ids, used areas and piece lists run in parallel: the same index means
    // the same sheet in all four.
    const std::pair<double, double> size = filteredResult.sheetSizes[std::size_t(index)];
    const IMaterial* material =
        cutting::findMaterial(*model, filteredResult.materialIds[std::size_t(index)]);
    const CProject* project = currentProject();
    QString caption = QString("Sheet %1 of %2").arg(index + 1).arg(filteredResult.sheetCount());
    // The parts are measured in the project's units, the sheet in the caption in its material's own.
    const QString unit = project && units::isImperial(project->unitSystem()) ? "\"" : "mm";
    const ITexture* texture = nullptr;
    if (material)
    {
        const QString sheetUnit = units::isMetric(kindFromValue<Units>(material->getMetrics())) ? "mm" : "\"";
        const double* m = material->getSize();
        // The third size component is written before the second: a size of 96, 0.75, 48 in inches
        // reads 96"x48"x0.75".
        caption += " - " + QString::fromStdString(material->getName()) + " " + number(m[0]) + sheetUnit + "x" +
                   number(m[2]) + sheetUnit + "x" + number(m[1]) + sheetUnit;
        texture = cutting::findTexture(*model, material->getTextureId());
        spinBoxCost->setCost(material->getCostPerUnits(),
                             codeTextOrNotice(currencyText, material->getCurrencyUnits()));
    }
    else
    {
        caption += " - material no longer in the library";
        spinBoxCost->clearCost(QString());
    }
    labelSheetNumber->setText(caption);
    widgetLayout->drawSheet(int(size.first), int(size.second), texture);

    // A used area of 3456 on a sheet of 96 by 48 (4608) gives 0.75 used and 0.25 waste. The test
    // keeps an area of zero from being divided by.
    const double area = size.first * size.second;
    const double share = area > 0 ? filteredResult.usedAreas[std::size_t(index)] / area : 0.0;
    doubleSpinBoxUtilized->setValue(share);
    doubleSpinBoxWaste->setValue(1.0 - share);
    int row = 0;
    for (const CuttingLayoutPiece& piece : filteredResult.sheets[std::size_t(index)])
    {
        std::cout << "x: " << piece.x << "\ny: " << piece.y << "\nLength: " << piece.length
                  << "\nWidth: " << piece.width << '\n';
        // row is passed by reference and moves on only for parts, so it can lag behind the number
        // of pieces handled.
        addPieceRow(piece, row, unit);
    }
    // The size cells show their whole text.
    tableWidgetPieces->resizeColumnToContents(2);
    tableWidgetPieces->resizeColumnToContents(3);
    // The view is fitted last, when all pieces of the sheet have been added.
    widgetLayout->fitToView();
}

// Inch sizes are written as fractions, others as plain numbers: 600 and 300 with "mm" give
// "600mmx300mm". Without a project the plain form is used.
QString CCuttingLayoutDialog::sizeText(double first, double second, const QString& unit) const
{
    const CProject* project = currentProject();
    if (project && !units::isMetric(project->unitSystem()))
        return formatInchFraction(first) + unit + " x " + formatInchFraction(second) + unit;
    return number(first) + unit + "x" + number(second) + unit;
}

void CCuttingLayoutDialog::addPieceRow(const CuttingLayoutPiece& piece, int& row, const QString& unit)
{
    // Offcuts are drawn but get no table row: part, offcut, part gives the rows 1 and 2.
    widgetLayout->addPiece(piece);
    if (piece.isWaste)
        return;
    // The row has to exist before setItem can place a cell in it.
    tableWidgetPieces->setRowCount(row + 1);
    const QString texts[] = {QString::number(row + 1), getQualifiedName(piece),
                             sizeText(piece.length, piece.width, unit),
                             sizeText(piece.nominalLength, piece.nominalWidth, unit), getAssemblyName(piece)};
    for (int column = 0; column < 5; ++column)
    {
        // The table takes ownership of the item and deletes it when it is cleared.
        auto* item = new QTableWidgetItem(texts[column]);
        item->setTextAlignment(Qt::AlignCenter);
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        tableWidgetPieces->setItem(row, column, item);
    }
    ++row;
}

QString CCuttingLayoutDialog::getQualifiedName(const CuttingLayoutPiece& piece)
{
    return QString::fromStdString(cutting::qualifiedBoardName(piece.board));
}

QString CCuttingLayoutDialog::getAssemblyName(const CuttingLayoutPiece& piece)
{
    return QString::fromStdString(cutting::assemblyName(piece.assembly));
}

// The result is null without a model, and callers test it before use because the dialog may also
// be opened with no project.
CProject* CCuttingLayoutDialog::currentProject() const
{
    return model ? model->getProject() : nullptr;
}
