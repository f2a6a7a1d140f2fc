// Layout of the assembly, door, drawer and hardware panels.
#include "forms/ContainerFormClass.h"

#include "formwidgets/FormLayout.h"
#include "formwidgets/GeneralDimLocWidget.h"
#include "formwidgets/GeneralRotationWidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Ui
{
namespace
{
QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    return named(new QPushButton(text, parent), name);
}
} // namespace

void ContainerFormClass::setupUi(QWidget* panel, const QString& formClassName, const QString& dimLocName,
                                 const QString& rotationName, bool withAssemblyTools)
{
    panel->setObjectName(formClassName);
    panel->resize(375, withAssemblyTools ? 910 : 576);
    panel->setEnabled(false);

    auto* verticalLayout = new QVBoxLayout(panel);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(6, 6, 6, 6);

    dimLocWidget = new GeneralDimLocWidget(panel);
    dimLocWidget->setObjectName(dimLocName);
    setLayoutMinimumSize(dimLocWidget, 363, 303);
    dimLocWidget->setMaximumHeight(303);
    verticalLayout->addWidget(dimLocWidget);

    rotationWidget = new GeneralRotationWidget(panel);
    rotationWidget->setObjectName(rotationName);
    setLayoutMinimumSize(rotationWidget, 363, 147);
    verticalLayout->addWidget(rotationWidget);

    QGridLayout* gridLayout = addErrorGroup(panel, verticalLayout, groupBoxErrors, listErrors);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 6, 11, 6);

    auto* row1 = new QHBoxLayout;
    row1->setObjectName(QStringLiteral("horizontalLayout_3"));
    row1->setSpacing(6);
    btnMakeStandard = button(panel, "btnMakeStandard", QStringLiteral("Make Standard"));
    btnDelete = button(panel, "btnDelete", QStringLiteral("Delete"));
    btnClone = button(panel, "btnClone", QStringLiteral("Clone"));
    btnCloneAndSpace = button(panel, "btnCloneAndSpace", QStringLiteral("Clone and Space"));
    row1->addWidget(btnMakeStandard);
    row1->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row1->addWidget(btnDelete);
    row1->addWidget(btnClone);
    row1->addWidget(btnCloneAndSpace);
    verticalLayout->addLayout(row1);

    auto* row2 = new QHBoxLayout;
    row2->setObjectName(QStringLiteral("horizontalLayout_5"));
    row2->setSpacing(6);
    if (withAssemblyTools)
    {
        shrinkStretchButton = button(panel, "shrinkStretchButton", QStringLiteral("Shrink/Stretch"));
        batchMoveButton = button(panel, "batchMoveButton", QStringLiteral("Batch Move"));
        btnCloneAndMirror = button(panel, "btnCloneAndMirror", QStringLiteral("Clone and Mirror"));
        row2->addWidget(shrinkStretchButton);
        row2->addWidget(batchMoveButton);
        row2->addWidget(btnCloneAndMirror);
    }
    row2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnConvertUnits = button(panel, "btnConvertUnits", QStringLiteral("Switch Units"));
    row2->addWidget(btnConvertUnits);
    verticalLayout->addLayout(row2);
    verticalLayout->addStretch();
    setLayoutMinimumSize(panel, 375, 530);

    if (withAssemblyTools)
        setTabChain({btnMakeStandard, btnDelete, btnClone, btnCloneAndSpace, shrinkStretchButton,
                     batchMoveButton, btnConvertUnits});
    else
        setTabChain({btnMakeStandard, btnDelete, btnClone, btnCloneAndSpace, btnConvertUnits});
}
} // namespace Ui
