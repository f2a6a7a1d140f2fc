// The hole set-up form: construction, units, live checks, clones, commit and rollback.
#include "dialogs/boarddetails/HoleSetupForm.h"

#include "codes/KindValue.h"
#include "commands/CCloneHole.h"
#include "commands/CInsertHole.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateHole.h"
#include "commands/HoleCommands.h"
#include "commands/IController.h"
#include "commands/SaveHold.h"
#include "commands/UniqueHoleName.h"
#include "dialogs/boarddetails/ContourEdgingDialog.h"
#include "dialogs/boarddetails/HoleFormAdaptor.h"
#include "dialogs/boarddetails/HolePreview.h"
#include "dialogs/boarddetails/HoleRules.h"
#include "geometryrules/ContourParameters.h"
#include "geometryrules/HoleContours.h"
#include "helpers/HolePositions.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/BoardHoleFaceView.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CSurface.h"
#include "model/IModel.h"
#include "model/SceneBoardLookup.h"
#include "platform/UserMessages.h"
#include "renderwindow/boardshape/BoardShape.h"
#include "renderwindow/views/ViewTypeInfo.h"

#include "Hole.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

using holerules::FacePoint;

namespace
{

IModel* currentModel()
{
    return getController()->getModel();
}

} // namespace

void ParentAdaptor<HoleSetupForm>::applyParent()
{
    m_form->VerifyAndApply();
}

void ParentAdaptor<HoleSetupForm>::notifyParentVerified()
{
    m_form->NotifyVerified();
}

// For a new hole. init() must come first because it creates the widgets and finds m_faceIndex, and
// setupPreview() last because it runs the first full check, which may switch OK on again.
HoleSetupForm::HoleSetupForm(const FaceIdentifier& face, bool onEdge, bool round, QWidget* parent,
                             int undoOnCancel)
    : CAbstractForm(parent), m_faceId(face), m_onEdge(onEdge), m_round(round), m_undoOnCancel(undoOnCancel)
{
    init();
    ui.lableMessage->hide();
    ui.btnContouring->setEnabled(false);
    ui.btnOk->setEnabled(false);
    setupPreview();
}

// For a hole that exists, to edit it or, with cloneMode, to copy it. The face is cut out of the
// hole's identifier, and the hole's values are loaded before setupPreview() so that the first full
// check sees them.
HoleSetupForm::HoleSetupForm(const AttributeIdentifier& holeId, bool onEdge, CHole* hole, bool round,
                             QWidget* parent, bool cloneMode, int undoOnCancel)
    : CAbstractForm(parent), m_faceId(FaceIdentifier::fromFacePart(holeId)), m_holeId(holeId),
      m_onEdge(onEdge), m_existing(true), m_round(round), m_cloneMode(cloneMode), m_hole(hole),
      m_undoOnCancel(undoOnCancel)
{
    init();
    ui.btnContouring->setEnabled(false);
    loadFromHole();
    setupPreview();
}

HoleSetupForm::~HoleSetupForm()
{
    // A form torn down without Cancel or OK still leaves no provisional hole behind.
    if (!m_provisionalCommands.empty())
        on_btnCancel();
}

// Looks the board up by the item part of the face identifier on each call instead of keeping a
// pointer. The result is null when the entity found is no CBoard, so callers have to test it.
CBoard* HoleSetupForm::board() const
{
    const ItemIdentifier item = ItemIdentifier::fromItemPart(m_faceId);
    return dynamic_cast<CBoard*>(currentModel()->getEntityFromId(&item));
}

// The path element right behind the item levels names the face: with itemLevelCount 2 it is
// path[2]. A path that ends before that gives -1.
int HoleSetupForm::faceKey() const
{
    const std::size_t at = std::size_t(m_faceId.itemLevelCount);
    return at < m_faceId.path.size() ? m_faceId.path[at] : -1;
}

// Shared by both constructors. The value inputs are connected only near the end, so the defaults
// written before that start no checks on a half-built form.
void HoleSetupForm::init()
{
    m_saveHold = std::make_unique<SaveHold>();
    ui.setupUi(this);
    CBoard* theBoard = board();

    // A hole is placed and sized in its board's lengths, which are in the project's units whatever the
    // board's material is measured in: the form opens in them and stores in them.
    IModel* model = currentModel();
    const Units units = ::units::isImperial(model->getUnits()) ? Units::Imperial : Units::Metric;
    m_modelUnits = m_displayUnits = units;
    (m_modelUnits == Units::Metric ? ui.radioMetric : ui.radioImperial)->setChecked(true);

    ui.editHoleName->setText(tr("Hole 1"));
    checkUniqueName(false);

    m_contourDialog = new ContourEdgingDialog(this, this, Qt::Dialog);
    m_contourDialog->createParentAdaptor(this);
    m_contourDialog->setModal(true);
    m_contourDialog->hide();

    ui.spinDepth->setEnabled(true);
    if (m_existing && m_hole)
    {
        const CContouring* contouring = m_hole->getContouring();
        // The form holds a copy, so edits made in the contour dialog leave the hole's own
        // contouring as it is.
        setOwnedObject(contouring ? new CContouring(*contouring) : nullptr);
        ui.spinDepth->setEnabled(!contouring || contouring->contouringType() == eContouringType::None);
        m_contourHeight = ui.spinDepth->value();
        m_contourDialog->setEdgeHeight(m_contourHeight);
    }

    connect(ui.btnContouring, &QPushButton::clicked, this, &HoleSetupForm::on_btnContouring);
    // Qt runs slots in the order they were connected, so cancel() goes out before on_btnCancel
    // runs. Inside HoleSetupDialog cancel() already reaches on_btnCancel through reject(), so one
    // click calls it twice and the second call must do no harm.
    connect(ui.btnCancel, &QPushButton::clicked, this, &HoleSetupForm::cancel);
    connect(ui.btnCancel, &QPushButton::clicked, this, &HoleSetupForm::on_btnCancel);
    connect(ui.btnOk, &QPushButton::clicked, this, &HoleSetupForm::on_btnOk);

    // A round hole keeps its diameter in the width box. The hidden height box still has a value
    // and is still read by readHoleGeometry(), but isComplete() ignores it for round holes.
    if (m_round)
    {
        ui.labelWidth->setText(tr("Diameter"));
        ui.labelHeight->hide();
        ui.spinHeight->hide();
    }

    for (QWidget* widget :
         std::initializer_list<QWidget*>{ui.btnContouring, ui.checkBoxFlipX, ui.checkBoxFlipY})
        widget->setEnabled(!m_onEdge);
    ui.checkBoxFlipX->hide();
    ui.checkBoxFlipY->hide();
    ui.checkBoxFlipX->setCheckable(true);
    ui.checkBoxFlipY->setCheckable(true);
    ui.editContouring->setEnabled(false);

    if (theBoard)
    {
        // m_faceIndex has two meanings: the surface key 0 or 1 here, the edge's position in the
        // outline in the other branch. Only surface holes get a depth limit from the board.
        if (!m_onEdge)
        {
            m_faceIndex = faceKey();
            const int axis = theBoard->getThicknessDirection();
            // A thickness direction outside 0 to 2 gives a thickness of 0; the depth of a new hole
            // is then 0 as well and its inputs count as incomplete.
            const double t = axis >= 0 && axis < 3 ? theBoard->getDimensions()[axis] : 0.0;
            // A new surface hole starts through the board and never goes deeper.
            m_depthLimit = t;
            // The maximum goes first, since a spin box clamps a value to the range it has at that
            // moment.
            ui.spinDepth->setMaximum(t);
            ui.spinDepth->setExactValue(t);
            if (m_existing && m_hole)
            {
                const CContouring* contouring = m_hole->getContouring();
                setOwnedObject(contouring ? new CContouring(*contouring) : nullptr);
                m_contourHeight = t;
                m_contourDialog->setEdgeHeight(t);
            }
        }
        else
            m_faceIndex = theBoard->getEdgeIndex(dynamic_cast<CEdge*>(model->getEntityFromId(&m_faceId)));
        // Both calls read m_faceIndex and so have to follow the branches above.
        addOtherHoles(*theBoard);
        setViewHints(*theBoard);
    }

    // The original is shown but locked, leaving the clone group as the part to edit. The name box
    // is disabled yet still read, because its text is passed to the clone commands.
    if (m_cloneMode)
    {
        ui.groupBoxLocation->setTitle(tr("Location of original"));
        ui.groupBoxLocation->setEnabled(false);
        ui.groupBoxDimensions->setEnabled(false);
        ui.editHoleName->setEnabled(false);
        for (QWidget* widget :
             std::initializer_list<QWidget*>{ui.labelNotes, ui.notesLineEdit, ui.btnContouring,
                                             ui.editContouring, ui.checkBoxFlipX, ui.checkBoxFlipY})
            widget->hide();
        ui.groupBoxCloneAndSpace->show();
    }
    else
        ui.groupBoxCloneAndSpace->hide();

    connect(ui.spinDetermineSpaceA, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &HoleSetupForm::onCloneAndSpaceSettingsChanged);
    connect(ui.spinDetermineSpaceB, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &HoleSetupForm::onCloneAndSpaceSettingsChanged);
    connect(ui.spinFixedSpace, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &HoleSetupForm::onCloneAndSpaceSettingsChanged);
    connect(ui.spinClonesCount, qOverload<int>(&QSpinBox::valueChanged), this,
            &HoleSetupForm::onCloneAndSpaceSettingsChanged);
    connect(ui.determineSpacingRadioBtn, &QRadioButton::toggled, this,
            &HoleSetupForm::onCloneAndSpaceSettingsChanged);
    connect(ui.radioBtnFixedFromLeft, &QRadioButton::toggled, this,
            &HoleSetupForm::onCloneAndSpaceSettingsChanged);
    connect(m_contourDialog, &QDialog::accepted, this, &HoleSetupForm::onContourAccepted);
    // All five boxes share one slot that reads every value afresh, so it does not matter which of
    // them changed.
    for (FractionSpinBox* box : {ui.spinBottom, ui.spinLeft, ui.spinWidth, ui.spinHeight, ui.spinDepth})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &HoleSetupForm::onHole2DPositionDimensionsChanged);
    connect(ui.radioImperial, &QRadioButton::toggled, this, &HoleSetupForm::onMetricsChanged);
    // Called by hand because the radio button was set before it was connected. Both unit systems
    // are still equal here, so no length changes and no check runs; the call sets the fraction
    // mode and the depth maximum.
    onMetricsChanged(ui.radioImperial->isChecked());
}

// Hands the preview the holes already on the face, in stored units, so a switch of the shown units
// does not touch them. Runs once, from init().
void HoleSetupForm::addOtherHoles(CBoard& theBoard)
{
    IModel* model = currentModel();
    Widgets::HolePreview* preview = ui.m_holePreviewWidget;
    auto* face = dynamic_cast<CHoleMixinCollection*>(model->getEntityFromId(&m_faceId));
    if (!face)
        return;
    for (int i = 0; i < face->getCount(); ++i)
    {
        CHole* hole = face->getAt(i, nullptr);
        if (!hole)
            continue;
        AttributeIdentifier identifier;
        hole->makeIdentifier(&identifier);
        // The hole being set up is drawn from the live inputs, so adding it here would show it
        // twice, once at its old place.
        if (m_existing && identifier == m_holeId)
            continue;
        double bottom = 0, left = 0, width = 0, height = 0, depth = 0;
        helpers::computeHolePosition(m_faceId, *hole, bottom, left, width, height, depth, model);
        // For a round hole the diameter takes the place of the width.
        preview->addOtherHole(hole->isRound(), bottom, left, hole->isRound() ? hole->getDiameter() : width,
                              height);
    }
    if (m_onEdge)
        return;
    // Through holes of the opposite surface show on this one too.
    FaceIdentifier opposite = m_faceId;
    const std::size_t at = std::size_t(opposite.itemLevelCount);
    if (at >= opposite.path.size())
        return;
    // The surfaces have the keys 0 and 1, so the opposite one is found by swapping them.
    opposite.path[at] = opposite.path[at] == 0 ? 1 : 0;
    auto* other = dynamic_cast<CHoleMixinCollection*>(model->getEntityFromId(&opposite));
    const int axis = theBoard.getThicknessDirection();
    const double t = axis >= 0 && axis < 3 ? theBoard.getDimensions()[axis] : 0.0;
    // When the opposite surface is not found, other is null and the loop does not run.
    for (int i = 0; other && i < other->getCount(); ++i)
    {
        CHole* hole = other->getAt(i, nullptr);
        if (!hole)
            continue;
        // Asked for with this face's index, not the opposite one's, so the position comes out as
        // seen from the face in the preview.
        const holefaceview::FaceView view = holefaceview::toFaceView(theBoard, *hole, false, m_faceIndex);
        // The face view: x from the bottom, y from the left, w the height, h the width.
        if (std::fabs(view.depth - t) < 0.001)
            preview->addOtherHole(hole->isRound(), view.x, view.y,
                                  hole->isRound() ? hole->getDiameter() : view.h, view.w);
    }
}

// Names the view and its four sides beside the preview, so that bottom and left can be matched to
// the board in the room. An edge is looked up by its direction, a surface by its key.
void HoleSetupForm::setViewHints(CBoard& theBoard)
{
    const ThicknessAxis axis = theBoard.thicknessAxis();
    std::pair<std::string, const ViewTypeInfo*> view;
    QString suffix;
    if (m_onEdge)
    {
        const int n = int(theBoard.getControlPoints().size());
        const CControlPoint* a = theBoard.getEdgeStartPoint(m_faceIndex);
        // The modulo closes the outline: with 4 points, edge 3 runs from point 3 back to point 0.
        // If a point is missing, the direction stays (0, 0).
        const CControlPoint* b = n > 0 ? theBoard.getEdgeStartPoint((m_faceIndex + 1) % n) : nullptr;
        Ogre::Vector2 v(0.0f, 0.0f);
        if (a && b)
            v = Ogre::Vector2(float(b->getX() - a->getX()), float(b->getY() - a->getY()));
        view = viewTypeForDirection(axis, v);
        suffix = QStringLiteral(" Edge");
    }
    else
    {
        view = viewTypeForOrientation(axis, m_faceIndex);
        suffix = QStringLiteral(" Surface");
    }
    ui.labelViewNameHint->setText(QString::fromStdString(view.first) + suffix);
    // Without view information the four side labels keep the text they have.
    if (const ViewTypeInfo* info = view.second)
    {
        ui.labelTopHint->setText(QString::fromStdString(info->top));
        ui.labelRightHint->setText(QString::fromStdString(info->right));
        ui.labelBottomHint->setText(QString::fromStdString(info->bottom));
        ui.labelLeftHint->setText(QString::fromStdString(info->left));
    }
}

// Fills the inputs from the hole. The order matters, because switching the unit radio button
// converts whatever the boxes hold at that moment.
void HoleSetupForm::loadFromHole()
{
    if (!m_hole)
        return;
    ui.spinDepth->setExactValue(m_hole->getDepth());
    ui.editHoleName->setText(QString::fromStdString(m_hole->getName()));
    ui.notesLineEdit->setText(QString::fromStdString(m_hole->getNotes()));
    double bottom = 0, left = 0, width = 0, height = 0, depth = 0;
    helpers::computeHolePosition(m_faceId, *m_hole, bottom, left, width, height, depth, currentModel());
    // Written in stored units while the form still shows those. If the hole is kept in the other
    // system, the radio button set below converts the boxes: 254 mm then reads 10 inches.
    ui.spinBottom->setExactValue(bottom);
    ui.spinLeft->setExactValue(left);
    ui.spinHeight->setExactValue(height);
    ui.spinWidth->setExactValue(m_round ? m_hole->getDiameter() : width);
    ui.spinDepth->setExactValue(depth);
    (::units::isImperial(m_hole->unitSystem()) ? ui.radioImperial : ui.radioMetric)->setChecked(true);

    // The clone defaults in the units now shown.
    ui.spinDetermineSpaceA->setExactValue(holerules::convertLength(bottom, m_modelUnits, m_displayUnits));
    ui.spinDetermineSpaceB->setExactValue(holerules::convertLength(left, m_modelUnits, m_displayUnits));
    // Not converted: the default gap is 1 of whatever unit is shown, a millimetre or an inch.
    ui.spinFixedSpace->setExactValue(1.0);
    ui.fixedSpaceRadioBtn->setChecked(true);
    ui.radioBtnFixedFromLeft->setChecked(true);
    if (m_cloneMode)
    {
        ui.btnOk->setText(tr("Clone"));
        // Checks and previews the default clones without storing anything, so that OK starts in
        // the right state.
        validateAndSaveClonedHoles(false);
    }
}

// Last step of both constructors: gives the preview its board, face and size, then runs the first
// check on the complete inputs.
void HoleSetupForm::setupPreview()
{
    Widgets::HolePreview* preview = ui.m_holePreviewWidget;
    CBoard* theBoard = board();
    preview->setBoard(theBoard);
    preview->setHoleKind(m_round, m_onEdge);
    preview->setFaceIndex(m_faceIndex);
    // Without a board there are no proportions to work out, and the check below is not run, so OK
    // stays as the constructor left it.
    if (!theBoard)
        return;
    const double* c = theBoard->getDimensions();
    const int d = theBoard->getThicknessDirection();
    double faceWidth = 0.0, faceHeight = 0.0;
    if (!m_onEdge)
        holerules::surfaceExtents(c, theBoard->thicknessAxis(), faceWidth, faceHeight);
    else
    {
        // An edge face spans the board's thickness one way and the edge's length the other. The
        // length is the distance between two neighbouring outline points: steps of 300 and 400
        // give 500.
        faceHeight = d >= 0 && d < 3 ? c[d] : 0.0;
        const int n = int(theBoard->getControlPoints().size());
        const CControlPoint* a = theBoard->getEdgeStartPoint(m_faceIndex);
        const CControlPoint* b = n > 0 ? theBoard->getEdgeStartPoint((m_faceIndex + 1) % n) : nullptr;
        if (a && b)
            faceWidth = std::hypot(b->getX() - a->getX(), b->getY() - a->getY());
        const ThicknessAxis orientation = theBoard->thicknessAxis();
        // These edges stand upright in the preview. Edge 1 of a flat board, 600 long and 18 thick,
        // becomes a face 18 wide and 600 high.
        if (orientation == ThicknessAxis::Vertical ||
            (orientation == ThicknessAxis::Flat && (m_faceIndex == 1 || m_faceIndex == 3)))
            std::swap(faceWidth, faceHeight);
    }
    const QSize size = holerules::preferredPreviewSize(faceWidth, faceHeight, Widgets::HolePreview::margin());
    preview->setPreferredSize(size.width(), size.height());
    preview->setMinimumSize(size);
    onHole2DPositionDimensionsChanged();
}

// The boxes may show either unit system while the hole geometry, the preview and the commands take
// stored units. In a metric project a shown 1 inch becomes 25.4.
double HoleSetupForm::modelValue(double shown) const
{
    return holerules::convertLength(shown, m_displayUnits, m_modelUnits);
}

// Changes how lengths are shown without changing the lengths. m_displayUnits is switched before
// the boxes are converted, which is harmless only because their signals are blocked: a check
// running in between would read old numbers in new units.
void HoleSetupForm::onMetricsChanged(bool toImperial)
{
    const Units from = m_displayUnits;
    const Units to = toImperial ? Units::Imperial : Units::Metric;
    m_displayUnits = to;
    // The depth limit changes with the units; widened first so that no value is clamped on the way.
    const double depthLimit =
        m_depthLimit >= 0.0 ? holerules::convertLength(m_depthLimit, m_modelUnits, to) : -1.0;
    if (depthLimit >= 0.0)
    {
        const QSignalBlocker blocker(ui.spinDepth);
        // From inches to millimetres an 18 mm board has a maximum of about 0.709 in the box;
        // without widening it first, the converted 18 would be cut down to that.
        ui.spinDepth->setMaximum(std::max(ui.spinDepth->maximum(), depthLimit));
    }
    const std::initializer_list<FractionSpinBox*> groups[2] = {
        {ui.spinBottom, ui.spinLeft, ui.spinHeight, ui.spinWidth, ui.spinDepth},
        {ui.spinDetermineSpaceA, ui.spinDetermineSpaceB, ui.spinFixedSpace}};
    for (const auto& group : groups)
    {
        for (FractionSpinBox* box : group)
        {
            // The display changes, the length does not: exact conversion, checks once afterwards.
            const QSignalBlocker blocker(box);
            const double value = holerules::convertLength(box->value(), from, to);
            box->lockFractionMode(toImperial);
            box->setExactValue(value);
        }
        for (FractionSpinBox* box : group)
        {
            const QSignalBlocker blocker(box);
            box->setFractionMode(toImperial);
        }
    }
    if (depthLimit >= 0.0)
    {
        const QSignalBlocker blocker(ui.spinDepth);
        // Narrowed only now that the depth is converted. In the other direction this brings the
        // maximum from 18 down to about 0.709.
        ui.spinDepth->setMaximum(depthLimit);
    }
    {
        // Blocked so that setting the buttons to match does not call this slot again.
        const QSignalBlocker metric(ui.radioMetric);
        const QSignalBlocker imperial(ui.radioImperial);
        (toImperial ? ui.radioImperial : ui.radioMetric)->setChecked(true);
    }
    // The blocked signals have started no checks, so both are made up for here. Only one does the
    // full work: the first stops after the preview in clone mode, the second does nothing outside
    // it.
    if (from != to)
    {
        onHole2DPositionDimensionsChanged();
        onCloneAndSpaceSettingsChanged();
    }
}

// Only the first message is shown; an empty list leaves the label as it is.
void HoleSetupForm::showErrors(std::list<std::string>& messages)
{
    if (messages.empty())
        return;
    ui.lableMessage->setText(QString::fromStdString(messages.front()));
    ui.lableMessage->show();
}

void HoleSetupForm::clearErrors()
{
    ui.lableMessage->clear();
    ui.lableMessage->hide();
}

// Labels draw their text with WindowText and line edits with Text, so both roles are set. The
// colour is read through the pointer, which must not be null.
void HoleSetupForm::onBlinking(QColor* colour)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{this, ui.notesLineEdit})
    {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, *colour);
        palette.setColor(QPalette::Text, *colour);
        widget->setPalette(palette);
    }
}

// Tests the values after conversion, so the smallest diameter of 0.1 is meant in stored units: in
// a metric project 0.01 inch is 0.254 mm and passes. The position is not looked at here.
bool HoleSetupForm::validate()
{
    return holerules::isComplete(m_round, ui.editHoleName->text(), modelValue(ui.spinHeight->value()),
                                 modelValue(ui.spinWidth->value()), modelValue(ui.spinDepth->value()));
}

// Works in place. The arrays go in as seen on the face, location as bottom, left, 0 and dimensions
// as height, width, depth, and come back in the form buildHole() stores. Converting the same
// arrays twice would spoil them.
void HoleSetupForm::toHoleCoordinates(double location[3], double dimensions[3]) const
{
    helpers::computeHoleEdgeDistances(location, dimensions, ItemIdentifier::fromItemPart(m_faceId), faceKey(),
                                      m_onEdge, m_round, currentModel());
}

void HoleSetupForm::readHoleGeometry(double location[3], double dimensions[3]) const
{
    // Bottom comes before left and height before width; the clones fill their arrays in the same
    // order.
    location[0] = modelValue(ui.spinBottom->value());
    location[1] = modelValue(ui.spinLeft->value());
    location[2] = 0.0;
    dimensions[0] = modelValue(ui.spinHeight->value());
    dimensions[1] = modelValue(ui.spinWidth->value());
    dimensions[2] = modelValue(ui.spinDepth->value());
    toHoleCoordinates(location, dimensions);
}

// Makes a new CHole that the caller owns. Location and dimensions must already have passed through
// toHoleCoordinates(), while depth and diameter are plain lengths in stored units.
CHole* HoleSetupForm::buildHole(const double location[3], const double dimensions[3], double depth,
                                double diameter, bool existing) const
{
    auto* hole = new CHole;
    hole->setPosition(location);
    hole->setSize(dimensions);
    hole->setDepth(depth);
    hole->setDiameter(diameter);
    hole->setName(ui.editHoleName->text().toStdString());
    hole->setContouringId(0);
    // The units the stored numbers are in (the inputs are converted to them).
    hole->setUnits(kindValue(m_modelUnits));
    hole->setRound(m_round);
    // The hole gets its own copy of the contouring, so the form can go on changing its own. The
    // const_cast is there because getOwnedObject() is called on a non-const form.
    if (const auto* contouring =
            dynamic_cast<const CContouring*>(const_cast<HoleSetupForm*>(this)->getOwnedObject()))
        hole->setContouring(new CContouring(*contouring));
    hole->setNotes(ui.notesLineEdit->text().toStdString());
    if (existing && m_hole)
    {
        // Takes over the identity of the edited hole, its database id, parent and key, so that the
        // new object can stand in for it.
        hole->setDatabaseId(m_hole->getDatabaseId());
        hole->setParent(m_hole->getParent());
        hole->setCollectionKey(m_hole->getCollectionKey());
    }
    return hole;
}

// Tries the hole against the board's current shape without changing the model. On refusal the
// reason is left in message.
bool HoleSetupForm::placementAccepted(const CHole& hole, bool replacesEdited, std::string& message) const
{
    CBoard* theBoard = board();
    if (!theBoard)
    {
        message = "The board of the hole is not in the project.";
        return false;
    }
    BoardShape shape;
    // When a hole is edited, m_hole is passed along so that its new place is not tested against
    // its old one. For a clone nothing is passed, since the original stays where it is.
    sceneboard::buildShape(*theBoard, shape, true, replacesEdited ? m_hole : nullptr);
    std::unique_ptr<Hole> contour;
    int edgeIndex = -1;
    if (m_onEdge)
    {
        // The trial reaches a little further into the board than the hole, so that its mouth lies
        // clear of the edge face.
        CHole trial(hole);
        double size[3] = {hole.getSize()[0], hole.getSize()[1], hole.getSize()[2] + 0.01};
        trial.setSize(size);
        const auto* edge = dynamic_cast<const CEdge*>(currentModel()->getEntityFromId(&m_faceId));
        edgeIndex = theBoard->getEdgeIndex(edge);
        contour.reset(helpers::createHoleContour(trial, true, edge ? HoleQuadrant(edge->getDirectionCode()) : edgedirection::OnSurface));
    }
    else
        contour.reset(helpers::createHoleContour(hole, false, edgedirection::OnSurface));
    // Done before the test, so that what is judged is the hole with its profile and not the bare
    // outline.
    helpers::applyContouringToHoleContour(contour.get(), hole.getContouring(), hole.isRound());
    return contour && shape.validateHole(contour.get(), nullptr, edgeIndex, &message);
}

// Checks in three stages: the place in the board's shape, the contour profile, then the rules for
// surfaces. A later stage runs only when the earlier ones pass, so a call adds at most one
// message. The list is not cleared, which lets the clones collect theirs in one list.
bool HoleSetupForm::validateHolePosition(double location[3], double dimensions[3], double depth,
                                         double diameter, std::list<std::string>& listErrors)
{
    // In clone mode m_existing is true as well, but a copy is a new hole and must not take the
    // original's identity or its place.
    const bool replacesEdited = m_existing && !m_cloneMode;
    std::unique_ptr<CHole> trial(buildHole(location, dimensions, depth, diameter, replacesEdited));
    std::string message;
    bool ok = placementAccepted(*trial, replacesEdited, message);
    if (!ok)
        listErrors.push_back(message);
    if (ok)
        if (const CContouring* contouring = trial->getContouring();
            contouring && contouring->contouringType() != eContouringType::None)
        {
            helpers::ProfileArrays arrays;
            ok = helpers::getContourParameterArrays(contouring->contouringType(), contouring->getParameters(),
                                                    arrays, contouring->isFlippedX(),
                                                    contouring->isFlippedY()) &&
                 helpers::isProfileValid(float(ui.spinDepth->value()), arrays.meshKind, arrays);
            if (!ok)
                listErrors.push_back("Revise Contouring Parameters. Probably hole depth has been changed.");
        }
    // The remaining rules are about holes in a surface, so an edge hole is done here.
    if (!ok || m_onEdge)
        return ok;

    // Not null at this point: without a board placementAccepted() has already refused.
    CBoard* theBoard = board();
    const int axis = theBoard->getThicknessDirection();
    const double* d = theBoard->getDimensions();
    const double T = axis >= 0 && axis < 3 ? d[axis] : 0.0;
    double E1 = 0.0, E2 = 0.0;
    holerules::surfaceExtents(d, theBoard->thicknessAxis(), E1, E2);
    // In the face view h is the width and w the height, which is why they are passed below in the
    // order h, w for W and H.
    const holefaceview::FaceView view = holefaceview::toFaceView(*theBoard, *trial, false, faceKey());
    const QString refusal =
        holerules::surfaceRuleMessage(m_round, view.x, view.y, view.h, view.w, view.depth, T, E1, E2);
    if (refusal.isEmpty())
        return true;
    listErrors.push_back(refusal.toStdString());
    return false;
}

// The live check behind every size and position input. The preview is updated first, so the
// drawing follows the inputs even when they are refused.
void HoleSetupForm::onHole2DPositionDimensionsChanged()
{
    ui.m_holePreviewWidget->setHoleGeometry(
        modelValue(ui.spinBottom->value()), modelValue(ui.spinLeft->value()),
        modelValue(ui.spinWidth->value()), modelValue(ui.spinHeight->value()));
    ui.m_holePreviewWidget->update();
    // Cloning places copies, not the original: its own checks are the clones'.
    if (m_cloneMode)
        return;
    std::list<std::string> messages;
    bool ok = false;
    // Incomplete inputs never reach the geometry tests; they get the message about required
    // parameters instead.
    if (validate())
    {
        double location[3], dimensions[3];
        readHoleGeometry(location, dimensions);
        ok = validateHolePosition(location, dimensions, modelValue(ui.spinDepth->value()),
                                  modelValue(ui.spinWidth->value()), messages);
    }
    else
        messages.push_back(holerules::incompleteMessage());
    if (ok)
        NotifyVerified();
    else
        NotifyNotVerified(messages);
    // Set after the notifications, so the outcome of this check has the last word on the button.
    ui.btnOk->setEnabled(ok);
}

void HoleSetupForm::onCloneAndSpaceSettingsChanged()
{
    if (m_cloneMode)
        validateAndSaveClonedHoles(false);
}

// Works out the clones, previews them and checks each one; with save it also stores them. Since
// both uses share this path, the places stored are the ones just checked.
void HoleSetupForm::validateAndSaveClonedHoles(bool save)
{
    if (!m_cloneMode || !m_hole)
        return;
    const bool determine = ui.determineSpacingRadioBtn->isChecked();
    // Each spacing mode enables its own inputs and greys out those of the other.
    for (QWidget* widget : std::initializer_list<QWidget*>{ui.spinDetermineSpaceA, ui.spinDetermineSpaceB,
                                                           ui.label_X_2, ui.label_Y_2})
        widget->setEnabled(determine);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{ui.spinFixedSpace, ui.label_2, ui.groupBoxLeftBottomEdge})
        widget->setEnabled(!determine);

    const int count = ui.spinClonesCount->value();
    // With no clones asked for, the preview and the OK button stay as they were.
    if (count < 1)
        return;
    double bottom = 0, left = 0, width = 0, height = 0, depth = 0;
    // The source is read from the hole itself and not from the boxes, so it comes in stored units
    // without conversion.
    helpers::computeHolePosition(m_faceId, *m_hole, bottom, left, width, height, depth, currentModel());
    const FacePoint source{bottom, left};
    std::vector<FacePoint> points;
    if (determine)
        points = holerules::spreadClones(
            source,
            {modelValue(ui.spinDetermineSpaceA->value()), modelValue(ui.spinDetermineSpaceB->value())},
            count);
    else
    {
        const bool fromLeft = ui.radioBtnFixedFromLeft->isChecked();
        // The hole's size along the direction of the row is added to the clear space. A diameter
        // of 35 with a space of 10 puts the centres 45 apart, from 100 to 145 and 190.
        const double gap = m_round ? m_hole->getDiameter() : (fromLeft ? width : height);
        points = holerules::spaceClones(source, count, modelValue(ui.spinFixedSpace->value()), gap, fromLeft);
    }

    std::vector<QPointF> previewPoints;
    std::vector<std::array<double, 3>> stored;
    std::list<std::string> messages;
    bool valid = true;
    for (const FacePoint& point : points)
    {
        // The preview takes x from the left and y from the bottom, the reverse of the order in
        // location below.
        previewPoints.emplace_back(point.fromLeft, point.fromBottom);
        double location[3] = {point.fromBottom, point.fromLeft, 0.0};
        double dimensions[3] = {height, width, depth};
        toHoleCoordinates(location, dimensions);
        // Kept after the conversion, because the clone commands below are given hole coordinates
        // and not face distances.
        stored.push_back({location[0], location[1], location[2]});
        // A refusal does not end the loop, so the preview shows the whole row and the messages of
        // all refused clones are collected.
        if (!validateHolePosition(location, dimensions, depth, m_round ? m_hole->getDiameter() : 0.0,
                                  messages))
            valid = false;
    }
    ui.m_holePreviewWidget->setClonePositions(previewPoints);
    ui.m_holePreviewWidget->update();
    if (valid)
        NotifyVerified();
    else
        NotifyNotVerified(messages);
    ui.btnOk->setEnabled(valid);
    // A single refused clone keeps the whole row from being stored.
    if (!valid || !save)
        return;

    // The clones are gathered in one nested command, so they are handed to the controller in a
    // single call.
    auto* row = new CNestedCommands;
    for (const auto& location : stored)
        row->addCommand(createCloneHoleCommand(m_holeId, location[0], location[1], location[2],
                                               ui.editHoleName->text().toStdString()));
    std::list<std::string> refusals;
    // ok() closes the hosting dialog, so it is emitted only on success. After a refusal the form
    // stays open with its inputs.
    if (getController()->executeCommand(row, &refusals))
        emit ok();
    else
        platform::warning(this, tr("Warning"),
                          QString::fromStdString(
                              holerules::refusalText(refusals, "The cloned holes could not be applied.")));
}

void HoleSetupForm::on_btnContouring()
{
    // The contour edging of a hole's wall: the depth is the profile's height.
    m_contourHeight = modelValue(ui.spinDepth->value());
    m_contourDialog->setEdgeHeight(m_contourHeight);
    // The height is set before the contouring is loaded, and both before exec(), which returns
    // only when the dialog is closed. Accepting it leads to onContourAccepted().
    m_contourDialog->loadFromEdge(getOwnedObject());
    m_contourDialog->exec();
}

// Brings the form in line with the contouring now held. A profile belongs to one depth, so the
// depth box is locked while there is one and freed again when the type is None.
bool HoleSetupForm::onContourAccepted()
{
    const IContouring* contouring = getOwnedObject();
    const bool profiled = contouring && contouring->contouringType() != eContouringType::None;
    ui.editContouring->setText(profiled ? ContourEdgingDialog::getNameFromType(contouring->contouringType())
                                        : QString());
    ui.spinDepth->setEnabled(!profiled);
    // The contouring is part of the tested shape, so a hole accepted before may now be refused, or
    // the reverse.
    onHole2DPositionDimensionsChanged();
    return true;
}
