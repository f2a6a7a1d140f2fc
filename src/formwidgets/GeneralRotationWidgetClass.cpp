/*
 * Builds the controls of the rotation block in code and hands them to the owner through the public
 * pointers of the Ui class. Small helpers make the coordinate boxes and captions, and setupUi
 * nests them in layouts: angle and direction on the left, pivot and handle coordinates on the
 * right. setupUi has to run before a pointer is used; GeneralRotationWidget calls it first in its
 * constructor and then connects to the controls. Qt parent ownership frees the widgets and layouts
 * with the widget passed in.
 */
#include "formwidgets/GeneralRotationWidgetClass.h"

#include "formwidgets/FormLayout.h"
#include "lengthinputs/FractionSpinBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace
{
FractionSpinBox* makeCoordinate(QWidget* parent, const char* name)
{
    auto* box = new FractionSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaximumWidth(50);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // With tracking off, valueChanged waits until an entry is finished, so
    // GeneralRotationWidget::Verify does not read back each half-typed number.
    box->setKeyboardTracking(false);
    // The QDoubleSpinBox default of 0 to 99.99 would clamp negative and large coordinates.
    box->setRange(-100000000000.0, 100000000000.0);
    return box;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// One point's rows of the grid: its caption, its left, front and bottom boxes and their captions below.
QLabel* addPointRows(QGridLayout* grid, int row, QWidget* parent, const char* captionName,
                     const QString& caption,
                     std::initializer_list<std::pair<FractionSpinBox**, const char*>> boxes,
                     std::initializer_list<const char*> axisNames)
{
    QLabel* label = makeLabel(parent, captionName, caption);
    // The caption takes column 0, which is why the boxes and their axis captions both count from
    // column 1.
    grid->addWidget(label, row, 0);
    int column = 1;
    for (const auto& [box, name] : boxes)
    {
        *box = makeCoordinate(parent, name);
        grid->addWidget(*box, row, column++);
    }
    // The captions are matched by position, so the callers must pass their boxes in the order
    // left, front, bottom.
    const QString axes[] = {QObject::tr("Left"), QObject::tr("Front"), QObject::tr("Bottom")};
    column = 1;
    for (const char* name : axisNames)
    {
        // Columns 1 to 3 map to axes[0] to axes[2], so axisNames must not hold more than three
        // names.
        grid->addWidget(makeLabel(parent, name, axes[column - 1]), row + 1, column);
        ++column;
    }
    return label;
}
} // namespace

void Ui::GeneralRotationWidgetClass::setupUi(QWidget* widget)
{
    widget->setObjectName(QStringLiteral("GeneralRotationWidgetClass"));
    widget->resize(363, 147);
    // The block starts disabled, and its children with it; they take no input or focus until the
    // owner enables the widget.
    widget->setEnabled(false);
    widget->setWindowTitle(QStringLiteral("GeneralRotationWidget"));
    auto* verticalLayout_3 = new QVBoxLayout(widget);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(1);
    verticalLayout_3->setContentsMargins(1, 1, 1, 1);

    groupBoxRotation = new QGroupBox(QObject::tr("Rotation"), widget);
    groupBoxRotation->setObjectName(QStringLiteral("groupBoxRotation"));
    groupBoxRotation->setMinimumSize(0, 145);
    auto* gridLayout_2 = new QGridLayout(groupBoxRotation);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);

    comboBoxRotation = new QComboBox(groupBoxRotation);
    comboBoxRotation->setObjectName(QStringLiteral("comboBoxRotation"));
    // Angles outside the list can be typed. Verify parses the current text in the C locale and
    // takes 0 for text that is no finite number.
    comboBoxRotation->setEditable(true);
    // GeneralRotationWidget::showAngle respects this limit: once 100 entries are reached it drops
    // the last one before it adds another.
    comboBoxRotation->setMaxCount(100);
    // The number of entries must equal kFixedAngles in GeneralRotationWidget.cpp, now 7, because
    // showAngle uses it to tell these entries from the added ones it may remove.
    comboBoxRotation->addItems({"0", "45", "90", "135", "180", "215", "270"});
    comboBoxRotation->setCurrentIndex(0);
    auto* horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->addWidget(comboBoxRotation);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout_2->addLayout(horizontalLayout_2, 0, 0);

    // Created without a parent; it gets its place in the ownership tree when verticalLayout_2 and
    // then gridLayout_2 take it in.
    auto* gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    labelLocationRotation =
        addPointRows(gridLayout, 0, groupBoxRotation, "labelLocationRotation", QObject::tr("Pivot Point"),
                     {{&doubleSpinBoxPivotLeft, "doubleSpinBoxPivotLeft"},
                      {&doubleSpinBoxPivotfront, "doubleSpinBoxPivotfront"},
                      {&doubleSpinBoxPivotBottom, "doubleSpinBoxPivotBottom"}},
                     {"label_3", "label_4", "label_5"});
    // Each point takes two grid rows, boxes above captions: the pivot has rows 0 and 1, so the
    // handle starts at row 2.
    labelLocationRotation_2 =
        addPointRows(gridLayout, 2, groupBoxRotation, "labelLocationRotation_2", QObject::tr("Handle"),
                     {{&doubleSpinBoxHandleLeft, "doubleSpinBoxHandleLeft"},
                      {&doubleSpinBoxHandleFront, "doubleSpinBoxHandleFront"},
                      {&doubleSpinBoxHandleBottom, "doubleSpinBoxHandleBottom"}},
                     {"label_7", "label_8", "label_6"});

    auto* verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->addLayout(gridLayout);
    verticalLayout_2->addItem(new QSpacerItem(20, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Row 0, column 1, spanning two rows: the coordinates stand beside both the angle in row 0 and
    // the direction group in row 1.
    gridLayout_2->addLayout(verticalLayout_2, 0, 1, 2, 1);

    groupBox = new QGroupBox(QObject::tr("Direction"), groupBoxRotation);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* direction = new QVBoxLayout(groupBox);
    direction->setSpacing(2);
    direction->setContentsMargins(2, 2, 2, 2);
    // Both radio buttons share groupBox as parent, which makes them exclusive. Checking either one
    // therefore toggles this one, and a connection to its signal alone catches both changes.
    radioButtonClockWise = new QRadioButton(QObject::tr("Clockwise"), groupBox);
    radioButtonClockWise->setObjectName(QStringLiteral("radioButtonClockWise"));
    radioButtonCounterclockwise = new QRadioButton(QObject::tr("Counterclockwise"), groupBox);
    radioButtonCounterclockwise->setObjectName(QStringLiteral("radioButtonCounterclockwise"));
    // Agrees with the initial Counterclockwise of GeneralRotationWidget::m_nDirection, so control
    // and field match before the first refresh.
    radioButtonCounterclockwise->setChecked(true);
    direction->addWidget(radioButtonClockWise);
    direction->addWidget(radioButtonCounterclockwise);
    gridLayout_2->addWidget(groupBox, 1, 0);

    verticalLayout_3->addWidget(groupBoxRotation);

    // The list begins with the angle and ends with the handle's bottom box.
    // GeneralRotationWidget::eventFilter treats these two as the ends where Backtab and Tab leave
    // the block, so a change of either end has to be made there too.
    Ui::setTabChain({comboBoxRotation, radioButtonClockWise, radioButtonCounterclockwise,
                     doubleSpinBoxPivotLeft, doubleSpinBoxPivotfront, doubleSpinBoxPivotBottom,
                     doubleSpinBoxHandleLeft, doubleSpinBoxHandleFront, doubleSpinBoxHandleBottom});
}
