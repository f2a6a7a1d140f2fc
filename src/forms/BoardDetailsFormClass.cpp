// Layout of the board details panel.
#include "forms/BoardDetailsFormClass.h"

#include "formwidgets/FormLayout.h"
#include "formwidgets/GeneralDimLocWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ui
{
void BoardDetailsFormClass::setupUi(QWidget* panel)
{
    panel->setObjectName(QStringLiteral("BoardDetailsFormClass"));
    panel->setWindowTitle(QStringLiteral("Form"));
    panel->resize(375, 750);
    panel->setEnabled(false);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 6);

    addMaterialGroup(panel, layout, groupBoxMaterial, labelMaterial);

    DimLocWidget = named(new GeneralDimLocWidget(panel), "DimLocWidget");
    setLayoutMinimumSize(DimLocWidget, 363, 303);
    DimLocWidget->setMaximumHeight(303);
    layout->addWidget(DimLocWidget);

    addErrorGroup(panel, layout, groupBoxErrors, listErrors);

    groupBoxEdge = named(new QGroupBox(QStringLiteral("Board Attributes on Edge"), panel), "groupBoxEdge");
    groupBoxEdge->setEnabled(false);
    edgeLayout = new QGridLayout(groupBoxEdge);
    btnJoinery = named(new QPushButton(QStringLiteral("Joinery"), groupBoxEdge), "btnJoinery");
    labelJoinery = named(new QLabel(QStringLiteral("None"), groupBoxEdge), "labelJoinery");
    btnEdging = named(new QPushButton(QStringLiteral("Edging"), groupBoxEdge), "btnEdging");
    labelEdging = named(new QLabel(QStringLiteral("None"), groupBoxEdge), "labelEdging");
    btnContourEdge = named(new QPushButton(QStringLiteral("Contour edge"), groupBoxEdge), "btnContourEdge");
    checkFlipX = named(new QCheckBox(QStringLiteral("Flip Contour"), groupBoxEdge), "checkFlipX");
    labelContouring = named(new QLabel(QStringLiteral("None"), groupBoxEdge), "labelContouring");
    checkFlipY = named(new QCheckBox(QStringLiteral("Flip_Y"), groupBoxEdge), "checkFlipY");
    btnRail = named(new QPushButton(QStringLiteral("Rail"), groupBoxEdge), "btnRail");
    btnStile = named(new QPushButton(QStringLiteral("Stile"), groupBoxEdge), "btnStile");
    edgeLayout->addWidget(btnJoinery, 0, 0);
    edgeLayout->addWidget(labelJoinery, 0, 1, 1, 3);
    edgeLayout->addWidget(btnEdging, 1, 0);
    edgeLayout->addWidget(labelEdging, 1, 1, 1, 3);
    edgeLayout->addWidget(btnContourEdge, 2, 0);
    edgeLayout->addWidget(checkFlipX, 2, 1);
    edgeLayout->addWidget(labelContouring, 2, 2);
    edgeLayout->addWidget(checkFlipY, 2, 3);
    labelJoinery->setWordWrap(true);
    labelContouring->setWordWrap(true);
    edgeLayout->setColumnStretch(2, 1);
    edgeLayout->addWidget(btnRail, 3, 0);
    edgeLayout->addWidget(btnStile, 3, 1);
    layout->addWidget(groupBoxEdge);

    groupBoxSurface =
        named(new QGroupBox(QStringLiteral("Board Attributes on Surface"), panel), "groupBoxSurface");
    auto* surfaceLayout = new QGridLayout(groupBoxSurface);
    btnSurfacing = named(new QPushButton(QStringLiteral("Surfacing"), groupBoxSurface), "btnSurfacing");
    labelSurfacing = named(new QLabel(QStringLiteral("None"), groupBoxSurface), "labelSurfacing");
    pushButtonRemove = named(new QPushButton(QStringLiteral("Remove"), groupBoxSurface), "pushButtonRemove");
    btnShape = named(new QPushButton(QStringLiteral("Shape"), groupBoxSurface), "btnShape");
    btnShapeSpreadsheet =
        named(new QPushButton(QStringLiteral("Shape Spreadsheet"), groupBoxSurface), "btnShapeSpreadsheet");
    surfaceLayout->addWidget(btnSurfacing, 0, 0);
    surfaceLayout->addWidget(labelSurfacing, 0, 1);
    surfaceLayout->addWidget(pushButtonRemove, 0, 2);
    surfaceLayout->addWidget(btnShape, 1, 0);
    surfaceLayout->addWidget(btnShapeSpreadsheet, 1, 1);
    layout->addWidget(groupBoxSurface);

    groupBoxHoles = named(new QGroupBox(QStringLiteral("Board Attributes on both Edges and Surfaces"), panel),
                          "groupBoxHoles");
    auto* holeLayout = new QHBoxLayout(groupBoxHoles);
    btnNonRound = named(new QPushButton(QStringLiteral("Non-rounded holes"), groupBoxHoles), "btnNonRound");
    btnHoles = named(new QPushButton(QStringLiteral("Holes"), groupBoxHoles), "btnHoles");
    btnHolesSpreadsheet =
        named(new QPushButton(QStringLiteral("Edit / Clone Holes"), groupBoxHoles), "btnHolesSpreadsheet");
    holeLayout->addWidget(btnNonRound);
    holeLayout->addWidget(btnHoles);
    holeLayout->addWidget(btnHolesSpreadsheet);
    layout->addWidget(groupBoxHoles);

    auto* bottom = new QHBoxLayout;
    btnSlanting = named(new QPushButton(QStringLiteral("Slant"), panel), "btnSlanting");
    btnShowAttrOnImg = named(new QPushButton(QStringLiteral("Show All Board Attributes on Image"), panel),
                             "btnShowAttrOnImg");
    bottom->addWidget(btnSlanting);
    bottom->addWidget(btnShowAttrOnImg);
    bottom->addStretch();
    layout->addLayout(bottom);
    layout->addStretch();
    setLayoutMinimumSize(panel, 375, 704);
}
} // namespace Ui
