// The clone and space dialog.
#include "dialogs/assemblytools/CCloneDialog.h"

#include "commands/CController.h"
#include "dataaccess/IAssembly.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{
// The dialog collects how many clones to make and where they go, either from the position of the
// last clone or from a fixed space along one axis. Callers first pass the source object through
// setSource() or a setObject() overload, which ends in setLocation() and fills the boxes. Arrays
// hold bottom, left, front at indices 0, 1, 2, while the boxes stand in the order left, front,
// bottom, so values are reordered on the way in and out. Positions may be shown relative to the
// project; the parent's origin is then added for display and taken off again when OK is pressed.
QString translated(const char* text)
{
    return QCoreApplication::translate("CCloneDialogClass", text);
}

// A maximumWidth of 0 leaves the width free. Boxes made with enabled false only display a value
// that the dialog computes.
FractionSpinBox* makeLengthBox(QWidget* parent, const char* name, bool enabled, int maximumWidth = 0)
{
    auto* box = new FractionSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // The default upper limit of a QDoubleSpinBox is 99.99, so the range has to be widened before
    // any length is set.
    box->setRange(0.0, 1e9);
    box->setEnabled(enabled);
    if (maximumWidth > 0)
        box->setMaximumWidth(maximumWidth);
    return box;
}

QLabel* makeCaption(QWidget* parent, const char* text)
{
    auto* label = new QLabel(translated(text), parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A row of three inputs with their captions beneath, in the grid from the given row.
void addTriple(QGridLayout* grid, int row, int column, FractionSpinBox* const boxes[3],
               QLabel* const captions[3])
{
    // Each triple takes two grid rows, inputs in row and captions in row + 1, so a second triple
    // beneath it starts at row + 2.
    for (int i = 0; i < 3; ++i)
    {
        grid->addWidget(boxes[i], row, column + i);
        grid->addWidget(captions[i], row + 1, column + i);
    }
}
} // namespace

CCloneDialog::CCloneDialog(bool useEndPoint, QWidget* parent)
    : CHelpDialog(QStringLiteral("cloneandspace.html"), parent)
{
    // The widgets exist only after this call, so it must precede all that follows in the
    // constructor.
    setupUi();
    (useEndPoint ? m_radioUseEndPoint : m_radioDistance)->setChecked(true);
    // Set before the signals are connected, so these initial choices trigger no slot;
    // updateModeEnabling() is therefore called by hand below.
    m_radioLeft->setChecked(true);
    m_distance->setExactValue(1.0);
    updateModeEnabling();
    // Without a CController the flag keeps its initial value and no changes are followed. It is
    // read here because setLocation() needs it as soon as a source is set.
    if (auto* controller = dynamic_cast<CController*>(getController()))
    {
        m_projectRelative = controller->isProjectRelatedCoords();
        connect(controller, &CController::relativeToProjectChanged, this, &CCloneDialog::onAbsoluteCoords);
    }
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    // accept() runs first, but exec() returns only once the click has been fully handled, so the
    // values stored by this second slot are there when the caller reads them.
    connect(m_btnOk, &QPushButton::clicked, this, &CCloneDialog::accepted);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Only the three near-side boxes can be edited; each change recomputes the far-side ones.
    for (FractionSpinBox* box : {m_endX1, m_endY1, m_endZ1})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &CCloneDialog::onLastClonePosChanged);
    // Changing the mode toggles both buttons, so the slot can run twice. It reads both states
    // afresh each time, so the last run leaves the right result.
    connect(m_radioUseEndPoint, &QRadioButton::toggled, this, &CCloneDialog::updateModeEnabling);
    connect(m_radioDistance, &QRadioButton::toggled, this, &CCloneDialog::updateModeEnabling);
}

void CCloneDialog::setupUi()
{
    setObjectName(QStringLiteral("CCloneDialogClass"));
    setWindowTitle(translated("Clone & Space"));
    setWindowModality(Qt::ApplicationModal);
    resize(429, 477);
    auto* main = new QVBoxLayout(this);

    auto* groupBoxName = new QGroupBox(translated("Unique Name"), this);
    groupBoxName->setObjectName(QStringLiteral("groupBoxName"));
    auto* nameLayout = new QHBoxLayout(groupBoxName);
    m_lineEditName = new QLineEdit(groupBoxName);
    m_lineEditName->setObjectName(QStringLiteral("lineEditName"));
    nameLayout->addWidget(m_lineEditName);
    main->addWidget(groupBoxName);

    auto* countRow = new QHBoxLayout();
    countRow->addWidget(new QLabel(translated("Number of cloned objects"), this));
    m_spinClonesCount = new QSpinBox(this);
    m_spinClonesCount->setObjectName(QStringLiteral("spinClonesCount"));
    m_spinClonesCount->setRange(1, 99);
    m_spinClonesCount->setValue(1);
    m_spinClonesCount->setKeyboardTracking(false);
    countRow->addWidget(m_spinClonesCount);
    countRow->addStretch();
    main->addLayout(countRow);

    auto* original = new QGridLayout();
    // The label spans two rows to stand beside both the inputs and the captions of the first
    // triple.
    original->addWidget(new QLabel(translated("Location of original object:"), this), 0, 0, 2, 1);
    m_origLeft = makeLengthBox(this, "m_spinBoxOrigLeft", false);
    m_origFront = makeLengthBox(this, "m_spinBoxOrigFront", false);
    m_origBottom = makeLengthBox(this, "m_spinBoxOrigBottom", false);
    m_origRight = makeLengthBox(this, "m_spinBoxOrigRight", false);
    m_origBack = makeLengthBox(this, "m_spinBoxOrigBack", false);
    m_origTop = makeLengthBox(this, "m_spinBoxOrigTop", false);
    // Left, Front, Bottom correspond to indices 1, 2, 0 of the location arrays; setLocation()
    // fills the boxes in that mapping.
    FractionSpinBox* const nearOriginal[3] = {m_origLeft, m_origFront, m_origBottom};
    FractionSpinBox* const farOriginal[3] = {m_origRight, m_origBack, m_origTop};
    QLabel* const nearCaptions[3] = {makeCaption(this, "Left"), makeCaption(this, "Front"),
                                     makeCaption(this, "Bottom")};
    QLabel* const farCaptions[3] = {makeCaption(this, "Right"), makeCaption(this, "Back"),
                                    makeCaption(this, "Top")};
    addTriple(original, 0, 1, nearOriginal, nearCaptions);
    addTriple(original, 2, 1, farOriginal, farCaptions);
    main->addLayout(original);

    auto* clones = new QGroupBox(translated("Location of the Clone(s)"), this);
    clones->setObjectName(QStringLiteral("groupBox_3"));
    auto* clonesLayout = new QVBoxLayout(clones);
    auto* endPointFrame = new QFrame(clones);
    endPointFrame->setFrameShape(QFrame::StyledPanel);
    endPointFrame->setFrameShadow(QFrame::Raised);
    auto* endPointLayout = new QVBoxLayout(endPointFrame);
    m_radioUseEndPoint = new QRadioButton(translated("Determine spacing"), endPointFrame);
    m_radioUseEndPoint->setObjectName(QStringLiteral("radioUseEndPoint"));
    auto* note =
        new QLabel(translated("Equal spacing from original object to edge of last object"), endPointFrame);
    QFont small = note->font();
    small.setPointSize(7);
    note->setFont(small);
    note->setWordWrap(true);
    endPointLayout->addWidget(m_radioUseEndPoint);
    endPointLayout->addWidget(note);
    clonesLayout->addWidget(endPointFrame);

    m_labelFinal = makeCaption(clones, "Location of final object in group");
    m_labelFinal->setObjectName(QStringLiteral("label"));
    clonesLayout->addWidget(m_labelFinal);
    auto* endGrid = new QGridLayout();
    m_endX1 = makeLengthBox(clones, "fractEndX1", true, 82);
    m_endZ1 = makeLengthBox(clones, "fractEndZ1", true, 82);
    m_endY1 = makeLengthBox(clones, "fractEndY1", true, 82);
    m_endX2 = makeLengthBox(clones, "fractEndX2", false, 82);
    m_endZ2 = makeLengthBox(clones, "fractEndZ2", false, 82);
    m_endY2 = makeLengthBox(clones, "fractEndY2", false, 82);
    // The captions follow this order, so X stands under Left, Z under Front and Y under Bottom.
    // The tab order set at the end follows the same sequence.
    FractionSpinBox* const nearEnd[3] = {m_endX1, m_endZ1, m_endY1};
    FractionSpinBox* const farEnd[3] = {m_endX2, m_endZ2, m_endY2};
    QLabel* const nearEndCaptions[3] = {makeCaption(clones, "Left"), makeCaption(clones, "Front"),
                                        makeCaption(clones, "Bottom")};
    QLabel* const farEndCaptions[3] = {makeCaption(clones, "Right"), makeCaption(clones, "Back"),
                                       makeCaption(clones, "Top")};
    addTriple(endGrid, 0, 0, nearEnd, nearEndCaptions);
    addTriple(endGrid, 2, 0, farEnd, farEndCaptions);
    // Only the near captions are kept, as updateModeEnabling() greys them together with the boxes
    // that can be edited.
    m_endLabels = {nearEndCaptions[0], nearEndCaptions[1], nearEndCaptions[2]};
    clonesLayout->addLayout(endGrid);

    auto* line = new QFrame(clones);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    clonesLayout->addWidget(line);

    auto* distanceRow = new QHBoxLayout();
    m_radioDistance = new QRadioButton(translated("Fixed space"), clones);
    m_radioDistance->setObjectName(QStringLiteral("radioDistance"));
    m_distance = makeLengthBox(clones, "fractDistance", true, 82);
    distanceRow->addWidget(m_radioDistance);
    distanceRow->addWidget(m_distance);
    distanceRow->addStretch();
    clonesLayout->addLayout(distanceRow);

    auto* axisRow = new QHBoxLayout();
    m_labelPlace = new QLabel(translated("Place objects to:"), clones);
    m_radioLeft = new QRadioButton(translated("Left"), clones);
    m_radioLeft->setObjectName(QStringLiteral("m_radioBtnLeft"));
    m_radioFront = new QRadioButton(translated("Front"), clones);
    m_radioFront->setObjectName(QStringLiteral("m_radioBtnFront"));
    m_radioBottom = new QRadioButton(translated("Bottom"), clones);
    m_radioBottom->setObjectName(QStringLiteral("m_radioBtnBottom"));
    axisRow->addWidget(m_labelPlace);
    axisRow->addWidget(m_radioLeft);
    axisRow->addWidget(m_radioFront);
    axisRow->addWidget(m_radioBottom);
    clonesLayout->addLayout(axisRow);
    main->addWidget(clones);

    // The spacing mode and the axis are two independent choices.
    auto* modes = new QButtonGroup(this);
    modes->setObjectName(QStringLiteral("buttonGroup"));
    // Radio buttons exclude each other by parent unless they are grouped. These two have different
    // parents and would both stay checked, while the fixed space button shares its parent with the
    // axis buttons and would be cleared by choosing an axis.
    modes->addButton(m_radioUseEndPoint);
    modes->addButton(m_radioDistance);
    auto* axes = new QButtonGroup(this);
    axes->addButton(m_radioLeft);
    axes->addButton(m_radioFront);
    axes->addButton(m_radioBottom);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    m_btnOk = new QPushButton(translated("OK"), this);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnCancel = new QPushButton(translated("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnCancel);
    main->addLayout(buttons);

    setTabOrder(m_lineEditName, m_spinClonesCount);
    setTabOrder(m_spinClonesCount, m_endX1);
    setTabOrder(m_endX1, m_endZ1);
    setTabOrder(m_endZ1, m_endY1);
    setTabOrder(m_endY1, m_distance);
    setTabOrder(m_distance, m_btnOk);
    setTabOrder(m_btnOk, m_btnCancel);
}

// The far-side boxes are not touched here, since they are disabled in both modes. The axis buttons
// are greyed for the end point mode but keep their choice, so it is back when the user returns to
// fixed space.
void CCloneDialog::updateModeEnabling()
{
    const bool endPoint = m_radioUseEndPoint->isChecked();
    m_labelFinal->setEnabled(endPoint);
    for (QWidget* widget :
         {static_cast<QWidget*>(m_endX1), static_cast<QWidget*>(m_endZ1), static_cast<QWidget*>(m_endY1)})
        widget->setEnabled(endPoint);
    for (QLabel* label : m_endLabels)
        label->setEnabled(endPoint);
    const bool fixed = m_radioDistance->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(m_distance), static_cast<QWidget*>(m_labelPlace),
                            static_cast<QWidget*>(m_radioLeft), static_cast<QWidget*>(m_radioFront),
                            static_cast<QWidget*>(m_radioBottom)})
        widget->setEnabled(fixed);
}

// The offset between a stored and a shown position. setLocation() adds it and accepted() subtracts
// it: with a parent origin of 100 on an axis, a location of 20 is shown as 120 and read back as
// 20.
double CCloneDialog::shownOrigin(int axis) const
{
    return m_projectRelative ? m_parentOrigin[axis] : 0.0;
}

// A null parentOrigin means an origin of zero; location and dimensions must each point to three
// values.
void CCloneDialog::setSource(const QString& name, const double parentOrigin[3], const double location[3],
                             const double dimensions[3])
{
    m_lineEditName->setText(name);
    // The origin must be in place before setLocation(), which adds it to the shown positions.
    for (int i = 0; i < 3; ++i)
        m_parentOrigin[i] = parentOrigin ? parentOrigin[i] : 0.0;
    setLocation(location, dimensions);
}

// An assembly has no parent offset here, so its location is shown the same in both coordinate
// modes.
void CCloneDialog::setObject(const IAssembly& assembly)
{
    setSource(QString::fromStdString(assembly.getName()), nullptr, assembly.getLocation(),
              assembly.getDimensions());
}

void CCloneDialog::setObject(const IBoard& board)
{
    double origin[3] = {0.0, 0.0, 0.0};
    double location[3] = {board.getLocation()[0], board.getLocation()[1], board.getLocation()[2]};
    double dimensions[3] = {board.getDimensions()[0], board.getDimensions()[1], board.getDimensions()[2]};
    // The values from the interface are the fallback. For a model board they are replaced by what
    // the model reports, together with the origin of its parent.
    if (const auto* model = dynamic_cast<const CBoard*>(&board))
    {
        model->getParentOrigin(origin[0], origin[1], origin[2]);
        model->getLocationAndDimensions(location, dimensions);
    }
    setSource(QString::fromStdString(board.getName()), origin, location, dimensions);
}

namespace
{
// Leaves origin as it is when the item is not of the model class, so callers set it to zero first.
template <class Model, class Interface> void originOf(const Interface& item, double origin[3])
{
    if (const auto* model = dynamic_cast<const Model*>(&item))
        model->getParentOrigin(origin[0], origin[1], origin[2]);
}
} // namespace

void CCloneDialog::setObject(const IDoor& door)
{
    double origin[3] = {0.0, 0.0, 0.0};
    originOf<CDoor>(door, origin);
    setSource(QString::fromStdString(door.getName()), origin, door.getLocation(), door.getDimensions());
}

void CCloneDialog::setObject(const IDrawer& drawer)
{
    double origin[3] = {0.0, 0.0, 0.0};
    originOf<CDrawer>(drawer, origin);
    setSource(QString::fromStdString(drawer.getName()), origin, drawer.getLocation(), drawer.getDimensions());
}

void CCloneDialog::setObject(const IHardware& hardware)
{
    double origin[3] = {0.0, 0.0, 0.0};
    originOf<CHardware>(hardware, origin);
    setSource(QString::fromStdString(hardware.getName()), origin, hardware.getLocation(),
              hardware.getDimensions());
}

void CCloneDialog::applyUnits(bool imperial, bool fractionMode)
{
    for (FractionSpinBox* box : {m_endX1, m_endZ1, m_endY1, m_endX2, m_endZ2, m_endY2, m_distance})
        box->lockFractionMode(imperial);
    for (FractionSpinBox* box : {m_endX1, m_endZ1, m_endY1, m_endX2, m_endZ2, m_endY2, m_distance})
        box->setFractionMode(fractionMode);
}

// With loc {10, 20, 30}, dim {700, 18, 500} and no origin, Left is 20, Front 30 and Bottom 10,
// while Right becomes 38, Back 530 and Top 710.
void CCloneDialog::setLocation(const double* loc, const double* dim)
{
    // The size comes first because setting the end boxes below can already run
    // onLastClonePosChanged(), which uses it.
    for (int i = 0; i < 3; ++i)
        m_objectSize[i] = dim[i];
    const double left = loc[1] + shownOrigin(1);
    const double front = loc[2] + shownOrigin(2);
    const double bottom = loc[0] + shownOrigin(0);
    m_origLeft->setExactValue(left);
    m_origFront->setExactValue(front);
    m_origBottom->setExactValue(bottom);
    m_origRight->setExactValue(left + dim[1]);
    m_origBack->setExactValue(front + dim[2]);
    m_origTop->setExactValue(bottom + dim[0]);
    // The last clone starts out at the original's own place, for the user to move from there.
    m_endX1->setExactValue(left);
    m_endZ1->setExactValue(front);
    m_endY1->setExactValue(bottom);
    // A spin box that already holds the value reports no change, so the far side is recomputed
    // explicitly; otherwise it could still show the size of the previous object.
    onLastClonePosChanged();
}

void CCloneDialog::onAbsoluteCoords(bool projectRelative)
{
    m_projectRelative = projectRelative;
}

// The far side is the near side plus the object's size on that axis, with X taking index 1, Y
// index 0 and Z index 2. The origin is already part of the near value and must not be added again.
void CCloneDialog::onLastClonePosChanged()
{
    m_endX2->setExactValue(m_endX1->value() + m_objectSize[1]);
    m_endY2->setExactValue(m_endY1->value() + m_objectSize[0]);
    m_endZ2->setExactValue(m_endZ1->value() + m_objectSize[2]);
}

// Copies the inputs into the members the caller reads after the dialog has closed. It runs on OK
// only, so after Cancel those members hold what they held before.
void CCloneDialog::accepted()
{
    m_lastClonePosition[0] = m_endY1->value() - shownOrigin(0);
    m_lastClonePosition[1] = m_endX1->value() - shownOrigin(1);
    m_lastClonePosition[2] = m_endZ1->value() - shownOrigin(2);
    // The radio names the axis; the clones follow each other along its positive direction.
    m_direction = CloneVector();
    // One component becomes 1.0 and gives a unit vector, so the distance lies in m_spacing alone.
    // This is filled in for the end point mode as well, and isUseEndPoint() tells the caller which
    // of the two applies.
    if (m_radioLeft->isChecked())
        m_direction[1] = 1.0;
    else if (m_radioFront->isChecked())
        m_direction[2] = 1.0;
    else if (m_radioBottom->isChecked())
        m_direction[0] = 1.0;
    m_name = m_lineEditName->text();
    m_count = m_spinClonesCount->value();
    m_spacing = m_distance->value();
}

// Reads the button itself rather than a value stored by accepted(), so it reflects the current
// choice at any time.
bool CCloneDialog::isUseEndPoint() const
{
    return m_radioUseEndPoint->isChecked();
}
