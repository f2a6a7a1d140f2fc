// Consistency checks, recalculation and project-relative display of the location and size block.
#include "formwidgets/GeneralDimLocWidget.h"

#include "commands/CController.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/EditingLevel.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <cmath>

namespace
{
constexpr double kTolerance = 0.0001;
constexpr double kPositive = 1e-10;
// The editing level at which one board's details are edited from the assembly.
// The editing-level selector calls level 2 (a board of an assembly) its board details level.
constexpr EditingLevel kBoardDetailsLevel = EditingLevel::BoardInAssembly;
} // namespace

GeneralDimLocWidget::GeneralDimLocWidget(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    ui.lineEditName->installEventFilter(this);
    ui.textEdit->installEventFilter(this);
    installChildFilters();

    const std::pair<FractionSpinBox*, void (GeneralDimLocWidget::*)()> checks[] = {
        {ui.doubleSpinBoxTop, &GeneralDimLocWidget::TopCheck},
        {ui.doubleSpinBoxBottom, &GeneralDimLocWidget::BottomCheck},
        {ui.doubleSpinBoxHeight, &GeneralDimLocWidget::HeightCheck},
        {ui.doubleSpinBoxLeft, &GeneralDimLocWidget::LeftCheck},
        {ui.doubleSpinBoxRight, &GeneralDimLocWidget::RightCheck},
        {ui.doubleSpinBoxWidth, &GeneralDimLocWidget::WidthCheck},
        {ui.doubleSpinBoxBack, &GeneralDimLocWidget::BackCheck},
        {ui.doubleSpinBoxFront, &GeneralDimLocWidget::FrontCheck},
        {ui.doubleSpinBoxDepth, &GeneralDimLocWidget::DepthCheck}};
    for (const auto& [field, slot] : checks)
        connect(field, &QDoubleSpinBox::valueChanged, this, slot);
    // A name or a note is applied when the user is done with it (Enter, or leaving the field), as one
    // command: applied at every keystroke, a half-typed name met other names and each key made an undo step.
    connect(ui.lineEditName, &QLineEdit::editingFinished, this, &GeneralDimLocWidget::NameChanged);
    ui.textEdit->installEventFilter(this);
    const std::pair<QPushButton*, void (GeneralDimLocWidget::*)()> buttons[] = {
        {ui.pushButtonTop, &GeneralDimLocWidget::TopRecalculate},
        {ui.pushButtonBottom, &GeneralDimLocWidget::BottomRecalculate},
        {ui.pushButtonHeight, &GeneralDimLocWidget::HeightRecalculate},
        {ui.pushButtonLeft, &GeneralDimLocWidget::LeftRecalculate},
        {ui.pushButtonRight, &GeneralDimLocWidget::RightRecalculate},
        {ui.pushButtonWidth, &GeneralDimLocWidget::WidthRecalculate},
        {ui.pushButtonBack, &GeneralDimLocWidget::BackRecalculate},
        {ui.pushButtonFront, &GeneralDimLocWidget::FrontRecalculate},
        {ui.pushButtonDepth, &GeneralDimLocWidget::DepthRecalculate}};
    for (const auto& [button, slot] : buttons)
        connect(button, &QPushButton::clicked, this, slot);

    FractionSpinBox* const fields[3][3] = {
        {ui.doubleSpinBoxBottom, ui.doubleSpinBoxHeight, ui.doubleSpinBoxTop},
        {ui.doubleSpinBoxLeft, ui.doubleSpinBoxWidth, ui.doubleSpinBoxRight},
        {ui.doubleSpinBoxBack, ui.doubleSpinBoxDepth, ui.doubleSpinBoxFront}};
    for (int axis = 0; axis < 3; ++axis)
        for (int index = 0; index < 3; ++index)
            m_spinBoxes[axis][index] = fields[axis][index];
    ui.m_labelNotesBoardSize->hide();

    if (auto* controller = qobject_cast<CController*>(getController()))
        connect(controller, &CController::relativeToProjectChanged, this,
                &GeneralDimLocWidget::onAbsoluteCoordSysChanged);
    resetHighlight();
}

void GeneralDimLocWidget::installChildFilters()
{
    for (QObject* child : children())
        if (child->isWidgetType())
            child->installEventFilter(this);
}

bool GeneralDimLocWidget::isAxisConsistent(int axis) const
{
    auto value = [this](int a, int i) { return m_spinBoxes[a][i]->value(); };
    double size = 0.0;
    switch (axis)
    {
    case Vertical:
        if (std::fabs((value(Vertical, 2) - value(Vertical, 0)) - value(Vertical, 1)) >= kTolerance)
            return false;
        size = value(Vertical, 1);
        break;
    case Horizontal:
        if (std::fabs(value(Horizontal, 1) + (value(Horizontal, 0) - value(Horizontal, 2))) >= kTolerance)
            return false;
        size = value(Horizontal, 1);
        break;
    case DepthAxis:
        // Back is the far edge: back - front = depth.
        if (std::fabs((value(DepthAxis, 0) - value(DepthAxis, 2)) - value(DepthAxis, 1)) >= kTolerance)
            return false;
        size = value(DepthAxis, 1);
        break;
    default:
        return false;
    }
    return size > kTolerance;
}

void GeneralDimLocWidget::Recalculate()
{
    if (m_bSettingValues)
        return;
    storeValues();
    if (isAxisConsistent(Vertical) && isAxisConsistent(Horizontal) && isAxisConsistent(DepthAxis))
    {
        emit Verified();
        if (m_bSizeChanged)
        {
            m_bSizeChanged = false;
            emit sizeChanged();
        }
    }
}

void GeneralDimLocWidget::storeValues()
{
    if (ui.doubleSpinBoxHeight->value() != m_dHeight || ui.doubleSpinBoxWidth->value() != m_dWidth ||
        ui.doubleSpinBoxDepth->value() != m_dDepth)
        m_bSizeChanged = true;
    m_dHeight = ui.doubleSpinBoxHeight->value();
    m_dWidth = ui.doubleSpinBoxWidth->value();
    m_dDepth = ui.doubleSpinBoxDepth->value();
    const double bottom = m_bRelativeToProject ? m_dParentBottom : 0.0;
    const double front = m_bRelativeToProject ? m_dParentFront : 0.0;
    const double left = m_bRelativeToProject ? m_dParentLeft : 0.0;
    m_dTop = ui.doubleSpinBoxTop->value() - bottom;
    m_dBottom = ui.doubleSpinBoxBottom->value() - bottom;
    m_dFront = ui.doubleSpinBoxFront->value() - front;
    m_dBack = ui.doubleSpinBoxBack->value() - front;
    m_dRight = ui.doubleSpinBoxRight->value() - left;
    m_dLeft = ui.doubleSpinBoxLeft->value() - left;
    emit valueChanged();
}

void GeneralDimLocWidget::applyValues()
{
    m_bSettingValues = true;
    m_dTop = m_dBottom + m_dHeight;
    m_dRight = m_dLeft + m_dWidth;
    m_dBack = m_dFront + m_dDepth;
    const double bottom = m_bRelativeToProject ? m_dParentBottom : 0.0;
    const double front = m_bRelativeToProject ? m_dParentFront : 0.0;
    const double left = m_bRelativeToProject ? m_dParentLeft : 0.0;
    ui.doubleSpinBoxHeight->setExactValue(m_dHeight);
    ui.doubleSpinBoxWidth->setExactValue(m_dWidth);
    ui.doubleSpinBoxDepth->setExactValue(m_dDepth);
    ui.doubleSpinBoxTop->setExactValue(m_dTop + bottom);
    ui.doubleSpinBoxRight->setExactValue(m_dRight + left);
    ui.doubleSpinBoxBack->setExactValue(m_dBack + front);
    ui.doubleSpinBoxBottom->setExactValue(m_dBottom + bottom);
    ui.doubleSpinBoxLeft->setExactValue(m_dLeft + left);
    ui.doubleSpinBoxFront->setExactValue(m_dFront + front);
    if (ui.lineEditName->text() != m_strName)
        ui.lineEditName->setText(m_strName);
    if (ui.textEdit->toPlainText() != m_strNotes)
        ui.textEdit->setPlainText(m_strNotes);
    applyFractionModes();
    m_bSettingValues = false;
}

bool GeneralDimLocWidget::isValid()
{
    storeValues();
    return isAxisConsistent(Vertical) && isAxisConsistent(Horizontal) && isAxisConsistent(DepthAxis);
}

void GeneralDimLocWidget::applyFractionModes()
{
    FractionSpinBox* const order[] = {ui.doubleSpinBoxLeft,  ui.doubleSpinBoxRight,  ui.doubleSpinBoxWidth,
                                      ui.doubleSpinBoxTop,   ui.doubleSpinBoxBottom, ui.doubleSpinBoxHeight,
                                      ui.doubleSpinBoxFront, ui.doubleSpinBoxDepth,  ui.doubleSpinBoxBack};
    for (FractionSpinBox* field : order)
        field->lockFractionMode(m_bImperial);
    for (FractionSpinBox* field : order)
        field->setFractionMode(m_bFractions);
}

void GeneralDimLocWidget::clear()
{
    for (auto& axis : m_spinBoxes)
        for (FractionSpinBox* field : axis)
        {
            field->setExactValue(0.0);
            field->setFractionMode(false);
        }
    resetHighlight();
    m_strName.clear();
    m_strNotes.clear();
    m_bSettingValues = true;
    ui.textEdit->clear();
    m_bSettingValues = false;
    ui.lineEditName->clear();
}

void GeneralDimLocWidget::resetHighlight()
{
    for (auto& axis : m_spinBoxes)
        for (FractionSpinBox* field : axis)
            markValid(field);
}

void GeneralDimLocWidget::showBoardSizeNote(bool show, double length, double width)
{
    ui.m_labelNotesBoardSize->setVisible(show);
    if (show)
        ui.m_labelNotesBoardSize->setText(tr("Length = %1\nWidth = %2").arg(length).arg(width));
}

namespace
{
// The location fields and the size fields, by axis (vertical, horizontal, depth).
constexpr double GeneralDimLocWidget::*kLocationFields[3] = {
    &GeneralDimLocWidget::m_dBottom, &GeneralDimLocWidget::m_dLeft, &GeneralDimLocWidget::m_dFront};
constexpr double GeneralDimLocWidget::*kSizeFields[3] = {
    &GeneralDimLocWidget::m_dHeight, &GeneralDimLocWidget::m_dWidth, &GeneralDimLocWidget::m_dDepth};
} // namespace

void GeneralDimLocWidget::setLocationAndSize(const double location[3], const double dimensions[3])
{
    for (int axis = 0; axis < 3; ++axis)
    {
        this->*kLocationFields[axis] = location[axis];
        this->*kSizeFields[axis] = dimensions[axis];
    }
}

void GeneralDimLocWidget::getLocationAndSize(double location[3], double dimensions[3]) const
{
    for (int axis = 0; axis < 3; ++axis)
    {
        location[axis] = this->*kLocationFields[axis];
        dimensions[axis] = this->*kSizeFields[axis];
    }
}

void GeneralDimLocWidget::setThicknessAxis(int axis)
{
    m_nThicknessAxis = axis;
    if (axis < Vertical || axis > DepthAxis)
        return;
    QWidget* const sizes[3][2] = {{ui.doubleSpinBoxHeight, ui.pushButtonHeight},
                                  {ui.doubleSpinBoxWidth, ui.pushButtonWidth},
                                  {ui.doubleSpinBoxDepth, ui.pushButtonDepth}};
    for (auto& axisFields : m_spinBoxes)
        for (FractionSpinBox* field : axisFields)
            field->setEnabled(true);
    for (QPushButton* button :
         {ui.pushButtonBottom, ui.pushButtonLeft, ui.pushButtonFront, ui.pushButtonHeight, ui.pushButtonWidth,
          ui.pushButtonDepth, ui.pushButtonTop, ui.pushButtonRight, ui.pushButtonBack})
        button->setEnabled(true);
    for (QWidget* control : sizes[axis])
        control->setEnabled(false);
}

namespace
{
// A style sheet set again re-polishes the field even when it is the same.
void setFieldStyle(FractionSpinBox* field, const QString& sheet)
{
    if (field->styleSheet() != sheet)
        field->setStyleSheet(sheet);
}
} // namespace

void GeneralDimLocWidget::markValid(FractionSpinBox* field)
{
    setFieldStyle(field, QStringLiteral("color: green"));
}

void GeneralDimLocWidget::markInvalid(FractionSpinBox* field)
{
    setFieldStyle(field, QStringLiteral("color: red"));
}

void GeneralDimLocWidget::highlightAxis(bool inconsistent, int axis, int index)
{
    if (inconsistent)
    {
        for (FractionSpinBox* field : m_spinBoxes[axis])
            markInvalid(field);
        markValid(m_spinBoxes[axis][index]);
        return;
    }
    for (FractionSpinBox* field : m_spinBoxes[axis])
        markValid(field);
}

QString GeneralDimLocWidget::axisDisagreement(int axis, bool spreadsheet)
{
    static const char* const names[3][3] = {
        {"Bottom", "Height", "Top"}, {"Left", "Width", "Right"}, {"Front", "Depth", "Back"}};
    const char* const* n = names[axis < 0 || axis > 2 ? 0 : axis];
    const QString how = spreadsheet ? QStringLiteral("click the header of the column to recalculate from the other two")
                                    : QStringLiteral("press the button of the value to recalculate from the other two");
    return QStringLiteral("%1, %2 and %3 do not agree, so nothing is applied: %4.")
        .arg(QLatin1String(n[0]), QLatin1String(n[1]), QLatin1String(n[2]), how);
}

void GeneralDimLocWidget::check(FractionSpinBox* field, int axis, int index, bool modeBeforeRecalculate)
{
    if (m_bSettingValues)
        return;
    const bool inconsistent = !isAxisConsistent(axis);
    highlightAxis(inconsistent, axis, index);
    if (inconsistent)
        emit Inconsistent(axisDisagreement(axis, false));
    if (modeBeforeRecalculate && m_bFractionsChosen)
        field->setFractionMode(m_bFractions);
    Recalculate();
    if (!modeBeforeRecalculate && m_bFractionsChosen)
        field->setFractionMode(m_bFractions);
}

void GeneralDimLocWidget::BottomCheck()
{
    check(ui.doubleSpinBoxBottom, Vertical, 0);
}
void GeneralDimLocWidget::HeightCheck()
{
    check(ui.doubleSpinBoxHeight, Vertical, 1, true);
}
void GeneralDimLocWidget::TopCheck()
{
    check(ui.doubleSpinBoxTop, Vertical, 2);
}
void GeneralDimLocWidget::LeftCheck()
{
    check(ui.doubleSpinBoxLeft, Horizontal, 0);
}
void GeneralDimLocWidget::WidthCheck()
{
    check(ui.doubleSpinBoxWidth, Horizontal, 1);
}
void GeneralDimLocWidget::RightCheck()
{
    check(ui.doubleSpinBoxRight, Horizontal, 2);
}
void GeneralDimLocWidget::BackCheck()
{
    check(ui.doubleSpinBoxBack, DepthAxis, 0);
}
void GeneralDimLocWidget::DepthCheck()
{
    check(ui.doubleSpinBoxDepth, DepthAxis, 1);
}
void GeneralDimLocWidget::FrontCheck()
{
    check(ui.doubleSpinBoxFront, DepthAxis, 2);
}

void GeneralDimLocWidget::applyRecalcFractionMode()
{
    const bool fractions = m_bFractionsChosen ? m_bFractions : m_bImperial;
    for (auto& axis : m_spinBoxes)
        for (FractionSpinBox* field : axis)
            field->setFractionMode(fractions);
    m_bFractionsChosen = true;
    m_bFractions = m_bImperial;
}

bool GeneralDimLocWidget::recalculate(bool condition, FractionSpinBox* field, double value, double offset,
                                      int axis, const char* message)
{
    if (!condition)
    {
        platform::warning(nullptr, tr("Warning"), tr(message));
        return false;
    }
    field->setExactValue(value + (m_bRelativeToProject ? offset : 0.0));
    storeValues();
    highlightAxis(false, axis, 0);
    return true;
}

void GeneralDimLocWidget::TopRecalculate()
{
    if (m_bSettingValues)
        return;
    applyRecalcFractionMode();
    recalculate(m_dHeight > kPositive, ui.doubleSpinBoxTop, m_dBottom + m_dHeight, m_dParentBottom, Vertical,
                "\"Top\" recalculation gives not positive \"Height\" value.\n\"Height\" cannot be 0.");
}

void GeneralDimLocWidget::BottomRecalculate()
{
    if (m_bSettingValues)
        return;
    applyRecalcFractionMode();
    recalculate(
        m_dHeight > kPositive && m_dTop - m_dHeight >= 0, ui.doubleSpinBoxBottom, m_dTop - m_dHeight,
        m_dParentBottom, Vertical,
        "\"Bottom\" recalculation gives not positive value.\n\"Height\" has to be less than \"Top\" and "
        "cannot be 0.");
}

void GeneralDimLocWidget::HeightRecalculate()
{
    if (m_bSettingValues)
        return;
    applyRecalcFractionMode();
    recalculate(
        m_dTop - m_dBottom > kPositive, ui.doubleSpinBoxHeight, m_dTop - m_dBottom, 0.0, Vertical,
        "\"Height\" recalculation gives not positive value.\n\"Bottom\" has to be less than \"Top\".");
}

void GeneralDimLocWidget::LeftRecalculate()
{
    if (m_bSettingValues)
        return;
    applyRecalcFractionMode();
    recalculate(
        m_dWidth > kPositive && m_dRight - m_dWidth >= 0, ui.doubleSpinBoxLeft, m_dRight - m_dWidth,
        m_dParentLeft, Horizontal,
        "\"Left\" recalculation gives not positive value.\n\"Width\" has to be less than \"Right\" and "
        "cannot be 0.");
}

void GeneralDimLocWidget::RightRecalculate()
{
    if (m_bSettingValues)
        return;
    applyRecalcFractionMode();
    recalculate(m_dWidth > kPositive, ui.doubleSpinBoxRight, m_dLeft + m_dWidth, m_dParentLeft, Horizontal,
                "\"Right\" recalculation gives not positive \"Width\" value.\n\"Width\" cannot be 0.");
}

void GeneralDimLocWidget::WidthRecalculate()
{
    if (m_bSettingValues)
        return;
    applyRecalcFractionMode();
    if (recalculate(
            m_dRight - m_dLeft > kPositive, ui.doubleSpinBoxWidth, m_dRight - m_dLeft, 0.0, Horizontal,
            "\"Width\" recalculation gives not positive value.\n\"Left\" has to be less than \"Right\"."))
        applyRecalcFractionMode();
}

void GeneralDimLocWidget::FrontRecalculate()
{
    if (m_bSettingValues)
        return;
    applyRecalcFractionMode();
    recalculate(
        m_dDepth > kPositive && m_dBack - m_dDepth >= 0, ui.doubleSpinBoxFront, m_dBack - m_dDepth,
        m_dParentFront, DepthAxis,
        "\"Front\" recalculation gives not positive value.\n\"Depth\" has to be less than \"Back\" and "
        "cannot be 0.");
}

void GeneralDimLocWidget::BackRecalculate()
{
    if (m_bSettingValues)
        return;
    applyRecalcFractionMode();
    recalculate(m_dDepth > kPositive, ui.doubleSpinBoxBack, m_dFront + m_dDepth, m_dParentFront, DepthAxis,
                "\"Back\" recalculation gives not positive \"Depth\" value.\n\"Depth\" cannot be 0.");
}

void GeneralDimLocWidget::DepthRecalculate()
{
    if (m_bSettingValues)
        return;
    applyRecalcFractionMode();
    recalculate(m_dBack - m_dFront > kPositive, ui.doubleSpinBoxDepth, m_dBack - m_dFront, 0.0, DepthAxis,
                "\"Depth\" recalculation gives not positive value.\n\"Front\" has to be less than \"Back\".");
}

bool GeneralDimLocWidget::isBoardDetailsLevel() const
{
    IModel* model = getController()->getModel();
    return model && model->getLevel() == kBoardDetailsLevel;
}

void GeneralDimLocWidget::NameChanged()
{
    const QString text = ui.lineEditName->text();
    if (text.isEmpty() || m_bSettingValues || text == m_strName)
        return;
    const bool typing = ui.lineEditName->hasFocus();
    m_strName = text;
    emit valueChanged();
    emit Verified();
    // At the board details level the apply refreshes other widgets: after Enter the focus stays in the name.
    if (typing && isBoardDetailsLevel())
        ui.lineEditName->setFocus();
}

void GeneralDimLocWidget::NotesChanged()
{
    if (m_bSettingValues)
        return;
    const QString text = ui.textEdit->toPlainText();
    if (text == m_strNotes)
        return;
    m_strNotes = text;
    emit valueChanged();
    emit Verified();
}

bool GeneralDimLocWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.textEdit && event->type() == QEvent::FocusOut)
        NotesChanged();
    if (watched == ui.lineEditName && event->type() == QEvent::FocusOut &&
        ui.lineEditName->text().isEmpty() && isEnabled())
    {
        platform::information(nullptr, tr("Name Error"),
                              tr("The name cannot be blank.Please provide a name!"));
        ui.lineEditName->setText(m_strName);
        ui.lineEditName->setFocus();
        return true;
    }
    // Tab out of the notes and Backtab out of the name leave the block along the panel's chain. The key
    // press itself is taken, so that Qt's own focus step does not move the focus a second time.
    if (event->type() == QEvent::KeyPress)
    {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backtab && ui.lineEditName->hasFocus())
        {
            emit FocusBackwards();
            return true;
        }
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier && ui.textEdit->hasFocus())
        {
            // The note is applied here: where the chain ends inside the panel the focus never leaves.
            NotesChanged();
            emit FocusForwards();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GeneralDimLocWidget::Focus_1stEnabled()
{
    ui.lineEditName->setFocus();
}

void GeneralDimLocWidget::FocusLastEnabled()
{
    ui.textEdit->setFocus();
}

void GeneralDimLocWidget::onAbsoluteCoordSysChanged(bool inProjectRelative)
{
    m_bRelativeToProject = inProjectRelative;
    applyValues();
}
