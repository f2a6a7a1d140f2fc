#include "formwidgets/GeneralDimLocWidgetClass.h"

#include "formwidgets/FormLayout.h"
#include "lengthinputs/FractionSpinBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMaximumWidth(50);
    return button;
}

// Sizes run from 0; edges are distances from the parent's sides and may be negative (minimum -maximum).
FractionSpinBox* makeField(QWidget* parent, const char* name, const QString& toolTip, double maximum,
                           bool edge = false)
{
    auto* field = new FractionSpinBox(parent);
    field->setObjectName(QLatin1String(name));
    field->setDecimals(6);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setKeyboardTracking(false);
    // Room for an inch fraction such as "120 15/16" (or six metric digits): at 50 pixels it was cut.
    field->setMaximumWidth(
        std::max(50, field->fontMetrics().horizontalAdvance(QStringLiteral("000 00/00")) + 8));
    field->setRange(edge ? -maximum : 0.0, maximum);
    field->setToolTip(toolTip);
    return field;
}

// One column of three rows, each a button left of its field.
QGridLayout* makeColumn(QPushButton* const (&buttons)[3], FractionSpinBox* const (&fields)[3])
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int row = 0; row < 3; ++row)
    {
        grid->addWidget(buttons[row], row, 0);
        grid->addWidget(fields[row], row, 1);
    }
    return grid;
}
} // namespace

void Ui::GeneralDimLocWidgetClass::setupUi(QWidget* widget)
{
    widget->setObjectName(QStringLiteral("GeneralDimLocWidgetClass"));
    auto* layout = new QVBoxLayout(widget);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);

    groupBoxName = new QGroupBox(QObject::tr("Unique Name"), widget);
    groupBoxName->setObjectName(QStringLiteral("groupBoxName"));
    lineEditName = new QLineEdit(groupBoxName);
    lineEditName->setObjectName(QStringLiteral("lineEditName"));
    (new QVBoxLayout(groupBoxName))->addWidget(lineEditName);
    layout->addWidget(groupBoxName);

    groupBoxLocation = new QGroupBox(QObject::tr("Location"), widget);
    groupBoxLocation->setObjectName(QStringLiteral("groupBoxLocation"));
    pushButtonBottom = makeButton(groupBoxLocation, "pushButtonBottom", QObject::tr("Bottom"));
    pushButtonLeft = makeButton(groupBoxLocation, "pushButtonLeft", QObject::tr("Left"));
    pushButtonFront = makeButton(groupBoxLocation, "pushButtonFront", QObject::tr("Front"));
    doubleSpinBoxBottom =
        makeField(groupBoxLocation, "doubleSpinBoxBottom",
                  QObject::tr("Distance from bottom of assembly/container to bottom of object."), 1e11, true);
    doubleSpinBoxLeft =
        makeField(groupBoxLocation, "doubleSpinBoxLeft",
                  QObject::tr("Distance from left of assembly/container to left of object."), 1e11, true);
    doubleSpinBoxFront =
        makeField(groupBoxLocation, "doubleSpinBoxFront",
                  QObject::tr("Distance from front of assembly/container to front of object."), 1e11, true);

    groupBoxDimensions = new QGroupBox(QObject::tr("Dimensions"), groupBoxLocation);
    groupBoxDimensions->setObjectName(QStringLiteral("groupBoxDimensions"));
    pushButtonHeight = makeButton(groupBoxDimensions, "pushButtonHeight", QObject::tr("Height"));
    pushButtonWidth = makeButton(groupBoxDimensions, "pushButtonWidth", QObject::tr("Width"));
    pushButtonDepth = makeButton(groupBoxDimensions, "pushButtonDepth", QObject::tr("Depth"));
    doubleSpinBoxHeight = makeField(groupBoxDimensions, "doubleSpinBoxHeight",
                                    QObject::tr("Distance from bottom to top of object."), 1e8);
    doubleSpinBoxWidth = makeField(groupBoxDimensions, "doubleSpinBoxWidth",
                                   QObject::tr("Distance from left to right of object."), 1e8);
    doubleSpinBoxDepth = makeField(groupBoxDimensions, "doubleSpinBoxDepth",
                                   QObject::tr("Distance from front to back of object."), 1e9);
    groupBoxDimensions->setLayout(makeColumn({pushButtonHeight, pushButtonWidth, pushButtonDepth},
                                             {doubleSpinBoxHeight, doubleSpinBoxWidth, doubleSpinBoxDepth}));

    pushButtonTop = makeButton(groupBoxLocation, "pushButtonTop", QObject::tr("Top"));
    pushButtonRight = makeButton(groupBoxLocation, "pushButtonRight", QObject::tr("Right"));
    pushButtonBack = makeButton(groupBoxLocation, "pushButtonBack", QObject::tr("Back"));
    doubleSpinBoxTop =
        makeField(groupBoxLocation, "doubleSpinBoxTop",
                  QObject::tr("Distance from bottom of assembly/container to top of object."), 1e11, true);
    doubleSpinBoxRight =
        makeField(groupBoxLocation, "doubleSpinBoxRight",
                  QObject::tr("Distance from left of assembly/container to right of object."), 1e11, true);
    doubleSpinBoxBack =
        makeField(groupBoxLocation, "doubleSpinBoxBack",
                  QObject::tr("Distance from front of assembly/container to back of object."), 1e11, true);

    auto* row = new QHBoxLayout(groupBoxLocation);
    row->setSpacing(2);
    row->addLayout(makeColumn({pushButtonBottom, pushButtonLeft, pushButtonFront},
                              {doubleSpinBoxBottom, doubleSpinBoxLeft, doubleSpinBoxFront}));
    row->addWidget(groupBoxDimensions);
    row->addLayout(makeColumn({pushButtonTop, pushButtonRight, pushButtonBack},
                              {doubleSpinBoxTop, doubleSpinBoxRight, doubleSpinBoxBack}));
    setLayoutMinimumSize(groupBoxLocation, 0, 100);
    layout->addWidget(groupBoxLocation);

    groupBox = new QGroupBox(QObject::tr("Notes"), widget);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setMinimumHeight(50);
    groupBox->setMaximumHeight(140);
    m_labelNotesBoardSize = new QLabel(QObject::tr("Notes for board size of slanted boards"), groupBox);
    m_labelNotesBoardSize->setObjectName(QStringLiteral("m_labelNotesBoardSize"));
    textEdit = new QTextEdit(groupBox);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setMaximumHeight(100);
    auto* notes = new QVBoxLayout(groupBox);
    notes->addWidget(m_labelNotesBoardSize);
    notes->addWidget(textEdit);
    layout->addWidget(groupBox);

    setLayoutMinimumSize(widget, 355, 303);

    Ui::setTabChain({lineEditName,        pushButtonBottom, doubleSpinBoxBottom, pushButtonHeight,
                     doubleSpinBoxHeight, pushButtonTop,    doubleSpinBoxTop,    pushButtonLeft,
                     doubleSpinBoxLeft,   pushButtonWidth,  doubleSpinBoxWidth,  pushButtonRight,
                     doubleSpinBoxRight,  pushButtonFront,  doubleSpinBoxFront,  pushButtonDepth,
                     doubleSpinBoxDepth,  pushButtonBack,   doubleSpinBoxBack,   textEdit});
}
