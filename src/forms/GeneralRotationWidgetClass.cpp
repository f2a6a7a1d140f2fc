#include "forms/GeneralRotationWidgetClass.h"

#include "forms/FormLayout.h"
#include "forms/FractionSpinBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace
{
FractionSpinBox* makeCoordinate(QWidget* parent, const char* name)
{
    auto* box = new FractionSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaximumWidth(50);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setKeyboardTracking(false);
    box->setRange(-100000000000.0, 100000000000.0);
    return box;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}
} // namespace

void Ui::GeneralRotationWidgetClass::setupUi(QWidget* widget)
{
    widget->setObjectName(QStringLiteral("GeneralRotationWidgetClass"));
    widget->resize(363, 147);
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
    comboBoxRotation->setEditable(true);
    comboBoxRotation->setMaxCount(100);
    comboBoxRotation->addItems({"0", "45", "90", "135", "180", "215", "270"});
    comboBoxRotation->setCurrentIndex(0);
    auto* horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->addWidget(comboBoxRotation);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout_2->addLayout(horizontalLayout_2, 0, 0);

    auto* gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    labelLocationRotation = makeLabel(groupBoxRotation, "labelLocationRotation", QObject::tr("Pivot Point"));
    gridLayout->addWidget(labelLocationRotation, 0, 0);
    doubleSpinBoxPivotLeft = makeCoordinate(groupBoxRotation, "doubleSpinBoxPivotLeft");
    doubleSpinBoxPivotfront = makeCoordinate(groupBoxRotation, "doubleSpinBoxPivotfront");
    doubleSpinBoxPivotBottom = makeCoordinate(groupBoxRotation, "doubleSpinBoxPivotBottom");
    gridLayout->addWidget(doubleSpinBoxPivotLeft, 0, 1);
    gridLayout->addWidget(doubleSpinBoxPivotfront, 0, 2);
    gridLayout->addWidget(doubleSpinBoxPivotBottom, 0, 3);
    gridLayout->addWidget(makeLabel(groupBoxRotation, "label_3", QObject::tr("Left")), 1, 1);
    gridLayout->addWidget(makeLabel(groupBoxRotation, "label_4", QObject::tr("Front")), 1, 2);
    gridLayout->addWidget(makeLabel(groupBoxRotation, "label_5", QObject::tr("Bottom")), 1, 3);
    labelLocationRotation_2 = makeLabel(groupBoxRotation, "labelLocationRotation_2", QObject::tr("Handle"));
    gridLayout->addWidget(labelLocationRotation_2, 2, 0);
    doubleSpinBoxHandleLeft = makeCoordinate(groupBoxRotation, "doubleSpinBoxHandleLeft");
    doubleSpinBoxHandleFront = makeCoordinate(groupBoxRotation, "doubleSpinBoxHandleFront");
    doubleSpinBoxHandleBottom = makeCoordinate(groupBoxRotation, "doubleSpinBoxHandleBottom");
    gridLayout->addWidget(doubleSpinBoxHandleLeft, 2, 1);
    gridLayout->addWidget(doubleSpinBoxHandleFront, 2, 2);
    gridLayout->addWidget(doubleSpinBoxHandleBottom, 2, 3);
    gridLayout->addWidget(makeLabel(groupBoxRotation, "label_7", QObject::tr("Left")), 3, 1);
    gridLayout->addWidget(makeLabel(groupBoxRotation, "label_8", QObject::tr("Front")), 3, 2);
    gridLayout->addWidget(makeLabel(groupBoxRotation, "label_6", QObject::tr("Bottom")), 3, 3);

    auto* verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->addLayout(gridLayout);
    verticalLayout_2->addItem(new QSpacerItem(20, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout_2->addLayout(verticalLayout_2, 0, 1, 2, 1);

    groupBox = new QGroupBox(QObject::tr("Direction"), groupBoxRotation);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* direction = new QVBoxLayout(groupBox);
    direction->setSpacing(2);
    direction->setContentsMargins(2, 2, 2, 2);
    radioButtonClockWise = new QRadioButton(QObject::tr("Clockwise"), groupBox);
    radioButtonClockWise->setObjectName(QStringLiteral("radioButtonClockWise"));
    radioButtonCounterclockwise = new QRadioButton(QObject::tr("Counterclockwise"), groupBox);
    radioButtonCounterclockwise->setObjectName(QStringLiteral("radioButtonCounterclockwise"));
    radioButtonCounterclockwise->setChecked(true);
    direction->addWidget(radioButtonClockWise);
    direction->addWidget(radioButtonCounterclockwise);
    gridLayout_2->addWidget(groupBox, 1, 0);

    verticalLayout_3->addWidget(groupBoxRotation);

    Ui::setTabChain({comboBoxRotation, radioButtonClockWise, radioButtonCounterclockwise,
                     doubleSpinBoxPivotLeft, doubleSpinBoxPivotfront, doubleSpinBoxPivotBottom,
                     doubleSpinBoxHandleLeft, doubleSpinBoxHandleFront, doubleSpinBoxHandleBottom});
}
