// The joinery edging dialog: type pages, position controls, checks and the exchange with the panel.
#include "dialogs/boarddetails/CJoineryEdgingDialog.h"

#include "codes/Units.h"
#include "commands/IController.h"
#include "dialogs/boarddetails/AppliedChange.h"
#include "dialogs/boarddetails/EdgingPictures.h"
#include "dialogs/boarddetails/JoineryRules.h"
#include "forms/BoardDetailsForm.h"
#include "geometryrules/MaterialUnits.h"
#include "helpers/joineryOutsideMessage.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CJoinery.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace joineryrules;

namespace
{
QLabel* columnCaption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A maximum of zero or less leaves the input's own limit in place. The minimum of zero keeps
// negative lengths out of every box made here.
FractionSpinBox* lengthBox(QWidget* parent, int decimals, double maximum)
{
    auto* box = new FractionSpinBox(parent);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setDecimals(decimals);
    box->setMinimum(0.0);
    if (maximum > 0.0)
        box->setMaximum(maximum);
    return box;
}

// Without a controller or a model the project counts as not metric, so the suggested values fall
// back to the imperial ones.
bool isMetricProject()
{
    IModel* model = getController() ? getController()->getModel() : nullptr;
    return model && !units::isImperial(model->getUnits());
}

// The suggested depth of cut of a dado, groove or rabbet: half an inch in an imperial project, 10 mm in a
// metric one (a router or saw setting a workshop uses, not 12.7).
double defaultDepthOfCut()
{
    constexpr double halfInch = 0.5;
    constexpr double metricDepth = 10.0;
    IModel* model = getController() ? getController()->getModel() : nullptr;
    const Units units = model ? model->getUnits() : Units::Imperial;
    // Each constant is converted from its own system to the unit the model reports, so the
    // suggestion fits the project's other lengths.
    return isMetricProject() ? helpers::convertLength(metricDepth, Units::Metric, units)
                             : helpers::convertLength(halfInch, Units::Imperial, units);
}

// A third of the edge's height as the suggested width of the cut; in a metric project in whole millimetres.
double defaultThird(double height)
{
    // In a metric project a height of 19 gives 6.33 and is rounded to 6. A height of 1.2 gives 0.4
    // and stays as it is, because rounding would turn it into zero.
    const double third = height / 3.0;
    return isMetricProject() && third >= 1.0 ? std::round(third) : third;
}

// The types in list order: None, then Tenon to GrooveFlipped.
JoineryType typeAtPosition(int position)
{
    // Position 1 is Tenon and position 3 is the type two codes after it. This holds only while the
    // codes are consecutive and the list is filled in code order.
    return position <= 0 ? JoineryType::None
                         : kindFromValue<JoineryType>(kindValue(JoineryType::Tenon) + position - 1);
}

// Tenon to GrooveFlipped, the types with a page of their own.
std::vector<JoineryType> typesWithPages()
{
    // The type list and the stacked pages are both filled from this sequence, which keeps their
    // positions equal. A new type must lie between the two end codes to get a page.
    std::vector<JoineryType> types;
    for (int code = kindValue(JoineryType::Tenon); code <= kindValue(JoineryType::GrooveFlipped); ++code)
        types.push_back(kindFromValue<JoineryType>(code));
    return types;
}
} // namespace

// The dialog edits its own joinery object and gives it to the panel only on OK. A parent that is
// not a board details panel leaves the panel pointer null; edge sizes then read as zero and OK
// applies nothing. The signals are connected after the form is built, because adding the first
// list item already changes the current index and would run the type handler too early.
CJoineryEdgingDialog::CJoineryEdgingDialog(QWidget* parent, Qt::WindowFlags flags)
    : CHelpDialog(QStringLiteral("joineryedging.html"), parent, flags),
      m_joinery(std::make_unique<CJoinery>()), m_form(dynamic_cast<BoardDetailsForm*>(parent))
{
    buildForm();
    connect(m_typeList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CJoineryEdgingDialog::cbEdgingType_textChanged);
    connect(m_verticalOffset, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &CJoineryEdgingDialog::heightChangedTypeGroove);
    connect(m_btnOk, &QPushButton::clicked, this, &CJoineryEdgingDialog::btnOk_Click);
    connect(m_btnCancel, &QPushButton::clicked, this, &CJoineryEdgingDialog::btnCancel_Click);
    // Escape rejects like Cancel.
    connect(this, &QDialog::rejected, this, &CJoineryEdgingDialog::btnCancel_Click);
}

CJoineryEdgingDialog::~CJoineryEdgingDialog() = default;

void CJoineryEdgingDialog::buildForm()
{
    setWindowTitle(QStringLiteral("Joinery Edging"));
    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);

    auto* typeColumn = new QVBoxLayout;
    typeColumn->addWidget(columnCaption(QStringLiteral("Type (Image / Name)"), this));
    m_typeList = new QComboBox(this);
    m_typeList->setObjectName(QStringLiteral("cbEdgingType"));
    m_typeList->setIconSize(QSize(231, 130));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int desktopHeight = screen ? screen->geometry().height() : 1080;
    // Between one and four pictures are shown at a time. A screen 1080 high gives (1080 - 130) / 2
    // = 475, and 475 / 130 = 3 rows.
    m_typeList->setMaxVisibleItems(std::max(1, std::min(4, ((desktopHeight - 130) / 2) / 130)));
    m_typeList->view()->setAutoScroll(false);
    m_typeList->view()->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Each item carries its type code as data, so loading can find a type by code and reading does
    // not depend on the position.
    m_typeList->addItem(QIcon(edgingpictures::noneIcon()), QString(), kindValue(JoineryType::None));
    for (JoineryType type : typesWithPages())
        m_typeList->addItem(QIcon(edgingpictures::joineryPicture(type)), QString(), kindValue(type));
    typeColumn->addWidget(m_typeList);
    typeColumn->addStretch();
    columns->addLayout(typeColumn);

    auto* dimensionColumn = new QVBoxLayout;
    dimensionColumn->addWidget(columnCaption(QStringLiteral("Dimensions"), this));
    m_pages = new QStackedWidget(this);
    // The outer vector is indexed by type code, so it needs one place more than the highest code.
    // Codes without a page keep an empty list.
    m_dimensionBoxes.resize(std::size_t(kindValue(JoineryType::GrooveFlipped)) + 1);
    // An empty page stands for None at index 0, so a list position can be used directly as a page
    // index.
    m_pages->addWidget(new QWidget(m_pages));
    for (JoineryType type : typesWithPages())
    {
        auto* page = new QWidget(m_pages);
        auto* grid = new QGridLayout(page);
        const QStringList captions = dimensionCaptions(type);
        for (int i = 0; i < captions.size(); ++i)
        {
            const bool angle = captions[i] == QLatin1String("A");
            // A dovetail's angle is entered without decimals; the other boxes take four.
            const bool dovetailAngle = angle && joinery::isDovetail(type);
            // The tongue's "Lengthen By" keeps the input's own maximum.
            const double maximum = type == JoineryType::TongueAndGroove ? 0.0 : 1000000000.0;
            FractionSpinBox* box = lengthBox(page, dovetailAngle ? 0 : 4, maximum);
            box->setMaximumWidth(65);
            grid->addWidget(new QLabel(captions[i], page), i, 0);
            grid->addWidget(box, i, 1);
            // Boxes are stored in caption order, and that order is also the index order of the
            // joinery's dimensions.
            m_dimensionBoxes[std::size_t(kindValue(type))].push_back(box);
        }
        grid->setRowStretch(int(captions.size()), 1);
        m_pages->addWidget(page);
    }
    dimensionColumn->addWidget(m_pages);
    columns->addLayout(dimensionColumn);

    // The machine code is carried through unchanged: its column stays hidden.
    auto* machineColumn = new QWidget(this);
    auto* machineLayout = new QVBoxLayout(machineColumn);
    machineLayout->addWidget(columnCaption(QStringLiteral("Machine"), machineColumn));
    m_machine = new QComboBox(machineColumn);
    m_machine->addItems({QStringLiteral("Router"), QStringLiteral("Table saw")});
    machineLayout->addWidget(m_machine);
    columns->addWidget(machineColumn);
    machineColumn->hide();

    auto* noteColumn = new QVBoxLayout;
    noteColumn->addWidget(columnCaption(QStringLiteral("Note"), this));
    m_notes = new QPlainTextEdit(this);
    m_notes->setMaximumWidth(150);
    noteColumn->addWidget(m_notes);
    columns->addLayout(noteColumn);

    auto* vertical = new QGroupBox(QStringLiteral("Vertical Position"), this);
    auto* verticalLayout = new QHBoxLayout(vertical);
    m_verticalCenter = new QRadioButton(QStringLiteral("Center"), vertical);
    m_verticalOffsetButton = new QRadioButton(QStringLiteral("Vertical offset"), vertical);
    m_verticalOffset = lengthBox(vertical, 4, 1000000000.0);
    m_verticalOffset->setObjectName(QStringLiteral("doubleSpinBoxVerticalOffset"));
    m_heightLabel = new QLabel(QStringLiteral("      Joinery height"), vertical);
    m_height = lengthBox(vertical, 4, 1000000000.0);
    for (QWidget* w : std::initializer_list<QWidget*>{m_verticalCenter, m_verticalOffsetButton,
                                                      m_verticalOffset, m_heightLabel, m_height})
        verticalLayout->addWidget(w);
    outer->addWidget(vertical);

    auto* horizontal = new QGroupBox(QStringLiteral("Horizontal Position"), this);
    auto* horizontalLayout = new QHBoxLayout(horizontal);
    m_horizontalCenter = new QRadioButton(QStringLiteral("Center"), horizontal);
    m_horizontalOffsetButton = new QRadioButton(QStringLiteral("Horizontal offset"), horizontal);
    m_horizontalOffset = lengthBox(horizontal, 4, 1000000000.0);
    m_lengthLabel = new QLabel(QStringLiteral("          Joinery length"), horizontal);
    m_length = lengthBox(horizontal, 4, 1000000000.0);
    for (QWidget* w : std::initializer_list<QWidget*>{m_horizontalCenter, m_horizontalOffsetButton,
                                                      m_horizontalOffset, m_lengthLabel, m_length})
        horizontalLayout->addWidget(w);
    outer->addWidget(horizontal);
    for (FractionSpinBox* box : {m_verticalOffset, m_height, m_horizontalOffset, m_length})
        box->setSingleStep(1.0);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_btnOk = new QPushButton(QStringLiteral("Ok"), this);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Enter pressed in an input must not trigger OK or Cancel, so neither button may become the
    // automatic default.
    m_btnOk->setAutoDefault(false);
    m_btnCancel->setAutoDefault(false);
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnCancel);
    outer->addLayout(buttons);

    // The initial state: every position control off, both "Center" choices as the form has them.
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_verticalCenter, m_verticalOffsetButton, m_verticalOffset, m_heightLabel, m_height,
             m_horizontalCenter, m_horizontalOffsetButton, m_horizontalOffset, m_lengthLabel, m_length})
        w->setEnabled(false);
    // Each pair of radio buttons has its own group box as parent, so checking one here does not
    // affect the other pair. The vertical pair starts on Center and the horizontal pair on the
    // offset.
    m_verticalCenter->setChecked(true);
    m_horizontalOffsetButton->setChecked(true);
    setMinimumWidth(539);
}

// A code outside the table yields a shared empty list, so callers can loop over the result without
// checking the type first.
const std::vector<FractionSpinBox*>& CJoineryEdgingDialog::dimensionBoxes(JoineryType type) const
{
    static const std::vector<FractionSpinBox*> none;
    const int code = kindValue(type);
    return code >= 0 && code < int(m_dimensionBoxes.size()) ? m_dimensionBoxes[std::size_t(code)] : none;
}

// The boxes of all pages are set, not just those of the visible one, because the user can switch
// the type later without another call.
void CJoineryEdgingDialog::applyUnits(bool lock, bool fractions)
{
    std::vector<FractionSpinBox*> boxes{m_verticalOffset, m_height, m_horizontalOffset, m_length};
    for (const auto& page : m_dimensionBoxes)
        boxes.insert(boxes.end(), page.begin(), page.end());
    for (FractionSpinBox* box : boxes)
    {
        box->lockFractionMode(lock);
        box->setFractionMode(fractions);
    }
}

// Zero stands for no panel; the defaults computed from it are then zero as well.
double CJoineryEdgingDialog::edgeLength() const
{
    return m_form ? m_form->edgeLength() : 0.0;
}

double CJoineryEdgingDialog::edgeHeight() const
{
    return m_form ? m_form->thickness() : 0.0;
}

// A stored length of zero means the whole edge, which is how OK writes it. Values closer to zero
// than 0.000001 are treated the same way.
void CJoineryEdgingDialog::defaultToEdgeLength(double& value) const
{
    if (std::fabs(value) < 1e-6)
        value = edgeLength();
}

void CJoineryEdgingDialog::defaultToEdgeHeight(double& value) const
{
    if (std::fabs(value) < 1e-6)
        value = edgeHeight();
}

// With no current item the data is invalid and the answer is None.
JoineryType CJoineryEdgingDialog::selectedType() const
{
    const QVariant data = m_typeList->currentData();
    return data.isValid() ? kindFromValue<JoineryType>(data.toInt()) : JoineryType::None;
}

// An index beyond the type's boxes is ignored, so a type with fewer boxes, or none, needs no
// special handling by the caller.
void CJoineryEdgingDialog::setDimension(JoineryType type, int index, double value)
{
    const auto& boxes = dimensionBoxes(type);
    if (index < int(boxes.size()))
        boxes[std::size_t(index)]->setExactValue(value);
}

std::vector<double> CJoineryEdgingDialog::readDimensions(JoineryType type) const
{
    std::vector<double> values;
    for (FractionSpinBox* box : dimensionBoxes(type))
        values.push_back(box->value());
    return values;
}

// Works on a copy, so the panel's joinery stays untouched while the user edits. Null loads an
// empty joinery that covers the whole edge.
void CJoineryEdgingDialog::loadFromEdge(const IJoinery* joinery)
{
    auto working = std::make_unique<CJoinery>();
    working->setDimensions({});
    if (joinery)
        working->copyProperties(*joinery);
    double length = working->getLength();
    double height = working->getHeight();
    defaultToEdgeLength(length);
    defaultToEdgeHeight(height);
    working->setLength(length);
    working->setHeight(height);
    // The new copy must be in place before the list index changes below, because the type handler
    // compares the selection with the type stored here.
    m_joinery = std::move(working);

    const JoineryType type = m_joinery->joineryType();
    // A changed index runs the type handler at once, which sets the page, the controls and some
    // values. The stored values are written after it so that they win. A type missing from the
    // list gives index -1 and an empty page.
    m_typeList->setCurrentIndex(m_typeList->findData(kindValue(type)));
    m_machine->setCurrentIndex(m_joinery->getMachine());
    m_verticalOffset->setExactValue(m_joinery->getVerticalOffset());
    m_length->setExactValue(m_joinery->getLength());
    m_horizontalOffset->setExactValue(m_joinery->getHorizontalOffset());
    // The height comes after the vertical offset on purpose: for a groove, a change of the offset
    // recomputes the height and would overwrite the stored one.
    m_height->setExactValue(m_joinery->getHeight());
    m_notes->setPlainText(QString::fromStdString(m_joinery->getNotes()));
    (m_joinery->isCenteredHorizontally() ? m_horizontalCenter : m_horizontalOffsetButton)->setChecked(true);
    (m_joinery->isCenteredVertically() ? m_verticalCenter : m_verticalOffsetButton)->setChecked(true);
    const std::vector<double> dimensions = m_joinery->getDimensions();
    // Boxes without a stored dimension show zero, and stored dimensions beyond the last box are
    // not shown.
    for (std::size_t i = 0; i < dimensionBoxes(type).size(); ++i)
        setDimension(type, int(i), i < dimensions.size() ? dimensions[i] : 0.0);
}

// One mask drives all position controls. An offset bit enables the radio button together with its
// box, and a missing "checked" bit selects Center, so an earlier choice of the user is replaced.
// Disabled boxes keep their values, and OK still reads them.
void CJoineryEdgingDialog::setPositionControls(int mask)
{
    m_verticalCenter->setEnabled(mask & VerticalCenterEnabled);
    m_verticalOffsetButton->setEnabled(mask & VerticalOffsetEnabled);
    m_verticalOffset->setEnabled(mask & VerticalOffsetEnabled);
    ((mask & VerticalOffsetChecked) ? m_verticalOffsetButton : m_verticalCenter)->setChecked(true);
    m_horizontalCenter->setEnabled(mask & HorizontalCenterEnabled);
    m_horizontalOffsetButton->setEnabled(mask & HorizontalOffsetEnabled);
    m_horizontalOffset->setEnabled(mask & HorizontalOffsetEnabled);
    ((mask & HorizontalOffsetChecked) ? m_horizontalOffsetButton : m_horizontalCenter)->setChecked(true);
    m_heightLabel->setEnabled(mask & HeightEnabled);
    m_height->setEnabled(mask & HeightEnabled);
    m_lengthLabel->setEnabled(mask & LengthEnabled);
    m_length->setEnabled(mask & LengthEnabled);
}

// Runs both when the user picks a type and when loading selects one. Some values are forced on
// each run because the type dictates them; the others are suggestions, filled in only when the
// type differs from the stored one.
void CJoineryEdgingDialog::cbEdgingType_textChanged(int index)
{
    m_pages->setCurrentIndex(std::max(0, index));
    const JoineryType stored = m_joinery->joineryType();
    const double L = edgeLength();
    const double H = edgeHeight();
    const JoineryType type = index < 0 ? JoineryType::None : typeAtPosition(index);
    // While loading, the selected type equals the stored one, so no suggestions are written. OK
    // stores the type before its checks, so after a refusal that type counts as stored too.
    const bool fresh = type != stored;
    setPositionControls(positionMask(type));
    switch (type)
    {
    case JoineryType::Tenon:
        if (fresh)
        {
            // An edge 18 high suggests 6 here; unlike the suggestions for cuts, this third is not
            // rounded in metric projects.
            setDimension(type, 0, H / 3.0);
            m_horizontalOffset->setExactValue(0.0);
            m_length->setExactValue(L);
        }
        break;
    case JoineryType::TongueAndGroove:
        // Length and horizontal offset are reset even for the stored type, while the height and
        // the dimension keep what the boxes hold.
        m_length->setExactValue(L);
        m_horizontalOffset->setExactValue(0.0);
        if (fresh)
        {
            m_height->setExactValue(H / 3.0);
            setDimension(type, 0, H / 3.0);
        }
        break;
    case JoineryType::Miter:
    case JoineryType::MiterFlipped:
    case JoineryType::Dado:
        // These types take the full edge, so length, height and both offsets are written whether
        // or not the type is new.
        m_length->setExactValue(L);
        m_height->setExactValue(H);
        m_horizontalOffset->setExactValue(0.0);
        m_verticalOffset->setExactValue(0.0);
        if (fresh && type == JoineryType::Dado)
        {
            // In a metric project measured in millimetres, an edge 19 high gets 10, 6 and 6.
            setDimension(type, 0, defaultDepthOfCut());
            setDimension(type, 1, defaultThird(H));
            setDimension(type, 2, defaultThird(H));
        }
        else if (fresh)
        {
            // A new miter starts with 0 and 45 in its two boxes.
            setDimension(type, 0, 0.0);
            setDimension(type, 1, 45.0);
        }
        break;
    case JoineryType::ThroughDovetail:
    case JoineryType::BlindDovetail:
        if (fresh)
        {
            // For an edge 20 high a through dovetail starts at 18 and a blind one at 20.
            setDimension(type, 0, type == JoineryType::ThroughDovetail ? 0.9 * H : H);
            setDimension(type, 1, 10.0);
            m_horizontalOffset->setExactValue(0.0);
            m_length->setExactValue(L);
        }
        break;
    case JoineryType::Groove:
    case JoineryType::GrooveFlipped:
        // A groove's height is what the vertical offset leaves of the edge: 18 high with an offset
        // of 5 gives 13. It is recomputed on each run, since the offset may have been set under
        // another type.
        m_height->setExactValue(H - m_verticalOffset->value());
        if (fresh)
        {
            setDimension(type, 0, defaultDepthOfCut());
            setDimension(type, 1, defaultThird(H));
            m_horizontalOffset->setExactValue(0.0);
            m_length->setExactValue(L);
        }
        break;
    case JoineryType::Rabbet:
    case JoineryType::RabbetFlipped:
        // Like the tongue, a rabbet always runs the whole length; just its two cut dimensions are
        // suggestions.
        m_length->setExactValue(L);
        m_horizontalOffset->setExactValue(0.0);
        if (fresh)
        {
            setDimension(type, 0, defaultDepthOfCut());
            setDimension(type, 1, defaultThird(H));
        }
        break;
    default:
        break;
    }
}

// Keeps offset and height adding up to the edge height while a groove is selected. For other types
// the height does not follow the offset.
void CJoineryEdgingDialog::heightChangedTypeGroove(double value)
{
    const JoineryType type = selectedType();
    if (type == JoineryType::Groove || type == JoineryType::GrooveFlipped)
        m_height->setExactValue(edgeHeight() - value);
}

// Checks the dimensions, writes all inputs into the working joinery, checks the position, and then
// lends the joinery to the panel for verification. A refusal at any stage keeps the dialog open
// with the user's input. The dialog closes only when the panel is valid and a model change was
// announced.
void CJoineryEdgingDialog::btnOk_Click()
{
    const JoineryType type = selectedType();
    m_joinery->setMachine(m_machine->currentIndex());
    m_joinery->setJoineryType(kindValue(type));
    const double L = edgeLength();
    const double H = edgeHeight();

    std::vector<double> dimensions;
    // The comparison relies on the order of the type codes. A type outside the range, such as
    // None, skips the check and is stored without dimensions.
    if (type >= JoineryType::Tenon && type <= JoineryType::GrooveFlipped)
    {
        // The check runs on a separate object, so a refused input does not put its dimensions into
        // the working joinery.
        CJoinery scratch;
        scratch.setHeight(m_height->value());
        scratch.setLength(m_length->value());
        scratch.setHorizontalOffset(m_horizontalOffset->value());
        scratch.setVerticalOffset(m_verticalOffset->value());
        scratch.setJoineryType(kindValue(type));
        std::vector<double> checked = readDimensions(type);
        // For a dovetail just the first dimension takes part in this check; the complete list is
        // read again below for storing.
        if (joinery::isDovetail(type))
            checked.resize(1);
        scratch.setDimensions(checked);
        if (!helpers::joineryOutsideMessage(&scratch))
        {
            for (FractionSpinBox* box : dimensionBoxes(type))
            {
                box->setFocus();
                box->selectAll();
            }
            return;
        }
        dimensions = readDimensions(type);
    }

    Placement placement;
    // The position check needs the length as entered, not the stored form, in which zero stands
    // for the whole edge.
    placement.length = m_length->value();
    placement.height = m_height->value();
    placement.horizontalOffset = m_horizontalOffset->value();
    placement.verticalOffset = m_verticalOffset->value();
    placement.verticallyCentered = m_verticalCenter->isChecked();
    m_joinery->setDimensions(dimensions);
    m_joinery->setNotes(m_notes->toPlainText().toStdString());
    m_joinery->setHorizontalOffset(placement.horizontalOffset);
    m_joinery->setVerticalOffset(placement.verticalOffset);
    m_joinery->setHeight(placement.height);
    m_joinery->setCenteredHorizontally(m_horizontalCenter->isChecked());
    m_joinery->setCenteredVertically(placement.verticallyCentered);
    // On an edge of 600, an entered 600 is stored as zero, which loading turns back into the
    // edge's length. A horizontally centered joinery keeps its number even when it equals the edge
    // length.
    const bool wholeEdge = !m_horizontalCenter->isChecked() && std::fabs(placement.length - L) < 0.0001;
    m_joinery->setLength(wholeEdge ? 0.0 : placement.length);

    // The panel has not been touched yet at this point, so a refusal needs no rollback.
    const QString refusal = positionRefusal(type, placement, L, H);
    if (!refusal.isEmpty())
    {
        platform::critical(this, QStringLiteral("Joinery error"), refusal);
        return;
    }
    // Without a panel there is nobody to take the joinery, and the dialog stays open.
    if (!m_form)
        return;

    // The copy is made before ownership is given away, because the panel may no longer hold the
    // same object after the apply. The cast relies on this dialog creating its joinery as CJoinery
    // everywhere.
    auto backup = std::make_unique<CJoinery>(*static_cast<CJoinery*>(m_joinery.get()));
    // Passing true takes the object out of the panel along with its ownership; it is kept so that
    // a failed apply can put it back.
    std::unique_ptr<IJoinery> previous(m_form->getJoinery(true));
    IJoinery* handed = m_joinery.release();
    m_form->setJoinery(handed);
    bool applied = false;
    {
        // The watch must exist before the apply starts, and its answer is read inside the block,
        // before it is destroyed.
        AppliedChange change;
        m_form->VerifyAndApply();
        // The panel's own input check refuses without touching its verifier: only an announced
        // change counts as applied.
        applied = m_form->isValid() && change.seen();
    }
    if (applied)
    {
        // The panel now owns the joinery that was handed over. An empty one replaces it here,
        // because other methods use the pointer without checking it.
        m_joinery = std::make_unique<CJoinery>();
        previous.reset();
        // Validity and messages are reset so that nothing from this run is left for the panel's
        // next check.
        m_form->setValid(true);
        m_form->clearMessages();
        accept();
        return;
    }
    // This has to be read before the panel is marked valid again below.
    const bool refusedByVerification = !m_form->isValid();
    // If the panel still holds the handed object, it is taken back, so that it has one owner
    // again. Otherwise the object may be gone, and the copy made before takes its place.
    if (m_form->getJoinery(false) == handed)
        m_joinery.reset(m_form->getJoinery(true));
    else
        m_joinery = std::move(backup);
    // The panel gets its former joinery back and is as it was before OK.
    m_form->setJoinery(previous.release());
    QString text;
    // The messages are joined, one to a line, before the panel's list is cleared.
    for (const std::string& message : m_form->getMessages())
        text += QString::fromStdString(message) + QLatin1Char('\n');
    m_form->setValid(true);
    m_form->clearMessages();
    // When nothing was announced but the panel is still valid, no message is shown here; the
    // dialog just stays open.
    if (refusedByVerification)
        platform::critical(this, QStringLiteral("Joinery error"), text);
}

// The rejected signal leads back to this slot, so the reject call below would enter it again. The
// flag stops that second pass and keeps the panel from being notified twice.
void CJoineryEdgingDialog::btnCancel_Click()
{
    if (m_closing)
        return;
    m_closing = true;
    if (m_form)
        m_form->NotifyVerified();
    reject();
    // The flag is cleared so that a later cancel works if the same dialog is shown again.
    m_closing = false;
}

void CJoineryEdgingDialog::closeEvent(QCloseEvent* event)
{
    // Closing the window takes the same path as Cancel, so the panel is notified in this case too.
    btnCancel_Click();
    event->accept();
}
