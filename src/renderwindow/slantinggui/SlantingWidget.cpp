// The slanting panel: angles from and to the editor's corners, preview, Apply, Reset and Exit.
#include "renderwindow/slantinggui/SlantingWidget.h"

#include "codes/DimensionNames.h"
#include "platform/UserMessages.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/slantinggui/SlantingEditor.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/widgets/FractionSpinBoxRW.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>

#include <cmath>

namespace
{
// The limit serves two units: degrees in loadFromEditor and lengths in onApplyClicked.
constexpr float Tiny = 0.0001f;

// Keeps rounding noise from counting as a slant: -0.00005 becomes 0, while 0.0001 itself passes
// unchanged because the test is strict.
float zeroIfTiny(float v)
{
    return std::fabs(v) < Tiny ? 0.0f : v;
}

double degrees(double radians)
{
    return radians * 180.0 / M_PI;
}

// Model-axis indices (x 0, y 1, z 2) of the axis across the selected edge (R), along it (E) and of the
// thickness (T).
void edgeAxes(ThicknessAxis orientation, int edge, int& r, int& e, int& t)
{
    // Opposite edges share their axes, and going from an even to an odd edge exchanges r and e.
    // The thickness axis depends on the orientation alone. The differing signs of opposite edges
    // are left to the caller, see loadFromEditor.
    const bool even = edge % 2 == 0;
    switch (orientation)
    {
    case ThicknessAxis::Vertical:
        r = even ? 1 : 2, e = even ? 2 : 1, t = 0;
        break;
    case ThicknessAxis::Flat:
        r = even ? 2 : 0, e = even ? 0 : 2, t = 1;
        break;
    default:
        r = even ? 1 : 0, e = even ? 0 : 1, t = 2;
        break;
    }
}

// The picture resource, or a small drawing of the cut where it is missing: a board cut as a
// parallelogram (trim edges) or as a trapezoid (trim the selected edge the other way).
QPixmap trimPicture(const char* resource, bool trapezoid)
{
    // A pixmap that could not be loaded is null, which selects the drawing below.
    QPixmap picture(resource);
    if (!picture.isNull())
        return picture;
    picture = QPixmap(40, 24);
    // A new pixmap has undefined contents, so it must be filled before anything is painted on it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1.5));
    painter.setBrush(QColor(222, 190, 140));
    const QPolygonF shape =
        trapezoid ? QPolygonF({QPointF(2, 21), QPointF(38, 21), QPointF(30, 3), QPointF(10, 3)})
                  : QPolygonF({QPointF(2, 21), QPointF(30, 21), QPointF(38, 3), QPointF(10, 3)});
    painter.drawPolygon(shape);
    return picture;
}

// The model axis a slant runs along: an index into the board's size and offsets.
constexpr int AxisX = 0;
// The third axis, index 2, has no constant and is the default case of axisSlant.
constexpr int AxisY = 1;

QString axisSlant(int axis)
{
    switch (axis)
    {
    case AxisX:
        return QObject::tr("Left-Right Slant");
    case AxisY:
        return QObject::tr("Front-Back Slant");
    default:
        return QObject::tr("Bottom-Top Slant");
    }
}
} // namespace

// The order matters: setupUi creates the controls that the connections need, and since it runs
// before them, setting ranges and filling the step list calls none of the slots.
SlantingWidget::SlantingWidget(SlantingEditor* editor) : QWidget(nullptr), m_editor(editor)
{
    buildReferenceCorners();
    setupUi();
    connect(mBtnReset, &QPushButton::clicked, this, &SlantingWidget::onResetClicked);
    connect(mBtnApply, &QPushButton::clicked, this, &SlantingWidget::onApplyClicked);
    connect(mBtnExit, &QPushButton::clicked, this, &SlantingWidget::onExitSlantingMode);
    const auto changed = qOverload<double>(&Widgets::FractionSpinBoxRW::valueChanged);
    for (Widgets::FractionSpinBoxRW* box : {mSpinBoxHorAngle, mSpinBoxVerAngle})
    {
        connect(box, changed, this, &SlantingWidget::updateAnglesValues);
        connect(box, changed, this, &SlantingWidget::updateApplyEnableState);
    }
    // Slots run in the order of connection. The option's own slot comes first because it may
    // change other controls with their signals blocked; updateApplyEnableState then compares the
    // final state. With arc slanting, for example, the horizontal angle has already been set to 0
    // when the comparison is made.
    connect(mCheckBoxTrimEdges, &QCheckBox::stateChanged, this, &SlantingWidget::onTrimEdgesStateChanged);
    connect(mCheckBoxTrimEdges, &QCheckBox::stateChanged, this, &SlantingWidget::updateApplyEnableState);
    connect(mCheckBoxTrimSelEdgeOpDir, &QCheckBox::stateChanged, this,
            &SlantingWidget::onTrimSelEdgeInOpDirStateChanged);
    connect(mCheckBoxTrimSelEdgeOpDir, &QCheckBox::stateChanged, this,
            &SlantingWidget::updateApplyEnableState);
    connect(mCheckBoxArcSlanting, &QCheckBox::stateChanged, this, &SlantingWidget::onArcSlantingStateChanged);
    connect(mCheckBoxArcSlanting, &QCheckBox::stateChanged, this, &SlantingWidget::updateApplyEnableState);
    connect(mSingleStepAmountComboBox, &QComboBox::currentTextChanged, this,
            &SlantingWidget::updateSingleStepAmount);
}

void SlantingWidget::setupUi()
{
    setObjectName("SlantingWidgetUI");
    setWindowTitle(tr("Slant"));
    setWindowModality(Qt::WindowModal);
    resize(344, 271);
    auto* outer = new QGridLayout(this);
    auto* group = new QGroupBox(tr("Slanting"), this);
    outer->addWidget(group, 0, 0);
    auto* grid = new QGridLayout(group);
    mCheckBoxArcSlanting = new QCheckBox(tr("Arc Slanting (vertical angles only)"), group);
    mCheckBoxArcSlanting->setObjectName("mCheckBoxArcSlanting");
    grid->addWidget(mCheckBoxArcSlanting, 0, 0, 1, 3);
    mCheckBoxTrimEdges = new QCheckBox(tr("Trim Edges"), group);
    mCheckBoxTrimEdges->setObjectName("mCheckBoxTrimEdges");
    mCheckBoxTrimSelEdgeOpDir = new QCheckBox(tr("Trim Selected Edge in Opposite Direction"), group);
    mCheckBoxTrimSelEdgeOpDir->setObjectName("mCheckBoxTrimSelEdgeOpDir");
    const char* pictures[2] = {":/TW_V21/Resources/trim1.png", ":/TW_V21/Resources/trim2.png"};
    QCheckBox* trims[2] = {mCheckBoxTrimEdges, mCheckBoxTrimSelEdgeOpDir};
    // The index ties each option to its picture, and i == 1 asks for the trapezoid as the fallback
    // drawing.
    for (int i = 0; i < 2; ++i)
    {
        grid->addWidget(trims[i], i + 1, 0);
        auto* picture = new QLabel(group);
        picture->setPixmap(trimPicture(pictures[i], i == 1));
        grid->addWidget(picture, i + 1, 1);
        grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), i + 1, 2);
    }
    auto* angles = new QGroupBox(tr("Slanting Angles"), group);
    angles->setObjectName("groupBoxLocation");
    grid->addWidget(angles, 5, 0, 1, 3);
    auto* angleGrid = new QGridLayout(angles);
    mLabelHorAngle = new QLabel(tr("Horizontal Angle"), angles);
    mLabelVerAngle = new QLabel(tr("Vertical Angle"), angles);
    mSpinBoxHorAngle = new Widgets::FractionSpinBoxRW(angles);
    mSpinBoxVerAngle = new Widgets::FractionSpinBoxRW(angles);
    mSpinBoxHorAngle->setObjectName("mSpinBoxHorAngle");
    mSpinBoxVerAngle->setObjectName("mSpinBoxVerAngle");
    for (Widgets::FractionSpinBoxRW* box : {mSpinBoxHorAngle, mSpinBoxVerAngle})
    {
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        // The offsets grow with the tangent of the angle, which has no limit towards 90 degrees.
        // At 89 degrees the offset is already about 57 times the extent across the edge.
        box->setRange(-89.0, 89.0);
        // Degrees are never inch fractions.
        box->lockFractionMode(false);
        box->setFractionMode(false);
    }
    mSingleStepAmountComboBox = new QComboBox(angles);
    mSingleStepAmountComboBox->setObjectName("mSingleStepAmountComboBox");
    // Each entry is a tenth of the one before, starting at 10. The text is what
    // updateSingleStepAmount later parses back into a number.
    for (double step = 10.0; step > 0.001; step /= 10.0)
        mSingleStepAmountComboBox->addItem(QString::number(step));
    // Index 1 is the step of 1 degree.
    mSingleStepAmountComboBox->setCurrentIndex(1);
    const std::pair<QLabel*, QWidget*> rows[3] = {
        {mLabelHorAngle, mSpinBoxHorAngle},
        {mLabelVerAngle, mSpinBoxVerAngle},
        {new QLabel(tr("Single Step Amount"), angles), mSingleStepAmountComboBox}};
    for (int row = 0; row < 3; ++row)
    {
        angleGrid->addWidget(rows[row].first, row, 0);
        angleGrid->addWidget(rows[row].second, row, 1);
        angleGrid->addWidget(new QLabel(tr("degrees"), angles), row, 2);
    }
    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mBtnReset = new QPushButton(tr("Reset"), group);
    mBtnApply = new QPushButton(tr("Apply"), group);
    mBtnExit = new QPushButton(tr("Exit"), group);
    mBtnReset->setObjectName("mBtnReset");
    mBtnApply->setObjectName("mBtnApply");
    mBtnExit->setObjectName("mBtnExit");
    mBtnApply->setEnabled(false);
    for (QPushButton* button : {mBtnReset, mBtnApply, mBtnExit})
        buttons->addWidget(button);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(buttons, 6, 0, 1, 3);
    setTabOrder(mCheckBoxArcSlanting, mCheckBoxTrimEdges);
    setTabOrder(mCheckBoxTrimEdges, mCheckBoxTrimSelEdgeOpDir);
    setTabOrder(mCheckBoxTrimSelEdgeOpDir, mSpinBoxHorAngle);
    setTabOrder(mSpinBoxHorAngle, mSpinBoxVerAngle);
    setTabOrder(mSpinBoxVerAngle, mSingleStepAmountComboBox);
    setTabOrder(mSingleStepAmountComboBox, mBtnReset);
    setTabOrder(mBtnReset, mBtnApply);
    setTabOrder(mBtnApply, mBtnExit);
}

// The argument is ignored: both boxes hold degrees and stay decimal whatever the caller asks for.
void SlantingWidget::setFractionMode(bool)
{
    for (Widgets::FractionSpinBoxRW* box : {mSpinBoxHorAngle, mSpinBoxVerAngle})
        box->setFractionMode(false);
}

// Ignores its argument too, so a caller that locks fractions does not affect the angles.
void SlantingWidget::lockFractionMode(bool)
{
    for (Widgets::FractionSpinBoxRW* box : {mSpinBoxHorAngle, mSpinBoxVerAngle})
        box->lockFractionMode(false);
}

void SlantingWidget::setResetEnabled(bool on)
{
    mBtnReset->setEnabled(on);
}

// Apply has to be disabled explicitly, because loadFromEditor blocks the signals that would
// otherwise lead to updateApplyEnableState.
void SlantingWidget::refresh()
{
    loadFromEditor();
    updateLabels();
    mBtnApply->setEnabled(false);
}

// Returns the vector from the corner before the selected edge's index to the corner at that index,
// which runs across the edge. Each face gives one such vector and the longer is used, face 0 on a
// tie. The result is zero when neither ring has four corners. The edge must not be negative, since
// -1 % 4 is still -1 and would index outside the ring.
Ogre::Vector3 SlantingWidget::edgeDirection(const std::vector<Ogre::Vector3>* rings) const
{
    const int e = m_editor ? m_editor->getEdge() : 0;
    Ogre::Vector3 best = Ogre::Vector3::ZERO;
    for (int face = 0; face < 2; ++face)
    {
        const std::vector<Ogre::Vector3>& ring = rings[face];
        if (ring.size() < 4)
            continue;
        // Adding 3 steps back by one corner without going below zero: edge 0 takes corner 0 minus
        // corner 3, edge 2 takes corner 2 minus corner 1.
        const Ogre::Vector3 d = ring[size_t(e % 4)] - ring[size_t((e + 3) % 4)];
        if (face == 0 || d.length() > best.length())
            best = d;
    }
    // Scene axes keep y up; the model's z is up.
    return Ogre::Vector3(best.x, best.z, best.y);
}

// Both sides of the comparison with m_applied are made here from the same controls, which is why
// the exact float comparison of the state works.
SlantingPanelState SlantingWidget::currentState() const
{
    return {mCheckBoxArcSlanting->isChecked(), mCheckBoxTrimEdges->isChecked(),
            mCheckBoxTrimSelEdgeOpDir->isChecked(), float(mSpinBoxHorAngle->value()),
            float(mSpinBoxVerAngle->value())};
}

// Recovers the angles from the editor's current corners, so the editor must have rebuilt its
// geometry first. This is the inverse of anglesToOffsets.
void SlantingWidget::loadFromEditor()
{
    if (!m_editor || !m_editor->getBoard())
        return;
    std::vector<Ogre::Vector3> rings[2] = {m_editor->getRing(0), m_editor->getRing(1)};
    const Ogre::Vector3 d = edgeDirection(rings);
    const int edge = m_editor->getEdge() % 4;
    int r, e, t;
    edgeAxes(m_editor->getBoard()->getOrientation(), edge, r, e, t);
    // Without a slant atan2 gives -90 where d points down axis r and 90 where it points up, and k
    // cancels that. For edge 0 of a horizontal board, d = (0, -20, 0) gives -90 + 90 = 0, and d =
    // (5, -20, 0) gives about -75.96 + 90 = 14.04 degrees.
    const double k = (edge == 0 || edge == 3) ? 90.0 : -90.0;
    double horizontal = degrees(std::atan2(double(d[size_t(r)]), double(d[size_t(e)]))) + k;
    double vertical = degrees(std::atan2(double(d[size_t(r)]), double(d[size_t(t)]))) + k;
    // Together with the branches below, edges 1 and 2 have both angles negated and edges 0 and 3
    // neither, as edge 3 negates the horizontal angle twice. A lean of d towards positive e or t
    // thus reads as a positive angle on every edge.
    if (edge % 2 == 1)
        horizontal = -horizontal;
    if (edge == 1)
        vertical = -vertical;
    else if (edge == 2)
        horizontal = -horizontal, vertical = -vertical;
    else if (edge == 3)
        horizontal = -horizontal;
    // The angles wrap into (-180, 180].
    auto wrap = [](double a)
    {
        // atan2 reaches 180 either way and k adds up to 90 more, so a sum of 194 degrees, for
        // example, becomes -166.
        while (a > 180.0)
            a -= 360.0;
        while (a <= -180.0)
            a += 360.0;
        return float(a);
    };
    const float h = zeroIfTiny(wrap(horizontal)), v = zeroIfTiny(wrap(vertical));
    const bool arc = m_editor->isArc();
    {
        // Without the blockers each setter would run its slot, which would rebuild the preview
        // from half-loaded boxes and write options back into the editor that is being read.
        const QSignalBlocker b1(mCheckBoxArcSlanting), b2(mSpinBoxHorAngle), b3(mSpinBoxVerAngle),
            b4(mCheckBoxTrimEdges), b5(mCheckBoxTrimSelEdgeOpDir);
        mCheckBoxArcSlanting->setChecked(arc);
        // An arc slant has a vertical angle only, so any horizontal angle found in the corners is
        // dropped.
        mSpinBoxHorAngle->setExactValue(arc ? 0.0 : h);
        mSpinBoxHorAngle->setEnabled(!arc);
        mSpinBoxVerAngle->setExactValue(v);
        mCheckBoxTrimEdges->setChecked(m_editor->isTrimEdges());
        mCheckBoxTrimEdges->setEnabled(!arc);
        mCheckBoxTrimSelEdgeOpDir->setChecked(m_editor->isTrimSelected());
        // Reads the box set just above, so it must come after it. The opposite-direction option is
        // available only with trimming on and arc slanting off.
        mCheckBoxTrimSelEdgeOpDir->setEnabled(mCheckBoxTrimEdges->isChecked() &&
                                              mCheckBoxTrimEdges->isEnabled());
    }
    // Taken from the controls, not from h and v, so that whatever the boxes made of the values
    // does not count as a change by the user.
    m_applied = currentState();
}

// An offset is the board's extent across the selected edge times the tangent of the angle: with an
// extent of 20, 45 degrees gives 20 and about 14.04 degrees gives 5. The extent comes from the
// unslanted reference corners, so the slant being previewed does not feed back into it. Empty
// reference corners give zero offsets.
void SlantingWidget::anglesToOffsets(float& horizontal, float& vertical) const
{
    const Ogre::Vector3 d = edgeDirection(m_reference);
    int r, e, t;
    edgeAxes(m_editor && m_editor->getBoard() ? m_editor->getBoard()->getOrientation()
                                              : ThicknessAxis::Horizontal,
             m_editor ? m_editor->getEdge() % 4 : 0, r, e, t);
    // The sign of this component depends on the edge; dropping it leaves the sign of the offset to
    // the angle alone.
    const double length = std::fabs(double(d[size_t(r)]));
    horizontal = float(length * std::tan(mSpinBoxHorAngle->value() * M_PI / 180.0));
    vertical = float(length * std::tan(mSpinBoxVerAngle->value() * M_PI / 180.0));
}

// The rings are cleared first, so without a board they stay empty and edgeDirection returns zero.
void SlantingWidget::buildReferenceCorners()
{
    m_reference[0].clear();
    m_reference[1].clear();
    if (!m_editor || !m_editor->getBoard())
        return;
    const BoardShape& shape = m_editor->getBoard()->getShape();
    // The board's unslanted box: the size recorded at its last slant, when it is slanted.
    const Ogre::Vector3 size =
        shape.isSlanted(true) ? shape.getSlantRecord().sizeAtSlant : shape.getLocalSize();
    // Zero offsets and no options give the corners of the plain box. The position has no effect on
    // the angles, since edgeDirection uses only differences of corners.
    BoardShape::computeSlantedBoxCorners(m_editor->getEdge() % 4, false, false, false, 0.0f, 0.0f, size.x,
                                         size.y, size.z, shape.getOrientation(), shape.getPosition(),
                                         m_reference[0], m_reference[1]);
}

// The horizontal angle is named after the axis along the edge, the vertical one after the
// thickness axis. Edge 0 of a vertical board therefore shows "Bottom-Top Slant" and "Left-Right
// Slant".
void SlantingWidget::angleLabels(ThicknessAxis orientation, int edge, QString& horizontal, QString& vertical)
{
    int r, e, t;
    edgeAxes(orientation, edge % 4, r, e, t);
    horizontal = axisSlant(e);
    vertical = axisSlant(t);
}

void SlantingWidget::updateLabels()
{
    if (!m_editor || !m_editor->getBoard())
        return;
    QString horizontal, vertical;
    angleLabels(m_editor->getBoard()->getOrientation(), m_editor->getEdge(), horizontal, vertical);
    mLabelHorAngle->setText(horizontal);
    mLabelVerAngle->setText(vertical);
}

// Typing an angle and then restoring the applied one disables Apply again.
void SlantingWidget::updateApplyEnableState()
{
    mBtnApply->setEnabled(currentState() != m_applied);
}

void SlantingWidget::renderView()
{
    if (m_editor && m_editor->getView())
        m_editor->getView()->renderView();
}

// Shows the typed angles as a preview. This class slants the board itself only through
// applyAndVerify, from Apply and Reset.
void SlantingWidget::updateAnglesValues()
{
    if (!m_editor)
        return;
    float horizontal = 0.0f, vertical = 0.0f;
    anglesToOffsets(horizontal, vertical);
    // The order here is horizontal, vertical, third, whereas needsResetWarning and applyAndVerify
    // take the vertical offset first. The panel has no control for the third offset and passes 0.
    const Ogre::Vector3 offsets(horizontal, vertical, 0.0f);
    m_editor->rebuildGeometry(true, &offsets);
    renderView();
}

void SlantingWidget::updateSingleStepAmount(const QString& text)
{
    bool ok = false;
    const double step = text.toDouble(&ok);
    // Text that is not a number leaves the previous step in place.
    if (!ok)
        return;
    mSpinBoxHorAngle->setSingleStep(step);
    mSpinBoxVerAngle->setSingleStep(step);
}

void SlantingWidget::onArcSlantingStateChanged(int)
{
    const bool arc = mCheckBoxArcSlanting->isChecked();
    // The preview call passes only offsets, so the editor must hold the new option before
    // updateAnglesValues runs.
    if (m_editor)
        m_editor->setArc(arc);
    mCheckBoxTrimEdges->setEnabled(!arc);
    mCheckBoxTrimSelEdgeOpDir->setEnabled(mCheckBoxTrimEdges->isChecked() && mCheckBoxTrimEdges->isEnabled());
    mSpinBoxHorAngle->setEnabled(!arc);
    if (arc)
    {
        // Blocked so that the preview is rebuilt once, at the end. The old horizontal angle is not
        // kept: switching arc slanting off again leaves it at 0.
        const QSignalBlocker blocker(mSpinBoxHorAngle);
        mSpinBoxHorAngle->setExactValue(0.0);
    }
    updateAnglesValues();
}

void SlantingWidget::onTrimEdgesStateChanged(int)
{
    if (m_editor)
        m_editor->setTrimEdges(mCheckBoxTrimEdges->isChecked());
    // Only the availability changes. The dependent box keeps its tick while disabled, and that
    // tick is still part of currentState.
    mCheckBoxTrimSelEdgeOpDir->setEnabled(mCheckBoxTrimEdges->isChecked() && mCheckBoxTrimEdges->isEnabled());
    updateAnglesValues();
}

void SlantingWidget::onTrimSelEdgeInOpDirStateChanged(int)
{
    if (m_editor)
        m_editor->setTrimSelected(mCheckBoxTrimSelEdgeOpDir->isChecked());
    updateAnglesValues();
}

// Converts the angles to offsets, asks before replacing a slant on another edge, applies the slant
// and reloads the panel from the resulting corners. Cancelling the question skips the board but
// still redraws and reloads, which replaces the typed angles with those of the board's own slant.
void SlantingWidget::onApplyClicked()
{
    if (!m_editor || !m_editor->getBoard())
        return;
    const SlantingPanelState state = currentState();
    if (state == m_applied)
        return;
    float horizontal = 0.0f, vertical = 0.0f;
    anglesToOffsets(horizontal, vertical);
    horizontal = zeroIfTiny(horizontal);
    vertical = zeroIfTiny(vertical);
    const int edge = m_editor->getEdge();
    bool goOn = true;
    if (m_editor->needsResetWarning(edge, vertical, horizontal, 0.0f))
        goOn = platform::warning(
                   this, tr("Warning"),
                   tr("Board was already slanted.\nSlanting other edge will reset the board and will "
                      "apply slanting on the selected edge"),
                   platform::Ok | platform::Cancel) == platform::Ok;
    if (goOn)
    {
        // On a refusal this method leaves the typed angles, m_applied and the Apply button as they
        // are, so the user can correct the angles and try again.
        if (!m_editor->applyAndVerify(edge, state.arc, state.trimEdges, state.trimSelected, vertical,
                                      horizontal, 0.0f))
            return;
        m_editor->getBoard()->rebuild(Object::Pending);
    }
    // Null offsets select the board's own slant. This has to precede loadFromEditor, which would
    // otherwise read the angles from the corners of the preview.
    m_editor->rebuildGeometry(true, nullptr);
    renderView();
    mBtnApply->setEnabled(!goOn);
    loadFromEditor();
}

// Removes a slant the board has, or merely clears the typed angles when it has none.
void SlantingWidget::onResetClicked()
{
    if (!m_editor || !m_editor->getBoard())
        return;
    const BoardShape& shape = m_editor->getBoard()->getShape();
    // The third offset is tested as well because the panel cannot show it, yet Reset has to clear
    // it.
    if (shape.isSlanted(true) || shape.getSlantThird() != 0.0f)
    {
        // Zero offsets go to the edge that carries the slant, which need not be the one selected
        // now.
        m_editor->applyAndVerify(shape.getSlantEdge(), m_editor->isArc(), m_editor->isTrimEdges(),
                                 m_editor->isTrimSelected(), 0.0f, 0.0f, 0.0f);
        m_editor->getBoard()->rebuild(Object::Pending);
        m_editor->rebuildGeometry(true, nullptr);
        renderView();
        mBtnApply->setEnabled(false);
        // Edge -1 stays -1 under % 4 and cannot index a ring, so edge 0 is selected before the
        // angles are loaded.
        if (m_editor->getEdge() == -1)
            m_editor->setEdge(0);
        loadFromEditor();
    }
    else
    {
        // With the signals blocked, the two assignments do not each trigger a preview; the
        // geometry is rebuilt once below from the board itself.
        const QSignalBlocker b1(mSpinBoxHorAngle), b2(mSpinBoxVerAngle);
        mSpinBoxHorAngle->setExactValue(0.0);
        mSpinBoxVerAngle->setExactValue(0.0);
        m_editor->rebuildGeometry(true, nullptr);
        renderView();
    }
}
