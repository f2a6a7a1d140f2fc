// The shape toolbar's controls, laid out top to bottom.
#include "renderwindow/shapegui/ShapeToolBarUI.h"

#include "renderwindow/widgets/FractionSpinBoxRW.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{
QPushButton* toolButton(QWidget* parent, const QString& text, const QString& tip, bool checkable,
                        const char* name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setCheckable(checkable);
    return button;
}

Widgets::FractionSpinBoxRW* valueBox(QWidget* parent, double minimum, double maximum, const char* name)
{
    auto* box = new Widgets::FractionSpinBoxRW(parent);
    box->setObjectName(name);
    box->setDecimals(3);
    box->setRange(minimum, maximum);
    return box;
}

QLabel* makeLabel(QWidget* parent, const QString& text, const char* name)
{
    auto* made = new QLabel(text, parent);
    made->setObjectName(name);
    return made;
}
} // namespace

void ShapeToolBarUI::setupUi(QWidget* widget)
{
    layout = new QVBoxLayout(widget);
    mBtnInsertPoint = toolButton(widget, tr("Insert Point"),
                                 tr("Click on a line or curved edge to place a new control point."), true,
                                 "mBtnInsertPoint");
    mBtnDeletePoint =
        toolButton(widget, tr("Delete"), tr("Click on a point to delete it."), true, "mBtnDeletePoint");
    mBtnInCircle = toolButton(widget, tr("In-circle"), tr("Convertes the board to its inscribed circle."),
                              false, "mBtnInCircle");
    mBtnInOval = toolButton(widget, tr("In-oval"), tr("Convertes the board to its inscribed oval."), false,
                            "mBtnInOval");
    mBtnPointFillet =
        toolButton(widget, tr("Point Fillet"),
                   tr("Click on a point to round it based on the connected edges."), true, "mBtnPointFillet");
    mBtnConverToCurve =
        toolButton(widget, tr("Convert to Curve"),
                   tr("Click on a line edge to convert it to a curved edge. Drag red handlers which "
                      "were displayed, in order to define curve."),
                   true, "mBtnConverToCurve");
    mBtnConverToSegment =
        toolButton(widget, tr("Convert to Line"),
                   tr("Click on a curved edge to convert it to line edge. Extremities of curve "
                      "will be connected by a straight line."),
                   true, "mBtnConverToSegment");
    mBtnConvertToSpline =
        toolButton(widget, tr("Convert to Spline"),
                   tr("To convert edge to spline, click on a edge, hold mouse button and drag."), true,
                   "mBtnConvertToSpline");
    mBtnSelect =
        toolButton(widget, tr("Select"),
                   tr("Click on a point or edge to view and edit its properties. You may drag the points "
                      "and the tangents."),
                   true, "mBtnSelect");
    mBtnCancel = toolButton(widget, tr("Cancel"), tr("Undo all changes."), false, "mBtnCancel");
    for (QPushButton* button :
         {mBtnInsertPoint, mBtnDeletePoint, mBtnInCircle, mBtnInOval, mBtnPointFillet, mBtnConverToCurve,
          mBtnConverToSegment, mBtnConvertToSpline, mBtnSelect, mBtnCancel})
        layout->addWidget(button);

    mLabelToolDescription = makeLabel(widget, tr("Tool description"), "mLabelToolDescription");
    layout->addWidget(mLabelToolDescription);
    mTextEditToolDescription = new QTextEdit(widget);
    mTextEditToolDescription->setObjectName("mTextEditToolDescription");
    mTextEditToolDescription->setReadOnly(true);
    mTextEditToolDescription->setTextInteractionFlags(Qt::NoTextInteraction);
    mTextEditToolDescription->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTextEditToolDescription->setFixedSize(180, 70);
    layout->addWidget(mTextEditToolDescription);

    mGroupBoxGrid = new QGroupBox(tr("Grid"), widget);
    mGroupBoxGrid->setObjectName("mGroupBoxGrid");
    auto* grid = new QGridLayout(mGroupBoxGrid);
    mBtnShowHideGrid = toolButton(mGroupBoxGrid, tr("Hide"), QString(), false, "mBtnShowHideGrid");
    mCheckBoxSnapToGrid = new QCheckBox(tr("Snap to grid"), mGroupBoxGrid);
    mCheckBoxSnapToGrid->setObjectName("mCheckBoxSnapToGrid");
    mLabelGridSpacing = makeLabel(mGroupBoxGrid, tr("Spacing"), "mLabelGridSpacing");
    mSpinBoxSpacing = valueBox(mGroupBoxGrid, 0.25, 99.99, "mSpinBoxSpacing");
    mSpinBoxSpacing->setSingleStep(1.0);
    mSpinBoxSpacing->setValue(1.0);
    grid->addWidget(mBtnShowHideGrid, 0, 0, 1, 2);
    grid->addWidget(mCheckBoxSnapToGrid, 1, 0, 1, 2);
    grid->addWidget(mLabelGridSpacing, 2, 0);
    grid->addWidget(mSpinBoxSpacing, 2, 1);
    layout->addWidget(mGroupBoxGrid);

    mGroupBoxLineProperties = new QGroupBox(tr("Line Properties"), widget);
    mGroupBoxLineProperties->setObjectName("mGroupBoxLineProperties");
    auto* lines = new QGridLayout(mGroupBoxLineProperties);
    QWidget* g = mGroupBoxLineProperties;
    label = makeLabel(g, tr("Length"), "label");
    mSpinBoxLength = valueBox(g, 0, 9999, "mSpinBoxLength");
    label_2 = makeLabel(g, tr("Angle"), "label_2");
    mSpinBoxAngle = valueBox(g, -180, 180, "mSpinBoxAngle");
    mLabelFirstX = makeLabel(g, tr("First Left"), "mLabelFirstX");
    mSpinBoxFirstX = valueBox(g, -9999, 9999, "mSpinBoxFirstX");
    mLabelFirstY = makeLabel(g, tr("First Back"), "mLabelFirstY");
    mSpinBoxFirstY = valueBox(g, -9999, 9999, "mSpinBoxFirstY");
    mLabelSecondX = makeLabel(g, tr("Second Left"), "mLabelSecondX");
    mSpinBoxSecondX = valueBox(g, -9999, 9999, "mSpinBoxSecondX");
    mLabelSecondY = makeLabel(g, tr("Second Back"), "mLabelSecondY");
    mSpinBoxSecondY = valueBox(g, -9999, 9999, "mSpinBoxSecondY");
    mLabelDeltaX = makeLabel(g, tr("Delta Left"), "mLabelDeltaX");
    mSpinBoxDeltaX = valueBox(g, -9999, 9999, "mSpinBoxDeltaX");
    mLabelDeltaY = makeLabel(g, tr("Delta Back"), "mLabelDeltaY");
    mSpinBoxDeltaY = valueBox(g, -9999, 9999, "mSpinBoxDeltaY");
    mBtnUpdateLine = toolButton(g, tr("Update"), QString(), false, "mBtnUpdateLine");
    const std::pair<QLabel*, QWidget*> lineRows[] = {
        {label, mSpinBoxLength},        {label_2, mSpinBoxAngle},         {mLabelFirstX, mSpinBoxFirstX},
        {mLabelFirstY, mSpinBoxFirstY}, {mLabelSecondX, mSpinBoxSecondX}, {mLabelSecondY, mSpinBoxSecondY},
        {mLabelDeltaX, mSpinBoxDeltaX}, {mLabelDeltaY, mSpinBoxDeltaY}};
    int row = 0;
    for (const auto& [caption, box] : lineRows)
    {
        lines->addWidget(caption, row, 0);
        lines->addWidget(box, row++, 1);
    }
    lines->addWidget(mBtnUpdateLine, row, 0, 1, 2);
    layout->addWidget(mGroupBoxLineProperties);

    mGroupBoxPointProperties = new QGroupBox(tr("Point Properties"), widget);
    mGroupBoxPointProperties->setObjectName("mGroupBoxPointProperties");
    auto* points = new QGridLayout(mGroupBoxPointProperties);
    g = mGroupBoxPointProperties;
    mLabelPointX = makeLabel(g, tr("Point Left"), "mLabelPointX");
    mSpinBoxPointX = valueBox(g, -9999, 9999, "mSpinBoxPointX");
    mLabelPointY = makeLabel(g, tr("Point Back"), "mLabelPointY");
    mSpinBoxPointY = valueBox(g, -9999, 9999, "mSpinBoxPointY");
    mLabelTangent1X = makeLabel(g, tr("Tangent1 Left"), "mLabelTangent1X");
    mSpinBoxTangent1X = valueBox(g, -9999, 9999, "mSpinBoxTangent1X");
    mLabelTangent1Y = makeLabel(g, tr("Tangent1 Back"), "mLabelTangent1Y");
    mSpinBoxTangent1Y = valueBox(g, -9999, 9999, "mSpinBoxTangent1Y");
    mLabelTangent2X = makeLabel(g, tr("Tangent2 Left"), "mLabelTangent2X");
    mSpinBoxTangent2X = valueBox(g, -9999, 9999, "mSpinBoxTangent2X");
    mLabelTangent2Y = makeLabel(g, tr("Tangent2 Back"), "mLabelTangent2Y");
    mSpinBoxTangent2Y = valueBox(g, -9999, 9999, "mSpinBoxTangent2Y");
    mBtnUpdatePoint = toolButton(g, tr("Update"), QString(), false, "mBtnUpdatePoint");
    const std::pair<QLabel*, QWidget*> pointRows[] = {
        {mLabelPointX, mSpinBoxPointX},       {mLabelPointY, mSpinBoxPointY},
        {mLabelTangent1X, mSpinBoxTangent1X}, {mLabelTangent1Y, mSpinBoxTangent1Y},
        {mLabelTangent2X, mSpinBoxTangent2X}, {mLabelTangent2Y, mSpinBoxTangent2Y}};
    row = 0;
    for (const auto& [caption, box] : pointRows)
    {
        points->addWidget(caption, row, 0);
        points->addWidget(box, row++, 1);
    }
    points->addWidget(mBtnUpdatePoint, row, 0, 1, 2);
    layout->addWidget(mGroupBoxPointProperties);
    layout->addStretch();
}
