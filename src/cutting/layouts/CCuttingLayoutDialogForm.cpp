// The cutting-layout dialog's widgets: a grid of eight columns, built in code.
#include "cutting/layouts/CCuttingLayoutDialog.h"

#include "cutting/layouts/CostSpinBox.h"
#include "cutting/layouts/CuttingLayoutDrawingControl.h"
#include "cutting/layouts/ShareSpinBox.h"
#include "lengthinputs/TWDoubleSpinBox.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
// Sets the object name, by which findChild and style sheets can address the widget, and returns
// the same pointer with its own type, so that creating, naming and assigning fit in one
// expression.
template <typename T> T* named(T* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

// A disabled box without arrows that holds a share of 1 and shows it as a percentage.
TWDoubleSpinBox* shareBox(const char* name)
{
    auto* box = named(new ShareSpinBox, name);
    // Being disabled keeps the user out only; the dialog can still set the value from code.
    box->setEnabled(false);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return box;
}

// A display box for a cost: the user can neither step nor type in it, and the dialog fills it with
// setCost or empties it with clearCost.
CostSpinBox* costBox(const char* name)
{
    auto* box = named(new CostSpinBox, name);
    box->setEnabled(false);
    box->setReadOnly(true);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return box;
}

QLabel* label(const char* name, const char* text)
{
    return named(new QLabel(text), name);
}

QPushButton* boldButton(const char* name, const char* text)
{
    auto* button = named(new QPushButton(text), name);
    // The font is copied, changed and set again, so the button keeps its family and size and only
    // the weight changes.
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}
} // namespace

// Creates the widget members, which are null until then. The constructor calls it first because
// the code after it uses them without a check.
void CCuttingLayoutDialog::buildForm()
{
    setObjectName("CCuttingLayoutDialogClass");
    setWindowTitle("Cutting Layouts");
    resize(752, 612);
    // The grid is installed on the dialog, so widgets added to it become the dialog's children and
    // are deleted with it. That is why they can be created without a parent.
    auto* grid = new QGridLayout(this);

    labelSheetNumber = label("labelSheetNumber", "Sheet Number");
    QFont captionFont = labelSheetNumber->font();
    captionFont.setPointSize(12);
    captionFont.setWeight(QFont::Bold);
    labelSheetNumber->setFont(captionFont);
    labelSheetNumber->setAlignment(Qt::AlignCenter);
    labelSheetNumber->setWordWrap(true);
    // The numbers are row, column, rows spanned and columns spanned: the caption takes row 0
    // across all eight columns.
    grid->addWidget(labelSheetNumber, 0, 0, 1, 8);

    widgetLayout = named(new CuttingLayoutDrawingControl, "widgetLayout");
    // The sheet is drawn as large as its room: the drawing takes the larger share of a taller dialog.
    widgetLayout->setMinimumSize(640, 200);
    grid->addWidget(widgetLayout, 1, 0, 1, 8);
    grid->setRowStretch(1, 5);

    groupBoxMaterialType = named(new QGroupBox("Material Type"), "groupBoxMaterialType");
    auto* types = new QVBoxLayout(groupBoxMaterialType);
    radioButtonDimLumber = named(new QRadioButton("Dimensioned Lumber"), "radioButtonDimLumber");
    radioButtonSheetGoods = named(new QRadioButton("Sheet Goods"), "radioButtonSheetGoods");
    radioButtonBoards = named(new QRadioButton("Boards"), "radioButtonBoards");
    radioButtonMiscellaneousType =
        named(new QRadioButton("Miscellaneous Type"), "radioButtonMiscellaneousType");
    radioButtonAll = named(new QRadioButton("All"), "radioButtonAll");
    // Radio buttons under one parent exclude each other, so one is checked from the start. With
    // this one the first applyFilters call shows the full result.
    radioButtonAll->setChecked(true);
    for (QRadioButton* button : {radioButtonDimLumber, radioButtonSheetGoods, radioButtonBoards,
                                 radioButtonMiscellaneousType, radioButtonAll})
        types->addWidget(button);
    // The middle band covers rows 2 to 4. The material types fill columns 0 and 1 over all three
    // rows, the two share boxes take columns 2 to 5 over two rows, and the checkbox and the widths
    // share columns 6 and 7, which leaves row 4 from column 5 on for the buttons.
    grid->addWidget(groupBoxMaterialType, 2, 0, 3, 2);

    groupBoxCurrentSheet = named(new QGroupBox("Current Sheet"), "groupBoxCurrentSheet");
    auto* current = new QFormLayout(groupBoxCurrentSheet);
    doubleSpinBoxUtilized = shareBox("doubleSpinBoxUtilized");
    doubleSpinBoxWaste = shareBox("doubleSpinBoxWaste");
    spinBoxCost = costBox("spinBoxCost");
    current->addRow(label("labelUtilized", "Utilized"), doubleSpinBoxUtilized);
    current->addRow(label("labelWaste", "Waste"), doubleSpinBoxWaste);
    current->addRow(label("labelCost", "Cost Per Unit"), spinBoxCost);
    grid->addWidget(groupBoxCurrentSheet, 2, 2, 2, 2);

    groupBoxOverAll = named(new QGroupBox("Overall"), "groupBoxOverAll");
    auto* overall = new QFormLayout(groupBoxOverAll);
    doubleSpinBoxUtilizedAll = shareBox("doubleSpinBoxUtilizedAll");
    doubleSpinBoxWasteAll = shareBox("doubleSpinBoxWasteAll");
    spinBoxCostAll = costBox("spinBoxCostAll");
    overall->addRow(label("labelUtilizedAll", "Utilized"), doubleSpinBoxUtilizedAll);
    overall->addRow(label("labelWasteAll", "Waste"), doubleSpinBoxWasteAll);
    overall->addRow(label("labelCostAll", "Cost Per Unit"), spinBoxCostAll);
    grid->addWidget(groupBoxOverAll, 2, 4, 2, 2);

    checkBoxShowDimLumber = named(new QCheckBox("Show Dimension"), "checkBoxShowDimLumber");
    grid->addWidget(checkBoxShowDimLumber, 2, 6, 1, 2);

    groupBoxGenInfo = named(new QGroupBox("Generic Info"), "groupBoxGenInfo");
    auto* generic = new QFormLayout(groupBoxGenInfo);
    doubleSpinBoxBladeWidth = named(new TWDoubleSpinBox, "doubleSpinBoxBladeWidth");
    doubleSpinBoxTrimWidth = named(new TWDoubleSpinBox, "doubleSpinBoxTrimWidth");
    for (TWDoubleSpinBox* box : {doubleSpinBoxBladeWidth, doubleSpinBoxTrimWidth})
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The decimals come before the value, since 0.125 needs three of them to be held exactly.
    doubleSpinBoxBladeWidth->setDecimals(4);
    doubleSpinBoxTrimWidth->setDecimals(2);
    // A starting value only: with autoStart the constructor overwrites it with the project's
    // width, or with 0 when there is no project.
    doubleSpinBoxBladeWidth->setValue(0.125);
    generic->addRow(label("labelBlade", "Blade Width"), doubleSpinBoxBladeWidth);
    generic->addRow(label("labelTrim", "Trim Width"), doubleSpinBoxTrimWidth);
    grid->addWidget(groupBoxGenInfo, 3, 6, 1, 2);

    pushButtonPrev = boldButton("pushButtonPrev", "< Prev Sheet");
    pushButtonNext = boldButton("pushButtonNext", "Next Sheet >");
    pushButtonReCut = named(new QPushButton("Re-Cut"), "pushButtonReCut");
    grid->addWidget(pushButtonPrev, 4, 5);
    grid->addWidget(pushButtonNext, 4, 6);
    grid->addWidget(pushButtonReCut, 4, 7);

    tableWidgetPieces = named(new QTableWidget, "tableWidgetPieces");
    tableWidgetPieces->setMinimumHeight(100);
    // These columns last until the first showSheet call, which sets five columns with their own
    // labels.
    tableWidgetPieces->setColumnCount(3);
    tableWidgetPieces->setHorizontalHeaderLabels({"ID", "Length", "Width"});
    grid->addWidget(tableWidgetPieces, 5, 0, 1, 8);
    // Extra height goes to the drawing in row 1 and to this table at 5 to 2; the other rows have
    // no stretch of their own.
    grid->setRowStretch(5, 2);

    pushButtonCancel = named(new QPushButton("Cancel"), "pushButtonCancel");
    pushButtonOk = named(new QPushButton("Ok"), "pushButtonOk");
    grid->addWidget(pushButtonCancel, 6, 6);
    grid->addWidget(pushButtonOk, 6, 7);
    // Neither button stores anything here; the widths reach the project in startOptimization.
    connect(pushButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pushButtonOk, &QPushButton::clicked, this, &QDialog::accept);
}
