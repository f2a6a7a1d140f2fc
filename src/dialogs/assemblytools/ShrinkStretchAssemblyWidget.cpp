// The shrink and stretch panel.
#include "dialogs/assemblytools/ShrinkStretchAssemblyWidget.h"

#include "dialogs/assemblytools/CheckMaterialStretchDialog.h"

#include "commands/CSwitchOnOffShrinkStretchCommand.h"
#include "commands/IController.h"
#include "dataaccess/IAssembly.h"
#include "helpers/showErrorList.h"
#include "lengthinputs/FractionSpinBox.h"
#include "platform/UserMessages.h"
#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/SceneRegistry.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{
QString translated(const char* text)
{
    return QCoreApplication::translate("ShrinkStretchAssemblyWidget", text);
}

// Every length box of the panel comes from here, so the range from 0 to 10000 holds for all of
// them: a negative length can't be typed. The typed* methods lean on this and clamp a near edge
// only from above.
FractionSpinBox* makeLengthBox(QWidget* parent, const QString& name)
{
    auto* box = new FractionSpinBox(parent);
    box->setObjectName(name);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setDecimals(6);
    box->setRange(0.0, 10000.0);
    return box;
}

QPushButton* makeSmallButton(QWidget* parent, const QString& name, const char* caption)
{
    auto* button = new QPushButton(translated(caption), parent);
    button->setObjectName(name);
    button->setMaximumWidth(50);
    return button;
}

// Set on a plane box by the user's typing, cleared when the box is written or its value taken.
constexpr const char* TypedProperty = "typedByUser";

// Writes a box without triggering valueChanged, which would otherwise lead back into the typed*
// methods and from there into updateControls again. The typed mark is cleared too, so a value set
// by the panel isn't later taken for the user's. The mark can't come back through this write, as
// QLineEdit emits textEdited for user edits only.
void setBlocked(FractionSpinBox* box, double value)
{
    const QSignalBlocker blocker(box);
    box->setExactValue(value);
    box->setProperty(TypedProperty, false);
}

// Captions of the amount row by axis.
const char* const AmountCaptions[3][3] = {
    {"Bottom", "Height", "Top"}, {"Left", "Width", "Right"}, {"Front", "Depth", "Back"}};
} // namespace

// Lets the planner ask and warn without knowing about widgets. An instance lives on the stack for
// the length of one stretch or shrink, and the panel is the parent of the boxes it opens.
class ShrinkStretchAssemblyWidget::Prompts : public IShrinkStretchPrompts
{
  public:
    explicit Prompts(QWidget* parent) : m_parent(parent) {}

    void warnBoardThickness() override
    {
        platform::warning(m_parent, QStringLiteral("Warning"),
                          translated("Board thickness can't be changed by Shrinking/Stretching."));
    }
    // Returns false only when the user cancels, which tells the planner to give up the whole
    // operation. With nothing refused, no window opens and refused is left untouched.
    bool checkMaterial(CollectedEntities& crossing, int axis, double amount,
                       CollectedEntities& refused) override
    {
        // The constructor already takes the failing boards out of crossing, so it is reduced
        // before the user has answered.
        CheckMaterialStretchDialog dialog(m_parent, crossing, &axis, &amount);
        if (dialog.isEmpty())
            return true;
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // Copied because the dialog, which owns the list, is destroyed on return.
        refused = dialog.getRefusedItems();
        return true;
    }
    void showErrors(const std::list<std::string>& messages) override { showErrorList(m_parent, messages); }

  private:
    QWidget* m_parent;
};

// Signals are connected after setupUi, so checking the default radio button there doesn't reach
// changeOrientationToggled. The array index is the axis throughout: 0 height, 1 width, 2 depth.
// Edits in the plane boxes take effect at once through the *Changed slots, while the small buttons
// recompute one value of a row from the other two.
ShrinkStretchAssemblyWidget::ShrinkStretchAssemblyWidget(QWidget* parent) : QWidget(parent)
{
    setupUi();
    for (QRadioButton* radio : {m_widthRadio, m_heightRadio, m_depthRadio})
        connect(radio, &QRadioButton::toggled, this, &ShrinkStretchAssemblyWidget::changeOrientationToggled);
    const auto changed = qOverload<double>(&QDoubleSpinBox::valueChanged);
    connect(m_nearBoxes[0], changed, this, &ShrinkStretchAssemblyWidget::bottomChanged);
    connect(m_nearBoxes[1], changed, this, &ShrinkStretchAssemblyWidget::leftChanged);
    connect(m_nearBoxes[2], changed, this, &ShrinkStretchAssemblyWidget::frontChanged);
    connect(m_farBoxes[0], changed, this, &ShrinkStretchAssemblyWidget::topChanged);
    connect(m_farBoxes[1], changed, this, &ShrinkStretchAssemblyWidget::rightChanged);
    connect(m_farBoxes[2], changed, this, &ShrinkStretchAssemblyWidget::backChanged);
    connect(m_sizeBoxes[0], changed, this, &ShrinkStretchAssemblyWidget::heightChanged);
    connect(m_sizeBoxes[1], changed, this, &ShrinkStretchAssemblyWidget::widthChanged);
    connect(m_sizeBoxes[2], changed, this, &ShrinkStretchAssemblyWidget::depthChanged);
    // A value typed into a plane box counts also when it is taken as the focus leaves the box for a
    // press of Stretch, Shrink or Move: the user's own edits mark the box.
    for (FractionSpinBox* box : planeBoxes())
        if (auto* edit = box->findChild<QLineEdit*>())
            connect(edit, &QLineEdit::textEdited, box, [box] { box->setProperty(TypedProperty, true); });
    connect(m_nearButtons[0], &QPushButton::clicked, this, &ShrinkStretchAssemblyWidget::btnBottom_Click);
    connect(m_sizeButtons[0], &QPushButton::clicked, this, &ShrinkStretchAssemblyWidget::btnHeight_Click);
    connect(m_farButtons[0], &QPushButton::clicked, this, &ShrinkStretchAssemblyWidget::btnTop_Click);
    connect(m_nearButtons[1], &QPushButton::clicked, this, &ShrinkStretchAssemblyWidget::btnLeft_Click);
    connect(m_sizeButtons[1], &QPushButton::clicked, this, &ShrinkStretchAssemblyWidget::btnWidth_Click);
    connect(m_farButtons[1], &QPushButton::clicked, this, &ShrinkStretchAssemblyWidget::btnRight_Click);
    connect(m_nearButtons[2], &QPushButton::clicked, this, &ShrinkStretchAssemblyWidget::btnFront_Click);
    connect(m_sizeButtons[2], &QPushButton::clicked, this, &ShrinkStretchAssemblyWidget::btnDepth_Click);
    connect(m_farButtons[2], &QPushButton::clicked, this, &ShrinkStretchAssemblyWidget::btnBack_Click);
    connect(m_leftAmountButton, &QPushButton::clicked, this,
            &ShrinkStretchAssemblyWidget::btnLeftAmount_Click);
    connect(m_widthAmountButton, &QPushButton::clicked, this,
            &ShrinkStretchAssemblyWidget::btnWidthAmount_Click);
    connect(m_rightAmountButton, &QPushButton::clicked, this,
            &ShrinkStretchAssemblyWidget::btnRightAmount_Click);
    // Gives Stretch and Shrink their plain meaning to start with; updateControls sets the wiring
    // again on each refresh.
    rewireActions(false);
    connect(m_shrinkStretchButton, &QPushButton::clicked, this,
            &ShrinkStretchAssemblyWidget::btnShrinkStretch_Click);
    connect(m_closeButton, &QPushButton::clicked, this, &ShrinkStretchAssemblyWidget::btnClose_Click);
    // The combined button is wired and captioned but hidden here, which leaves the separate
    // Stretch and Shrink buttons for the user.
    m_shrinkStretchButton->hide();
    m_amountBox->setExactValue(5.0);
    // Comes last, as it writes to the boxes and may reach the scene.
    resetPlane();
}

ShrinkStretchAssemblyWidget::~ShrinkStretchAssemblyWidget() = default;

void ShrinkStretchAssemblyWidget::setupUi()
{
    setObjectName(QStringLiteral("ShrinkStretchAssemblyWidget"));
    resize(288, 330);
    setMinimumHeight(330);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);

    m_directionGroupBox = new QGroupBox(translated("Shrink/Stretch Plane Direction"), this);
    m_directionGroupBox->setObjectName(QStringLiteral("directionGroupBox"));
    auto* directions = new QHBoxLayout(m_directionGroupBox);
    directions->setContentsMargins(6, 6, 6, 6);
    m_widthRadio = new QRadioButton(translated("Left-Right"), m_directionGroupBox);
    m_widthRadio->setObjectName(QStringLiteral("widthOrientationRadioButton"));
    // Left-Right is the starting direction, so getPlaneAxis gives 1 until the user picks another.
    m_widthRadio->setChecked(true);
    m_heightRadio = new QRadioButton(translated("Bottom-Top"), m_directionGroupBox);
    m_heightRadio->setObjectName(QStringLiteral("heightOrientationRadioButton"));
    m_depthRadio = new QRadioButton(translated("Front-Back"), m_directionGroupBox);
    m_depthRadio->setObjectName(QStringLiteral("depthOrientationRadioButton"));
    directions->addWidget(m_widthRadio);
    directions->addWidget(m_heightRadio);
    directions->addWidget(m_depthRadio);
    main->addWidget(m_directionGroupBox);

    m_locationGroupBox = new QGroupBox(translated("Shrink/Stretch Plane Location"), this);
    m_locationGroupBox->setObjectName(QStringLiteral("locationGroupBox"));
    auto* grid = new QGridLayout(m_locationGroupBox);
    grid->setContentsMargins(6, 6, 6, 6);
    const char* const names[3][3] = {
        {"bottom", "height", "top"}, {"left", "width", "right"}, {"front", "depth", "back"}};
    const char* const captions[3][3] = {
        {"Bottom", "Height", "Top"}, {"Left", "Width", "Right"}, {"Front", "Depth", "Back"}};
    // One grid row for each axis, with buttons in the even columns and their boxes in the odd
    // ones: field 2 (the far edge) lands in columns 4 and 5. The arrays hold addresses of the
    // member pointers, so that one loop can create and store all eighteen widgets.
    for (int axis = 0; axis < 3; ++axis)
    {
        QPushButton** buttons[3] = {&m_nearButtons[axis], &m_sizeButtons[axis], &m_farButtons[axis]};
        FractionSpinBox** boxes[3] = {&m_nearBoxes[axis], &m_sizeBoxes[axis], &m_farBoxes[axis]};
        for (int field = 0; field < 3; ++field)
        {
            const QString name = QLatin1String(names[axis][field]);
            *buttons[field] =
                makeSmallButton(m_locationGroupBox, name + QStringLiteral("Button"), captions[axis][field]);
            *boxes[field] = makeLengthBox(m_locationGroupBox, name + QStringLiteral("SpinBox"));
            grid->addWidget(*buttons[field], axis, 2 * field);
            grid->addWidget(*boxes[field], axis, 2 * field + 1);
        }
    }
    main->addWidget(m_locationGroupBox);

    m_amountGroupBox = new QGroupBox(translated("Amount of Shrinking/Stretching"), this);
    m_amountGroupBox->setObjectName(QStringLiteral("amountGroupBox"));
    auto* amountGrid = new QGridLayout(m_amountGroupBox);
    amountGrid->setContentsMargins(6, 6, 6, 6);
    amountGrid->setSpacing(6);
    m_leftAmountButton = makeSmallButton(m_amountGroupBox, QStringLiteral("leftAmountButton"), "Left");
    m_widthAmountButton = makeSmallButton(m_amountGroupBox, QStringLiteral("widthAmountButton"), "Width");
    m_rightAmountButton = makeSmallButton(m_amountGroupBox, QStringLiteral("rightAmountButton"), "Right");
    m_leftAmountBox = makeLengthBox(m_amountGroupBox, QStringLiteral("leftAmountSpinBox"));
    m_widthAmountBox = makeLengthBox(m_amountGroupBox, QStringLiteral("widthAmountSpinBox"));
    m_rightAmountBox = makeLengthBox(m_amountGroupBox, QStringLiteral("rightAmountSpinBox"));
    amountGrid->addWidget(m_leftAmountButton, 0, 0);
    amountGrid->addWidget(m_leftAmountBox, 0, 1);
    amountGrid->addWidget(m_widthAmountButton, 0, 2);
    amountGrid->addWidget(m_widthAmountBox, 0, 3);
    amountGrid->addWidget(m_rightAmountButton, 0, 4);
    amountGrid->addWidget(m_rightAmountBox, 0, 5);
    m_amountBox = makeLengthBox(m_amountGroupBox, QStringLiteral("amountSpinBox"));
    m_amountBox->setMinimumWidth(75);
    m_amountLabel = new QLabel(translated("Shrink/Stretch Amount"), m_amountGroupBox);
    m_amountLabel->setObjectName(QStringLiteral("amountLabel"));
    amountGrid->addWidget(m_amountBox, 1, 0, 1, 2);
    amountGrid->addWidget(m_amountLabel, 1, 2, 1, 4);
    main->addWidget(m_amountGroupBox);

    auto* actions = new QHBoxLayout();
    m_stretchButton = new QPushButton(translated("<-  Stretch  ->"), this);
    m_stretchButton->setObjectName(QStringLiteral("stretchButton"));
    m_shrinkStretchButton = new QPushButton(translated("Stretch/Shrink"), this);
    m_shrinkStretchButton->setObjectName(QStringLiteral("shrinkStretchButton"));
    m_shrinkButton = new QPushButton(translated("->  Shrink  <-"), this);
    m_shrinkButton->setObjectName(QStringLiteral("shrinkButton"));
    actions->addWidget(m_stretchButton);
    actions->addWidget(m_shrinkStretchButton);
    actions->addWidget(m_shrinkButton);
    main->addLayout(actions);

    auto* last = new QHBoxLayout();
    m_changeDimensions = new QCheckBox(translated("Change dimensions after shrinking"), this);
    m_changeDimensions->setObjectName(QStringLiteral("changeDimensionsCheckBox"));
    m_changeDimensions->setChecked(true);
    m_closeButton = new QPushButton(translated("Exit"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    last->addWidget(m_changeDimensions);
    last->addStretch();
    last->addWidget(m_closeButton);
    main->addLayout(last);

    // Reading order, row by row.
    QWidget* order[] = {m_widthRadio, m_heightRadio, m_depthRadio};
    QWidget* previous = order[0];
    // setTabOrder links just two widgets, so the lambda remembers the last one and each call
    // extends the chain. A widget left out, or passed in the wrong place, changes the order for
    // those after it.
    const auto chain = [&previous](QWidget* next)
    {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    chain(m_heightRadio);
    chain(m_depthRadio);
    for (int axis = 0; axis < 3; ++axis)
        for (QWidget* next :
             {static_cast<QWidget*>(m_nearButtons[axis]), static_cast<QWidget*>(m_nearBoxes[axis]),
              static_cast<QWidget*>(m_sizeButtons[axis]), static_cast<QWidget*>(m_sizeBoxes[axis]),
              static_cast<QWidget*>(m_farButtons[axis]), static_cast<QWidget*>(m_farBoxes[axis])})
            chain(next);
    for (QWidget* next : {static_cast<QWidget*>(m_leftAmountButton), static_cast<QWidget*>(m_leftAmountBox),
                          static_cast<QWidget*>(m_widthAmountButton), static_cast<QWidget*>(m_widthAmountBox),
                          static_cast<QWidget*>(m_rightAmountButton), static_cast<QWidget*>(m_rightAmountBox),
                          static_cast<QWidget*>(m_amountBox), static_cast<QWidget*>(m_stretchButton),
                          static_cast<QWidget*>(m_shrinkStretchButton), static_cast<QWidget*>(m_shrinkButton),
                          static_cast<QWidget*>(m_changeDimensions), static_cast<QWidget*>(m_closeButton)})
        chain(next);
}

// The nine location boxes, axis by axis, each as near edge, size, far edge. The boxes of the
// amount group aren't among them, so callers that need m_amountBox add it themselves.
QList<FractionSpinBox*> ShrinkStretchAssemblyWidget::planeBoxes() const
{
    QList<FractionSpinBox*> boxes;
    for (int axis = 0; axis < 3; ++axis)
        boxes << m_nearBoxes[axis] << m_sizeBoxes[axis] << m_farBoxes[axis];
    return boxes;
}

// The result indexes every three-element array of the panel. Width is the fallback, so the answer
// is a valid index even if no radio button is checked.
int ShrinkStretchAssemblyWidget::getPlaneAxis() const
{
    if (m_heightRadio->isChecked())
        return 0;
    if (m_depthRadio->isChecked())
        return 2;
    return 1;
}

// The two flags are kept because resetPlane applies the units again, also after clearControls has
// switched fractions off.
void ShrinkStretchAssemblyWidget::setUnits(bool fraction, bool imperial)
{
    fractionMode = fraction;
    imperialUnits = imperial;
    applyUnits();
}

void ShrinkStretchAssemblyWidget::applyUnits()
{
    QList<FractionSpinBox*> boxes = planeBoxes();
    boxes << m_amountBox;
    for (FractionSpinBox* box : boxes)
    {
        box->lockFractionMode(imperialUnits);
        box->setFractionMode(fractionMode);
    }
}

// Zeroes the plane boxes silently, but leaves the number in m_amountBox alone and only takes it
// out of fraction mode. That is why the box joins the list after the first loop.
void ShrinkStretchAssemblyWidget::clearControls()
{
    QList<FractionSpinBox*> boxes = planeBoxes();
    for (FractionSpinBox* box : boxes)
        setBlocked(box, 0.0);
    boxes << m_amountBox;
    for (FractionSpinBox* box : boxes)
    {
        box->lockFractionMode(false);
        box->setFractionMode(false);
    }
}

// Puts the plane back to its default for the current axis and mode: no thickness along the axis,
// full size across it. For an assembly 30 high, 20 wide and 10 deep with the width axis, the
// location becomes (0, 10, 0) and the extent (30, 0, 10). Any plane the user had set is lost.
void ShrinkStretchAssemblyWidget::resetPlane()
{
    if (!m_assembly)
    {
        clearControls();
        applyUnits();
        return;
    }
    const int a = getPlaneAxis();
    for (int i = 0; i < 3; ++i)
    {
        planeLocation[i] = 0.0f;
        planeExtent[i] = assemblySize[i];
    }
    // Stretching starts from a cut through the middle, moving from the near face. This has to
    // follow the loop, which set the axis to its full extent.
    planeLocation[a] = moveMode ? 0.0f : assemblySize[a] / 2.0f;
    planeExtent[a] = 0.0f;
    updateControls();
    applyUnits();
}

void ShrinkStretchAssemblyWidget::setMoveMode(bool value)
{
    // Leaving early keeps the user's plane when the mode is set again to what it already is; a
    // real change discards it.
    if (value == moveMode)
        return;
    moveMode = value;
    resetPlane();
}

// Called with the bound assembly, it only catches up with a changed size or location and keeps the
// plane if it still fits. Called with another one, or null, it wipes the old plane from the scene
// and starts anew. The assembly's numbers are held as floats, so comparisons with the model cast
// to float first; otherwise a value such as 20.1 would look changed every time.
void ShrinkStretchAssemblyWidget::setAssembly(IAssembly* assembly)
{
    // The bound pointer is only compared: an assembly made where a removed one lived is another one.
    ItemIdentifier identifier;
    // The cast of a null assembly gives null, so the identifier then simply stays as constructed.
    if (const auto* entity = dynamic_cast<const IEntity*>(assembly))
        entity->makeIdentifier(&identifier);
    if (assembly == m_assembly && (!assembly || identifier == assemblyId))
    {
        if (!assembly)
            return;
        const double* location = assembly->getLocation();
        const double* dimensions = assembly->getDimensions();
        bool resized = false;
        for (int i = 0; i < 3; ++i)
            resized = resized || assemblySize[i] != static_cast<float>(dimensions[i]);
        if (resized)
        {
            for (int i = 0; i < 3; ++i)
                assemblySize[i] = static_cast<float>(dimensions[i]);
            // A plane that now sticks out of the assembly is reset, one that still fits stays. If
            // the depth drops from 10 to 8, a plane 10 deep no longer fits and is reset; if the
            // assembly grows, the plane keeps its old extent.
            for (int i = 0; i < 3; ++i)
                if (assemblySize[i] < planeLocation[i] + planeExtent[i])
                {
                    resetPlane();
                    break;
                }
        }
        // The target values feed the amount row and may have been changed by applyAmountButton, so
        // they are compared separately from assemblySize.
        bool same = true;
        for (int i = 0; i < 3; ++i)
            same = same && targetLocation[i] == static_cast<float>(location[i]) &&
                   targetSize[i] == static_cast<float>(dimensions[i]);
        // With nothing new to show, the boxes aren't rewritten, which would wipe out a value being
        // typed, and the scene isn't repainted.
        if (same)
            return;
        for (int i = 0; i < 3; ++i)
        {
            targetLocation[i] = static_cast<float>(location[i]);
            targetSize[i] = static_cast<float>(dimensions[i]);
        }
        updateControls();
        return;
    }
    // Must happen before m_assembly and assemblyId change, because showPlaneInScene finds the
    // scene object through them. Done later, the old assembly would keep showing its plane.
    if (m_assembly)
    {
        std::fill(planeExtent, planeExtent + 3, 0.0f);
        std::fill(planeLocation, planeLocation + 3, 0.0f);
        showPlaneInScene();
    }
    m_assembly = assembly;
    if (!assembly)
        return;
    assemblyId = identifier;
    for (int i = 0; i < 3; ++i)
    {
        assemblySize[i] = targetSize[i] = static_cast<float>(assembly->getDimensions()[i]);
        targetLocation[i] = static_cast<float>(assembly->getLocation()[i]);
    }
    // Needs the new assemblySize, from which it works out the default plane.
    resetPlane();
}

// The old connections have to go first: a button left connected to both slots would stretch and
// shrink on one click. With crossed set, the two buttons swap their slots but keep their places
// and captions.
void ShrinkStretchAssemblyWidget::rewireActions(bool crossed)
{
    disconnect(m_stretchButton, nullptr, this, nullptr);
    disconnect(m_shrinkButton, nullptr, this, nullptr);
    connect(m_stretchButton, &QPushButton::clicked, this,
            crossed ? &ShrinkStretchAssemblyWidget::shrinkAssembly
                    : &ShrinkStretchAssemblyWidget::stretchAssembly,
            Qt::UniqueConnection);
    connect(m_shrinkButton, &QPushButton::clicked, this,
            crossed ? &ShrinkStretchAssemblyWidget::stretchAssembly
                    : &ShrinkStretchAssemblyWidget::shrinkAssembly,
            Qt::UniqueConnection);
}

// Brings the whole panel and the scene in line with the plane and target fields. Methods that
// change those fields call this afterwards instead of writing to the plane boxes themselves. Since
// each box is written through setBlocked, an edit that was clamped is replaced by the value really
// in use, with no further slot running.
void ShrinkStretchAssemblyWidget::updateControls()
{
    const int a = getPlaneAxis();
    {
        const QSignalBlocker blockPanel(this);
        // Back to the plain wiring each time; the move captions further down cross it again where
        // needed. Without this, a switch from the width axis to another would leave the buttons
        // swapped.
        rewireActions(false);
        for (int i = 0; i < 3; ++i)
        {
            setBlocked(m_nearBoxes[i], planeLocation[i]);
            // Added as doubles, so that the sum isn't rounded to float once more before it is
            // shown.
            setBlocked(m_farBoxes[i], double(planeLocation[i]) + double(planeExtent[i]));
            setBlocked(m_sizeBoxes[i], planeExtent[i]);
        }
        // The amount row has a single set of boxes, which shows the target location and size on
        // the current axis and so changes with the direction.
        setBlocked(m_leftAmountBox, targetLocation[a]);
        setBlocked(m_widthAmountBox, targetSize[a]);
        setBlocked(m_rightAmountBox, double(targetLocation[a]) + double(targetSize[a]));
    }
    for (int i = 0; i < 3; ++i)
        for (QWidget* widget :
             {static_cast<QWidget*>(m_nearButtons[i]), static_cast<QWidget*>(m_nearBoxes[i]),
              static_cast<QWidget*>(m_sizeButtons[i]), static_cast<QWidget*>(m_sizeBoxes[i]),
              static_cast<QWidget*>(m_farButtons[i]), static_cast<QWidget*>(m_farBoxes[i])})
            widget->setEnabled(true);
    // In move mode the thickness along the axis can't be edited, so it stays at the zero given by
    // resetPlane. Everything was enabled just before, which releases the row that was locked for
    // the previous axis.
    m_sizeButtons[a]->setEnabled(!moveMode);
    m_sizeBoxes[a]->setEnabled(!moveMode);
    m_leftAmountButton->setText(translated(AmountCaptions[a][0]));
    m_widthAmountButton->setText(translated(AmountCaptions[a][1]));
    m_rightAmountButton->setText(translated(AmountCaptions[a][2]));

    if (!moveMode)
    {
        m_directionGroupBox->setTitle(translated("Shrink/Stretch Plane Direction"));
        m_locationGroupBox->setTitle(translated("Shrink/Stretch Plane Location"));
        m_amountGroupBox->setTitle(translated("Amount of Shrinking/Stretching"));
        m_shrinkStretchButton->setText(translated("Shrink/Stretch"));
        m_amountLabel->setText(translated("Shrink/Stretch Amount"));
        m_stretchButton->setText(translated("<-  Stretch  ->"));
        m_shrinkButton->setText(translated("->  Shrink  <-"));
        m_changeDimensions->setText(translated("Change dimensions after shrinking"));
    }
    else
    {
        struct Captions
        {
            const char* move;
            const char* amount;
            const char* stretch;
            const char* shrink;
            const char* change;
        };
        // Indexed by axis, like the plane arrays: up and down for 0, left and right for 1, back
        // and front for 2.
        static const Captions byAxis[3] = {{"Move Up/Down", "Move Up/Down Amount", "Move Up", "Move Down",
                                            "Change height after moving down"},
                                           {"Move Right/Left", "Move Right/Left Amount", "Move Left",
                                            "Move Right", "Change width after moving left"},
                                           {"Move To Back/Front", "Move To Back/Front Amount", "Move To Back",
                                            "Move To Front", "Change depth after moving to front"}};
        const Captions& captions = byAxis[a];
        m_directionGroupBox->setTitle(translated("Move Plane Direction"));
        m_locationGroupBox->setTitle(translated("Move Plane Location"));
        m_amountGroupBox->setTitle(translated("Move Amount"));
        m_shrinkStretchButton->setText(translated(captions.move));
        m_amountLabel->setText(translated(captions.amount));
        m_stretchButton->setText(translated(captions.stretch));
        m_shrinkButton->setText(translated(captions.shrink));
        m_changeDimensions->setText(translated(captions.change));
        // On the left-right axis the buttons are crossed, so that "Move Left" moves left.
        rewireActions(a == 1);
    }
    showPlaneInScene();
}

// Hands the plane to the 3D view. The scene's vectors are ordered width, depth, height while the
// panel's arrays run height, width, depth, hence the indexes 1, 2, 0: the location (0, 10, 0)
// becomes (10, 0, 0). Does nothing if no assembly is bound or the scene has no object for its
// identifier.
void ShrinkStretchAssemblyWidget::showPlaneInScene()
{
    if (!m_assembly)
        return;
    Assembly* scene = SceneRegistry::getInstance().findAssembly(assemblyId);
    if (!scene)
        return;
    scene->setStretchPlanePosition(Ogre::Vector3(planeLocation[1], planeLocation[2], planeLocation[0]));
    scene->setStretchPlaneSize(Ogre::Vector3(planeExtent[1], planeExtent[2], planeExtent[0]));
    // Rebuild first, then ask for the repaint, so that the new geometry is what gets drawn.
    scene->rebuild(Object::GeometryChanged);
    getController()->notifyModelChanged(eElementChangeSource::ecsRepaint, nullptr);
}

// Tests a proposed plane before it replaces the current one; message is written only when the
// result is false. Each dimension must lie within the assembly, and at most one may be thinner
// than 0.1. An extent of (30, 0, 10) passes with one thin dimension, while (30, 0, 0.05) has two
// and is refused, as it would be a line rather than a plane.
bool ShrinkStretchAssemblyWidget::validatePlane(const float location[3], const float extent[3],
                                                QString& message) const
{
    bool valid = true;
    int thin = 0;
    for (int i = 0; i < 3; ++i)
    {
        if (location[i] < 0.0f || assemblySize[i] < location[i] + extent[i])
        {
            message = translated("Stretch plane out of the assembly");
            valid = false;
            break;
        }
        if (extent[i] < 0.0f)
        {
            message = translated("Negative value of stretch plane dimension");
            valid = false;
            break;
        }
        if (extent[i] < 0.1f)
            ++thin;
    }
    if (thin >= 2)
    {
        message = translated("At least two stretch plane dimensions must be more then zero");
        valid = false;
    }
    return valid;
}

// The pressed button recomputes its own value from the two other boxes in the row. With near 4,
// size 6 and far 12, the near button gives a plane from 6 to 12, the size button one from 4 to 12,
// and the far button one from 4 to 10.
void ShrinkStretchAssemblyWidget::applyLocationButton(int axis, Field field)
{
    const double nearEdge = m_nearBoxes[axis]->value();
    const double size = m_sizeBoxes[axis]->value();
    const double farEdge = m_farBoxes[axis]->value();
    // Works on copies, so that a refused plane leaves the current one as it was.
    float location[3] = {planeLocation[0], planeLocation[1], planeLocation[2]};
    float extent[3] = {planeExtent[0], planeExtent[1], planeExtent[2]};
    // Caught ahead of validatePlane to give a message that names the two boxes of this axis. The
    // refresh then puts the valid numbers back.
    if (field == Field::Size && farEdge < nearEdge)
    {
        static const char* const messages[3] = {"\"Bottom\" has to be less or equal to \"Top\"",
                                                "\"Left\" has to be less or equal to \"Right\"",
                                                "\"Front\" has to be less or equal to \"Back\""};
        platform::warning(this, QStringLiteral("Warning"), translated(messages[axis]));
        updateControls();
        return;
    }
    switch (field)
    {
    case Field::Near:
        location[axis] = static_cast<float>(farEdge - size);
        extent[axis] = static_cast<float>(size);
        break;
    case Field::Size:
        extent[axis] = static_cast<float>(farEdge - nearEdge);
        location[axis] = static_cast<float>(nearEdge);
        break;
    case Field::Far:
        location[axis] = static_cast<float>(nearEdge);
        extent[axis] = static_cast<float>(size);
        break;
    }
    QString message;
    if (validatePlane(location, extent, message))
    {
        std::copy(location, location + 3, planeLocation);
        std::copy(extent, extent + 3, planeExtent);
    }
    else
        platform::warning(this, QStringLiteral("Warning"), message);
    // Runs in both cases: it shows the accepted plane, or restores the boxes after a refusal.
    updateControls();
}

// Tells the user's edits from other value changes. Asking uses up the mark, so call it once for
// each change; a box that still has the focus counts as typed either way.
bool ShrinkStretchAssemblyWidget::isTypedValue(FractionSpinBox* box)
{
    const bool typed = box->property(TypedProperty).toBool();
    box->setProperty(TypedProperty, false);
    return box->hasFocus() || typed;
}

// Moves the plane and keeps its extent, stopping where the far edge meets the assembly. With a
// size of 20 and an extent of 6, typing 18 gives a location of 14.
void ShrinkStretchAssemblyWidget::typedNear(int axis, double value)
{
    if (!isTypedValue(m_nearBoxes[axis]))
        return;
    planeLocation[axis] = std::min(static_cast<float>(value), assemblySize[axis] - planeExtent[axis]);
    updateControls();
}

// Moves the plane by its far edge, again with the extent unchanged. The edge is held between the
// extent and the assembly's size, so the location can't fall below 0: with a size of 20 and an
// extent of 6, typing 4 gives an edge of 6 and a location of 0, typing 25 an edge of 20 and a
// location of 14.
void ShrinkStretchAssemblyWidget::typedFar(int axis, double value)
{
    if (!isTypedValue(m_farBoxes[axis]))
        return;
    const float edge = std::max(std::min(static_cast<float>(value), assemblySize[axis]), planeExtent[axis]);
    planeLocation[axis] = edge - planeExtent[axis];
    updateControls();
}

// Resizes from a fixed near edge, limited by the room left up to the far side of the assembly.
void ShrinkStretchAssemblyWidget::typedExtent(int axis, double value)
{
    if (!isTypedValue(m_sizeBoxes[axis]))
        return;
    float extent = std::min(static_cast<float>(value), assemblySize[axis] - planeLocation[axis]);
    // Keeps the rule of validatePlane that only one dimension may be thin. With an extent of (30,
    // 0, 10), typing 0 for the height gives 0.1, because the width is thin already; typing 0 for
    // the width is accepted, because the other two are thick.
    for (int other = 0; other < 3; ++other)
        if (other != axis && planeExtent[other] < 0.1f)
            extent = std::max(extent, 0.1f);
    planeExtent[axis] = extent;
    updateControls();
}

// This slot and the eight after it only add the axis number, since valueChanged carries the value
// but not the box it came from.
void ShrinkStretchAssemblyWidget::bottomChanged(double value)
{
    typedNear(0, value);
}
void ShrinkStretchAssemblyWidget::leftChanged(double value)
{
    typedNear(1, value);
}
void ShrinkStretchAssemblyWidget::frontChanged(double value)
{
    typedNear(2, value);
}
void ShrinkStretchAssemblyWidget::topChanged(double value)
{
    typedFar(0, value);
}
void ShrinkStretchAssemblyWidget::rightChanged(double value)
{
    typedFar(1, value);
}
void ShrinkStretchAssemblyWidget::backChanged(double value)
{
    typedFar(2, value);
}
void ShrinkStretchAssemblyWidget::heightChanged(double value)
{
    typedExtent(0, value);
}
void ShrinkStretchAssemblyWidget::widthChanged(double value)
{
    typedExtent(1, value);
}
void ShrinkStretchAssemblyWidget::depthChanged(double value)
{
    typedExtent(2, value);
}

// The nine click slots likewise fix the axis and the field to be recomputed. These read the boxes
// directly and ignore the typed mark.
void ShrinkStretchAssemblyWidget::btnBottom_Click()
{
    applyLocationButton(0, Field::Near);
}
void ShrinkStretchAssemblyWidget::btnHeight_Click()
{
    applyLocationButton(0, Field::Size);
}
void ShrinkStretchAssemblyWidget::btnTop_Click()
{
    applyLocationButton(0, Field::Far);
}
void ShrinkStretchAssemblyWidget::btnLeft_Click()
{
    applyLocationButton(1, Field::Near);
}
void ShrinkStretchAssemblyWidget::btnWidth_Click()
{
    applyLocationButton(1, Field::Size);
}
void ShrinkStretchAssemblyWidget::btnRight_Click()
{
    applyLocationButton(1, Field::Far);
}
void ShrinkStretchAssemblyWidget::btnFront_Click()
{
    applyLocationButton(2, Field::Near);
}
void ShrinkStretchAssemblyWidget::btnDepth_Click()
{
    applyLocationButton(2, Field::Size);
}
void ShrinkStretchAssemblyWidget::btnBack_Click()
{
    applyLocationButton(2, Field::Far);
}

// Works out a target for the current axis and from it the amount to stretch or shrink by; the
// model isn't touched until Stretch or Shrink is pressed. If the width was 20 and the boxes say
// left 0 and width 25, the Right button sets the right edge to 25 and the amount to 5.
void ShrinkStretchAssemblyWidget::applyAmountButton(Field field)
{
    const int a = getPlaneAxis();
    // Read before targetSize is overwritten below, as the amount is the difference between the
    // two.
    const double old = targetSize[a];
    double amount = m_amountBox->value();
    double nearEdge = 0.0;
    double size = 0.0;
    switch (field)
    {
    case Field::Near:
        size = m_widthAmountBox->value();
        // Never below 0: with a right edge of 5 and a size of 8, the near edge becomes 0 and the
        // right edge is then rewritten as 8.
        nearEdge = std::max(0.0, m_rightAmountBox->value() - size);
        break;
    case Field::Size:
    {
        nearEdge = m_leftAmountBox->value();
        // A far edge lying before the near one is raised to it, so the size is at least 0.
        const double farEdge = std::max(m_rightAmountBox->value(), nearEdge);
        size = farEdge - nearEdge;
        break;
    }
    case Field::Far:
        nearEdge = m_leftAmountBox->value();
        size = m_widthAmountBox->value();
        break;
    }
    // Compared as floats, because the old size was stored as one and rounding alone must not count
    // as a change. If the size is the same, the amount already in the box is kept.
    if (static_cast<float>(size) != static_cast<float>(old))
        amount = size - old;
    targetLocation[a] = static_cast<float>(nearEdge);
    targetSize[a] = static_cast<float>(size);
    if (field == Field::Near)
        setBlocked(m_leftAmountBox, nearEdge);
    if (field == Field::Size)
        setBlocked(m_widthAmountBox, size);
    // Rewritten for every button, since the limits above may have moved the far edge.
    setBlocked(m_rightAmountBox, nearEdge + size);
    // The sign is dropped: going from 20 to 15 shows 5, just as going to 25 does, and the user
    // chooses the direction with the Stretch or Shrink button.
    m_amountBox->setExactValue(std::fabs(amount));
}

void ShrinkStretchAssemblyWidget::btnLeftAmount_Click()
{
    applyAmountButton(Field::Near);
}
void ShrinkStretchAssemblyWidget::btnWidthAmount_Click()
{
    applyAmountButton(Field::Size);
}
void ShrinkStretchAssemblyWidget::btnRightAmount_Click()
{
    applyAmountButton(Field::Far);
}

// The panel doesn't hide itself; it asks through a command for the mode to be switched off, and
// shows the messages if that fails.
void ShrinkStretchAssemblyWidget::btnClose_Click()
{
    std::list<std::string> messages;
    if (!getController()->executeCommand(CSwitchOnOffShrinkStretchCommand::create(false, false), &messages))
        showErrorList(this, messages);
}

void ShrinkStretchAssemblyWidget::btnShrinkStretch_Click()
{
    const double amount = m_amountBox->value();
    if (amount > 0.0)
        stretchAssembly();
    else if (amount < 0.0)
        shrinkAssembly();
}

// Collects the panel's state by value for the planner, which gets the assembly's identifier
// instead of the bound pointer.
ShrinkStretchSetup ShrinkStretchAssemblyWidget::setup() const
{
    ShrinkStretchSetup s;
    for (int i = 0; i < 3; ++i)
    {
        s.planeLocation[i] = planeLocation[i];
        s.planeExtent[i] = planeExtent[i];
        s.assemblySize[i] = assemblySize[i];
    }
    s.assemblyId = assemblyId;
    s.axis = getPlaneAxis();
    s.moveMode = moveMode;
    return s;
}

// Which button leads here depends on rewireActions: when moving along the width axis it is the one
// named m_shrinkButton. The amount is passed as shown, and the method called on the planner
// carries the direction.
void ShrinkStretchAssemblyWidget::stretchAssembly()
{
    if (!m_assembly)
        return;
    Prompts prompts(this);
    ShrinkStretchPlanner(setup(), getController()).stretch(m_amountBox->value(), prompts);
}

// The counterpart of stretchAssembly, with one more input: the check box that decides whether the
// dimensions change afterwards.
void ShrinkStretchAssemblyWidget::shrinkAssembly()
{
    if (!m_assembly)
        return;
    Prompts prompts(this);
    ShrinkStretchPlanner(setup(), getController())
        .shrink(m_amountBox->value(), m_changeDimensions->isChecked(), prompts);
}

// A switch of direction fires this twice, for the button going off and the one going on. That does
// no harm, as resetPlane reads the axis afresh and builds the plane from nothing.
void ShrinkStretchAssemblyWidget::changeOrientationToggled(bool)
{
    resetPlane();
}
