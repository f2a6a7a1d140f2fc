// Layout of the board panel.
#include "forms/BoardFormClass.h"

#include "formwidgets/FormLayout.h"
#include "formwidgets/GeneralDimLocWidget.h"
#include "formwidgets/GeneralRotationWidget.h"
#include "lengthinputs/TWDoubleSpinBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ui
{
void BoardFormClass::setupUi(QWidget* panel)
{
    panel->setObjectName(QStringLiteral("BoardFormClass"));
    panel->setWindowTitle(QStringLiteral("Board Form"));
    panel->resize(375, 731);
    panel->setEnabled(false);
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(6);
    layout->setContentsMargins(6, 6, 6, 6);

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    labelOrientation = named(new QLabel(panel), "labelOrientation");
    labelOrientation->setFixedSize(105, 100);
    labelOrientation->setFrameShape(QFrame::StyledPanel);
    top->addWidget(labelOrientation);
    auto* topButtons = new QVBoxLayout;
    checkBoxHide = named(new QCheckBox(QStringLiteral("Hidden"), panel), "checkBoxHide");
    checkBoxHide->setEnabled(false);
    pushButtonOrientationMaterial =
        named(new QPushButton(QStringLiteral("Choose Orientation and Material"), panel),
              "pushButtonOrientationMaterial");
    pushButtonSlanting = named(new QPushButton(QStringLiteral("Slant"), panel), "pushButtonSlanting");
    labelSlantedSizeInfo = named(new QLabel(panel), "labelSlantedSizeInfo");
    topButtons->addWidget(checkBoxHide);
    topButtons->addWidget(pushButtonOrientationMaterial);
    topButtons->addWidget(pushButtonSlanting);
    topButtons->addWidget(labelSlantedSizeInfo);
    topButtons->addStretch();
    top->addLayout(topButtons);
    layout->addLayout(top);

    addMaterialGroup(panel, layout, groupBoxMaterial, labelMaterial);

    DimLocWidget = named(new GeneralDimLocWidget(panel), "DimLocWidget");
    DimLocWidget->setWhatsThis(QStringLiteral("Board"));
    setLayoutMinimumSize(DimLocWidget, 363, 303);
    DimLocWidget->setFixedHeight(303);
    layout->addWidget(DimLocWidget);

    RotationWidget = named(new GeneralRotationWidget(panel), "RotationWidget");
    setLayoutMinimumSize(RotationWidget, 363, 147);
    layout->addWidget(RotationWidget);

    addErrorGroup(panel, layout, groupBoxErrors, listErrors);

    auto* row1 = new QHBoxLayout;
    row1->setSpacing(3);
    btnGoBoardDetails = named(new QPushButton(QStringLiteral("Board Details"), panel), "btnGoBoardDetails");
    checkBoxDisplay = named(new QCheckBox(QStringLiteral("Display"), panel), "checkBoxDisplay");
    checkBoxDisplay->setChecked(true);
    checkBoxCost = named(new QCheckBox(QStringLiteral("Cost"), panel), "checkBoxCost");
    checkBoxCost->setChecked(true);
    label_2 = named(new QLabel(QStringLiteral("Milled Thickness:"), panel), "label_2");
    doubleSpinBox_2 = named(new TWDoubleSpinBox(panel), "doubleSpinBox_2");
    doubleSpinBox_2->setButtonSymbols(QAbstractSpinBox::NoButtons);
    pushButtonCost =
        named(new QPushButton(QStringLiteral("Calculate Milling Process Cost"), panel), "pushButtonCost");
    row1->addWidget(btnGoBoardDetails);
    row1->addWidget(checkBoxDisplay);
    row1->addWidget(checkBoxCost);
    row1->addWidget(label_2);
    row1->addWidget(doubleSpinBox_2);
    row1->addWidget(pushButtonCost);
    row1->addStretch();
    layout->addLayout(row1);

    auto* row2 = new QHBoxLayout;
    row2->setSpacing(6);
    pushButtonStandard = named(new QPushButton(QStringLiteral("Make Standard"), panel), "pushButtonStandard");
    pushButtonStandard->setMinimumWidth(80);
    pushButtonSave = named(new QPushButton(QStringLiteral("Save"), panel), "pushButtonSave");
    pushButtonSave->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    btnDelete = named(new QPushButton(QStringLiteral("Delete"), panel), "btnDelete");
    btnCloneAndSpace = named(new QPushButton(QStringLiteral("Clone&&Space"), panel), "btnCloneAndSpace");
    btnClone = named(new QPushButton(QStringLiteral("Clone"), panel), "btnClone");
    row2->addWidget(pushButtonStandard);
    row2->addWidget(pushButtonSave);
    row2->addStretch();
    row2->addWidget(btnDelete);
    row2->addWidget(btnCloneAndSpace);
    row2->addWidget(btnClone);
    layout->addLayout(row2);

    auto* row3 = new QHBoxLayout;
    row3->addStretch();
    btnConvertUnits = named(new QPushButton(QStringLiteral("Switch Units"), panel), "btnConvertUnits");
    row3->addWidget(btnConvertUnits);
    layout->addLayout(row3);
    layout->addStretch();
    setLayoutMinimumSize(panel, 375, 685);

    setTabChain({pushButtonOrientationMaterial, btnGoBoardDetails, checkBoxDisplay, checkBoxCost,
                 pushButtonStandard, pushButtonSave, btnCloneAndSpace, btnClone, btnConvertUnits});
}
} // namespace Ui
