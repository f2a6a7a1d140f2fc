// The shape toolbar: tool buttons, grid controls and the property groups.
#include "renderwindow/shapegui/ShapeToolBar.h"

#include "codes/DimensionNames.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/shapegui/ContourEditor.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/widgets/FractionSpinBoxRW.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
const char* const NoTool = "No tool selected";

void setBox(Widgets::FractionSpinBoxRW* box, double value)
{
    const QSignalBlocker blocker(box);
    box->setExactValue(value);
}

Ogre::Vector2 pair(Widgets::FractionSpinBoxRW* x, Widgets::FractionSpinBoxRW* y)
{
    return Ogre::Vector2(float(x->value()), float(y->value()));
}
} // namespace

ShapeToolBar::ShapeToolBar(ContourEditor* editor) : QDockWidget(nullptr), m_editor(editor)
{
    setWindowTitle(tr("Shape toolbar"));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* scroll = new QScrollArea(this);
    auto* inner = new QWidget(scroll);
    m_ui.setupUi(inner);
    m_ui.mTextEditToolDescription->setPlainText(tr(NoTool));
    const int spacing = m_ui.layout->spacing();
    const int width = std::max({m_ui.mGroupBoxLineProperties->sizeHint().width(),
                                m_ui.mGroupBoxPointProperties->sizeHint().width(),
                                m_ui.mTextEditToolDescription->width()}) +
                      2 * spacing;
    setMinimumWidth(width);
    inner->resize(width, inner->sizeHint().height());
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(210);
    setWidget(scroll);
    m_ui.mGroupBoxLineProperties->hide();
    m_ui.mGroupBoxPointProperties->hide();
    // Angles are degrees, never inch fractions.
    m_ui.mSpinBoxAngle->lockFractionMode(false);
    m_ui.mSpinBoxAngle->setFractionMode(false);

    m_tools[0] = m_ui.mBtnInsertPoint;
    m_tools[1] = m_ui.mBtnDeletePoint;
    m_tools[2] = m_ui.mBtnSelect;
    m_tools[3] = m_ui.mBtnPointFillet;
    m_tools[4] = m_ui.mBtnConverToCurve;
    m_tools[5] = m_ui.mBtnConverToSegment;
    m_tools[6] = m_ui.mBtnConvertToSpline;

    using B = QPushButton;
    connect(m_ui.mBtnInsertPoint, &B::clicked, this, &ShapeToolBar::onInsertPointToggled);
    connect(m_ui.mBtnDeletePoint, &B::clicked, this, &ShapeToolBar::onDeletePointSelected);
    connect(m_ui.mBtnInCircle, &B::clicked, this, &ShapeToolBar::onConvertToInscribedCircle);
    connect(m_ui.mBtnInOval, &B::clicked, this, &ShapeToolBar::onConvertToInscribedOval);
    connect(m_ui.mBtnPointFillet, &B::clicked, this, &ShapeToolBar::onPointFilletToggled);
    connect(m_ui.mBtnConverToCurve, &B::clicked, this, &ShapeToolBar::onConvertToCurveToggled);
    connect(m_ui.mBtnConverToSegment, &B::clicked, this, &ShapeToolBar::onConvertToSegmentToggled);
    connect(m_ui.mBtnConvertToSpline, &B::clicked, this, &ShapeToolBar::onConvertToSplineToggled);
    connect(m_ui.mBtnSelect, &B::clicked, this, &ShapeToolBar::onSelectModeActivated);
    connect(m_ui.mBtnCancel, &B::clicked, this, &ShapeToolBar::onCancelClicked);
    connect(m_ui.mBtnShowHideGrid, &B::clicked, this, &ShapeToolBar::onShowHideBtnClicked);
    connect(m_ui.mCheckBoxSnapToGrid, &QCheckBox::toggled, this, &ShapeToolBar::onSnapToGridToggled);
    using S = Widgets::FractionSpinBoxRW;
    const auto changed = qOverload<double>(&S::valueChanged);
    connect(m_ui.mSpinBoxSpacing, changed, this, &ShapeToolBar::onGridSpacingChanged);
    connect(m_ui.mSpinBoxLength, changed, this, &ShapeToolBar::onLineLengthChanged);
    connect(m_ui.mSpinBoxAngle, changed, this, &ShapeToolBar::onLineAngleChanged);
    for (S* box : {m_ui.mSpinBoxFirstX, m_ui.mSpinBoxFirstY})
        connect(box, changed, this, &ShapeToolBar::onLineFirstChanged);
    for (S* box : {m_ui.mSpinBoxSecondX, m_ui.mSpinBoxSecondY})
        connect(box, changed, this, &ShapeToolBar::onLineSecondChanged);
    for (S* box : {m_ui.mSpinBoxDeltaX, m_ui.mSpinBoxDeltaY})
        connect(box, changed, this, &ShapeToolBar::onLineDeltaChanged);
    connect(m_ui.mBtnUpdateLine, &B::clicked, this, &ShapeToolBar::onLineUpdate);
    for (S* box : {m_ui.mSpinBoxPointX, m_ui.mSpinBoxPointY})
        connect(box, changed, this, &ShapeToolBar::onPointLocationChanged);
    for (S* box : {m_ui.mSpinBoxTangent1X, m_ui.mSpinBoxTangent1Y})
        connect(box, changed, this, &ShapeToolBar::onPointTangent1Changed);
    for (S* box : {m_ui.mSpinBoxTangent2X, m_ui.mSpinBoxTangent2Y})
        connect(box, changed, this, &ShapeToolBar::onPointTangent2Changed);
    connect(m_ui.mBtnUpdatePoint, &B::clicked, this, &ShapeToolBar::onPointUpdate);
}

void ShapeToolBar::axisNames(ThicknessAxis orientation, QString& first, QString& second)
{
    switch (orientation)
    {
    case ThicknessAxis::Horizontal:
        first = tr("Left");
        second = tr("Front");
        break;
    case ThicknessAxis::Vertical:
        first = tr("Front");
        second = tr("Bottom");
        break;
    case ThicknessAxis::Flat:
        first = tr("Left");
        second = tr("Bottom");
        break;
    default:
        first.clear();
        second.clear();
        break;
    }
}

bool ShapeToolBar::swapped() const
{
    return m_editor && m_editor->getBoard() &&
           m_editor->getBoard()->getOrientation() == ThicknessAxis::Vertical;
}

Ogre::Vector2 ShapeToolBar::shown(const Ogre::Vector2& v) const
{
    return swapped() ? Ogre::Vector2(v.y, v.x) : v;
}

void ShapeToolBar::setLabels()
{
    QString first, second;
    if (m_editor && m_editor->getBoard())
        axisNames(m_editor->getBoard()->getOrientation(), first, second);
    m_ui.mLabelPointX->setText(tr("Point ") + first);
    m_ui.mLabelPointY->setText(tr("Point ") + second);
    m_ui.mLabelTangent1X->setText(tr("Tangent1 ") + first);
    m_ui.mLabelTangent1Y->setText(tr("Tangent1 ") + second);
    m_ui.mLabelTangent2X->setText(tr("Tangent2 ") + first);
    m_ui.mLabelTangent2Y->setText(tr("Tangent2 ") + second);
    m_ui.mLabelFirstX->setText(tr("First ") + first);
    m_ui.mLabelFirstY->setText(tr("First ") + second);
    m_ui.mLabelSecondX->setText(tr("Second ") + first);
    m_ui.mLabelSecondY->setText(tr("Second ") + second);
    m_ui.mLabelDeltaX->setText(tr("Delta ") + first);
    m_ui.mLabelDeltaY->setText(tr("Delta ") + second);
}

void ShapeToolBar::setPointLabels()
{
    if (!m_editor || m_editor->getSelectedHandle() < 0)
        return;
    const ShapePoint* point = m_editor->getSelectedPoint();
    if (!point)
        return;
    hideProperties();
    m_selectionKind = ControlPoint;
    m_ui.mGroupBoxPointProperties->show();
    m_point.hasTangent1 = point->hasFlagBit0();
    m_point.hasTangent2 = point->hasFlagBit1();
    m_point.location = shown(point->point);
    m_point.tangent1 = shown(point->tangent1);
    m_point.tangent2 = shown(point->tangent2);
    setLabels();
    setBox(m_ui.mSpinBoxPointX, m_point.location.x);
    setBox(m_ui.mSpinBoxPointY, m_point.location.y);
    const struct
    {
        bool present;
        Ogre::Vector2 value;
        QLabel* labels[2];
        Widgets::FractionSpinBoxRW* boxes[2];
    } rows[2] = {{m_point.hasTangent1,
                  m_point.tangent1,
                  {m_ui.mLabelTangent1X, m_ui.mLabelTangent1Y},
                  {m_ui.mSpinBoxTangent1X, m_ui.mSpinBoxTangent1Y}},
                 {m_point.hasTangent2,
                  m_point.tangent2,
                  {m_ui.mLabelTangent2X, m_ui.mLabelTangent2Y},
                  {m_ui.mSpinBoxTangent2X, m_ui.mSpinBoxTangent2Y}}};
    for (const auto& row : rows)
        for (int i = 0; i < 2; ++i)
        {
            row.labels[i]->setVisible(row.present);
            row.boxes[i]->setVisible(row.present);
            if (row.present)
                setBox(row.boxes[i], i == 0 ? row.value.x : row.value.y);
        }
}

void ShapeToolBar::setLineLabels(int edge)
{
    if (!m_editor || m_editor->getSelectedEdge() < 0 || !m_editor->getBoard())
        return;
    OuterContour& outline = m_editor->getBoard()->getOuterContour();
    const ShapePoint* start = outline.getControlPoint(edge);
    const ShapePoint* end = outline.getControlPoint(outline.nextEdgeIndex(edge));
    if (!start || !end)
        return;
    hideProperties();
    m_selectedEdge = edge;
    m_selectionKind = StraightEdge;
    m_ui.mGroupBoxLineProperties->show();
    m_line.setEnds(shown(start->point), shown(end->point));
    setLabels();
    showLineValues();
}

void ShapeToolBar::showLineValues()
{
    if (m_selectedEdge < 0 || m_selectionKind != StraightEdge)
        return;
    m_ui.mGroupBoxLineProperties->show();
    setBox(m_ui.mSpinBoxLength, m_line.length);
    setBox(m_ui.mSpinBoxFirstX, m_line.first.x);
    setBox(m_ui.mSpinBoxFirstY, m_line.first.y);
    setBox(m_ui.mSpinBoxSecondX, m_line.second.x);
    setBox(m_ui.mSpinBoxSecondY, m_line.second.y);
    setBox(m_ui.mSpinBoxDeltaX, m_line.delta.x);
    setBox(m_ui.mSpinBoxDeltaY, m_line.delta.y);
    setBox(m_ui.mSpinBoxAngle, m_line.angle);
}

void ShapeToolBar::selectCurvedEdge(int edge)
{
    hideProperties();
    m_selectedEdge = edge;
    m_selectionKind = CurvedEdge;
}

void ShapeToolBar::hideProperties()
{
    m_ui.mGroupBoxLineProperties->hide();
    m_ui.mGroupBoxPointProperties->hide();
}

void ShapeToolBar::refreshLabels()
{
    if (m_selectionKind == ControlPoint)
        setPointLabels();
    else if (m_selectionKind == StraightEdge)
        setLineLabels(m_selectedEdge);
}

void ShapeToolBar::refreshGridControls()
{
    OgreView* view = m_editor ? m_editor->getView() : nullptr;
    if (view)
    {
        setBox(m_ui.mSpinBoxSpacing, view->getContourGridSpacing());
        const QSignalBlocker blocker(m_ui.mCheckBoxSnapToGrid);
        m_ui.mCheckBoxSnapToGrid->setChecked(view->isSnapToGrid());
    }
    updateGridButton();
}

void ShapeToolBar::updateGridButton()
{
    OgreView* view = m_editor ? m_editor->getView() : nullptr;
    const bool visible = view && view->isContourGridVisible();
    m_ui.mBtnShowHideGrid->setText(visible ? tr("Hide") : tr("Show"));
    m_ui.mCheckBoxSnapToGrid->setEnabled(visible);
    m_ui.mLabelGridSpacing->setEnabled(visible);
    m_ui.mSpinBoxSpacing->setEnabled(visible);
    if (view)
        view->setOutlineGridDirty(true);
}

void ShapeToolBar::applyFractionModes(bool lock, bool fraction)
{
    for (Widgets::FractionSpinBoxRW* box :
         {m_ui.mSpinBoxLength, m_ui.mSpinBoxFirstX, m_ui.mSpinBoxFirstY, m_ui.mSpinBoxSecondX,
          m_ui.mSpinBoxSecondY, m_ui.mSpinBoxDeltaX, m_ui.mSpinBoxDeltaY, m_ui.mSpinBoxPointX,
          m_ui.mSpinBoxPointY, m_ui.mSpinBoxTangent1X, m_ui.mSpinBoxTangent1Y, m_ui.mSpinBoxTangent2X,
          m_ui.mSpinBoxTangent2Y, m_ui.mSpinBoxSpacing})
    {
        box->lockFractionMode(lock);
        box->setFractionMode(fraction);
    }
}

void ShapeToolBar::switchToSelect()
{
    for (QPushButton* button : m_tools)
        button->setChecked(button == m_ui.mBtnSelect);
    m_ui.mTextEditToolDescription->setPlainText(m_ui.mBtnSelect->toolTip());
}

void ShapeToolBar::toolToggled(QPushButton* button, int tool)
{
    const bool on = button->isChecked();
    if (m_editor)
        m_editor->setToolMode(on ? tool : ContourEditor::ToolNone);
    hideProperties();
    for (QPushButton* other : m_tools)
        if (other != button)
            other->setChecked(false);
    m_ui.mTextEditToolDescription->setPlainText(on ? button->toolTip() : tr(NoTool));
}

void ShapeToolBar::onInsertPointToggled()
{
    toolToggled(m_ui.mBtnInsertPoint, ContourEditor::ToolInsertPoint);
}

void ShapeToolBar::onDeletePointSelected()
{
    toolToggled(m_ui.mBtnDeletePoint, ContourEditor::ToolDeletePoint);
}

void ShapeToolBar::onSelectModeActivated()
{
    toolToggled(m_ui.mBtnSelect, ContourEditor::ToolSelect);
}

void ShapeToolBar::onPointFilletToggled()
{
    toolToggled(m_ui.mBtnPointFillet, ContourEditor::ToolPointFillet);
}

void ShapeToolBar::onConvertToCurveToggled()
{
    toolToggled(m_ui.mBtnConverToCurve, ContourEditor::ToolEdgeToCurve);
}

void ShapeToolBar::onConvertToSegmentToggled()
{
    toolToggled(m_ui.mBtnConverToSegment, ContourEditor::ToolEdgeToSegment);
}

void ShapeToolBar::onConvertToSplineToggled()
{
    toolToggled(m_ui.mBtnConvertToSpline, ContourEditor::ToolSpline);
}

void ShapeToolBar::oneShot(void (ContourEditor::*operation)())
{
    if (m_editor)
        m_editor->setToolMode(ContourEditor::ToolNone);
    hideProperties();
    for (QPushButton* button : m_tools)
        button->setChecked(false);
    if (m_editor)
    {
        (m_editor->*operation)();
        if (OgreView* view = m_editor->getView())
            view->renderView();
    }
    m_ui.mTextEditToolDescription->setPlainText(tr(NoTool));
}

void ShapeToolBar::onConvertToInscribedCircle()
{
    oneShot(&ContourEditor::convertToInscribedCircle);
}

void ShapeToolBar::onConvertToInscribedOval()
{
    oneShot(&ContourEditor::convertToInscribedOval);
}

void ShapeToolBar::onCancelClicked()
{
    oneShot(&ContourEditor::cancelChanges);
}

void ShapeToolBar::onShowHideBtnClicked()
{
    if (OgreView* view = m_editor ? m_editor->getView() : nullptr)
        view->toggleShowOutlineGrid();
    updateGridButton();
}

void ShapeToolBar::onGridSpacingChanged()
{
    if (OgreView* view = m_editor ? m_editor->getView() : nullptr)
    {
        view->setContourGridSpacing(float(m_ui.mSpinBoxSpacing->value()));
        view->renderView();
    }
}

void ShapeToolBar::onSnapToGridToggled(bool checked)
{
    if (m_editor)
        m_editor->setSnapToGrid(checked);
}

void ShapeToolBar::onLineLengthChanged()
{
    m_line.setLength(m_ui.mSpinBoxLength->value());
    setBox(m_ui.mSpinBoxSecondX, m_line.second.x);
    setBox(m_ui.mSpinBoxSecondY, m_line.second.y);
    setBox(m_ui.mSpinBoxDeltaX, m_line.delta.x);
    setBox(m_ui.mSpinBoxDeltaY, m_line.delta.y);
}

void ShapeToolBar::onLineAngleChanged()
{
    m_line.setAngle(m_ui.mSpinBoxAngle->value());
    setBox(m_ui.mSpinBoxSecondX, m_line.second.x);
    setBox(m_ui.mSpinBoxSecondY, m_line.second.y);
    setBox(m_ui.mSpinBoxDeltaX, m_line.delta.x);
    setBox(m_ui.mSpinBoxDeltaY, m_line.delta.y);
}

void ShapeToolBar::onLineFirstChanged()
{
    m_line.setFirst(pair(m_ui.mSpinBoxFirstX, m_ui.mSpinBoxFirstY));
    setBox(m_ui.mSpinBoxLength, m_line.length);
    setBox(m_ui.mSpinBoxDeltaX, m_line.delta.x);
    setBox(m_ui.mSpinBoxDeltaY, m_line.delta.y);
    setBox(m_ui.mSpinBoxAngle, m_line.angle);
}

void ShapeToolBar::onLineSecondChanged()
{
    m_line.setSecond(pair(m_ui.mSpinBoxSecondX, m_ui.mSpinBoxSecondY));
    setBox(m_ui.mSpinBoxLength, m_line.length);
    setBox(m_ui.mSpinBoxDeltaX, m_line.delta.x);
    setBox(m_ui.mSpinBoxDeltaY, m_line.delta.y);
    setBox(m_ui.mSpinBoxAngle, m_line.angle);
}

void ShapeToolBar::onLineDeltaChanged()
{
    m_line.setDelta(pair(m_ui.mSpinBoxDeltaX, m_ui.mSpinBoxDeltaY));
    setBox(m_ui.mSpinBoxLength, m_line.length);
    setBox(m_ui.mSpinBoxSecondX, m_line.second.x);
    setBox(m_ui.mSpinBoxSecondY, m_line.second.y);
    setBox(m_ui.mSpinBoxAngle, m_line.angle);
}

void ShapeToolBar::onLineUpdate()
{
    if (!m_editor)
        return;
    m_editor->setLineProperties(m_selectedEdge, shown(m_line.first), shown(m_line.second));
    if (OgreView* view = m_editor->getView())
        view->renderView();
}

void ShapeToolBar::onPointLocationChanged()
{
    m_point.moveTo(pair(m_ui.mSpinBoxPointX, m_ui.mSpinBoxPointY));
    if (m_point.hasTangent1)
    {
        setBox(m_ui.mSpinBoxTangent1X, m_point.tangent1.x);
        setBox(m_ui.mSpinBoxTangent1Y, m_point.tangent1.y);
    }
    if (m_point.hasTangent2)
    {
        setBox(m_ui.mSpinBoxTangent2X, m_point.tangent2.x);
        setBox(m_ui.mSpinBoxTangent2Y, m_point.tangent2.y);
    }
}

void ShapeToolBar::onPointTangent1Changed()
{
    m_point.tangent1 = pair(m_ui.mSpinBoxTangent1X, m_ui.mSpinBoxTangent1Y);
}

void ShapeToolBar::onPointTangent2Changed()
{
    m_point.tangent2 = pair(m_ui.mSpinBoxTangent2X, m_ui.mSpinBoxTangent2Y);
}

void ShapeToolBar::onPointUpdate()
{
    if (!m_editor)
        return;
    ShapePoint* point = m_editor->getSelectedPoint();
    if (!point)
        return;
    point->point = shown(m_point.location);
    point->tangent1 = shown(m_point.tangent1);
    point->tangent2 = shown(m_point.tangent2);
    m_editor->setPointProperties();
}
