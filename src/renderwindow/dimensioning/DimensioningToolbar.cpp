// The dimensioning toolbar of one view.
#include "renderwindow/dimensioning/DimensioningToolbar.h"

#include "platform/UserMessages.h"
#include "renderwindow/dimensioning/DimensionPropertiesDialog.h"
#include "renderwindow/dimensioning/ViewDimensioningCoordinator.h"
#include "renderwindow/views/OgreView.h"

#include <QGridLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>

namespace
{
// The icon resource, or a small drawn caption where the resource is missing.
QIcon toolIcon(const QString& file, const QString& caption)
{
    // A pixmap that cannot be loaded is null, and that is the test for a missing resource; the
    // caption is drawn only then.
    const QPixmap resource(":/TW_V21/Resources/" + file);
    if (!resource.isNull())
        return QIcon(resource);
    // The drawn icon is 20 x 20, the icon size that button() sets, so the caption is shown
    // unscaled.
    QPixmap drawn(20, 20);
    // A new pixmap has undefined content, so it is filled before the text is painted on it.
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(drawn.rect(), Qt::AlignCenter, caption);
    return QIcon(drawn);
}

// Builds one tool button and puts it in column 0 of the given row. The parent widget owns the
// button, so the returned pointer must not be deleted by the caller.
QPushButton* button(QWidget* parent, QGridLayout* grid, int row, const char* name, const QString& tip,
                    const QString& file, const QString& caption, bool checkable)
{
    auto* made = new QPushButton(parent);
    made->setObjectName(name);
    made->setMaximumSize(25, 25);
    made->setIconSize(QSize(20, 20));
    made->setIcon(toolIcon(file, caption));
    made->setToolTip(tip);
    made->setCheckable(checkable);
    // Qt's own exclusivity stays off because chooseTool unchecks the other tools and uncheckAll
    // can leave none checked, which an exclusive group would not allow.
    made->setAutoExclusive(false);
    grid->addWidget(made, row, 0);
    return made;
}
} // namespace

// Builds the buttons first, then the settings dialog, the m_checkable list and the connections.
// Rows 6, 14 and 15 hold nothing and take no height beyond the grid's spacing.
DimensioningToolbar::DimensioningToolbar(QWidget* parent) : QWidget(parent)
{
    setObjectName("DimensioningToolbarUI");
    setWindowTitle(tr("Form"));
    resize(94, 426);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setContentsMargins(2, 2, 2, 2);
    pushButtonSelect = button(this, grid, 0, "pushButtonSelect", tr("Select"), "select_off.png", "Sel", true);
    pushButtonSize = button(this, grid, 1, "pushButtonSize", tr("Size"), "dim_slanted.png", "Sz", true);
    pushButtonLocation =
        button(this, grid, 2, "pushButtonLocation", tr("Location"), "dim_point_to_point.png", "Loc", true);
    pushButtonHorizontal =
        button(this, grid, 3, "pushButtonHorizontal", tr("Horizontal Size"), "dim_horizontal.png", "H", true);
    pushButtonVertical =
        button(this, grid, 4, "pushButtonVertical", tr("Vertical Size"), "dim_vertical.png", "V", true);
    pushButtonHVDimension = button(this, grid, 5, "pushButtonHVDimension", tr("Location Projections"),
                                   "dim_point_to_point.png", "HV", true);
    pushButtonAngle =
        button(this, grid, 7, "pushButtonAngle", tr("Angle Dimension"), "smart_dimension.png", "A", true);
    pushButtonDeleteDim = button(this, grid, 8, "pushButtonDeleteDim", tr("Delete Dimension Line"),
                                 "delete_dim_line.png", "Del", true);
    pushButtonProperties =
        button(this, grid, 9, "pushButtonProperties", tr("Settings"), "dim_propetries.png", "Set", false);
    pushButtonPrint = button(this, grid, 10, "pushButtonPrint", tr("Print"), "print.png", "Prt", false);
    pushButtonSave = button(this, grid, 11, "pushButtonSave", tr("Save"), "save.png", "Sav", false);
    pushButtonOK = button(this, grid, 12, "pushButtonOK", tr("Ok"), "checkbox_checked.png", "OK", false);
    pushButtonCancel = button(this, grid, 13, "pushButtonCancel", tr("Cancel"), "delete.png", "X", false);
    // The expanding spacer takes up spare height below the buttons, so they stay packed at the top
    // when the toolbar is stretched.
    grid->addItem(new QSpacerItem(20, 157, QSizePolicy::Minimum, QSizePolicy::Expanding), 16, 0);

    // Climbs at most two levels above the direct parent and stops early at a widget without a
    // parent. With the chain toolbar, A, B, C, D the dialog gets C as its parent; without any
    // parent it gets null.
    QWidget* top = parentWidget();
    for (int i = 0; i < 2 && top && top->parentWidget(); ++i)
        top = top->parentWidget();
    m_settingsDialog = new DimensionPropertiesDialog(top);

    // Holds the eight buttons created as checkable. chooseTool and uncheckAll walk the whole array
    // without null tests, so a new checkable tool needs a slot here and a larger array.
    m_checkable[0] = pushButtonSelect;
    m_checkable[1] = pushButtonSize;
    m_checkable[2] = pushButtonLocation;
    m_checkable[3] = pushButtonHorizontal;
    m_checkable[4] = pushButtonVertical;
    m_checkable[5] = pushButtonHVDimension;
    m_checkable[6] = pushButtonAngle;
    m_checkable[7] = pushButtonDeleteDim;

    using B = QPushButton;
    // The slots hang on clicked, which setChecked does not emit. chooseTool can therefore uncheck
    // the other tools without starting their slots.
    connect(pushButtonSelect, &B::clicked, this, &DimensioningToolbar::onSelect);
    connect(pushButtonSize, &B::clicked, this, &DimensioningToolbar::onSize);
    connect(pushButtonLocation, &B::clicked, this, &DimensioningToolbar::onDistance);
    connect(pushButtonHorizontal, &B::clicked, this, &DimensioningToolbar::onHSize);
    connect(pushButtonVertical, &B::clicked, this, &DimensioningToolbar::onVSize);
    connect(pushButtonHVDimension, &B::clicked, this, &DimensioningToolbar::onHVDimSize);
    connect(pushButtonAngle, &B::clicked, this, &DimensioningToolbar::onAngle);
    connect(pushButtonDeleteDim, &B::clicked, this, &DimensioningToolbar::onDeleteLine);
    connect(pushButtonProperties, &B::clicked, this, &DimensioningToolbar::onProperties);
    connect(pushButtonPrint, &B::clicked, this, &DimensioningToolbar::onPrint);
    connect(pushButtonSave, &B::clicked, this, &DimensioningToolbar::onSave);
    connect(pushButtonOK, &B::clicked, this, &DimensioningToolbar::onOk);
    connect(pushButtonCancel, &B::clicked, this, &DimensioningToolbar::onCancel);
    // These four tools are built and connected like the rest but start disabled and hidden.
    // setShowOnly may enable three of them later, yet it does not show them.
    for (QPushButton* hidden :
         {pushButtonAngle, pushButtonHVDimension, pushButtonHorizontal, pushButtonVertical})
    {
        hidden->setEnabled(false);
        hidden->hide();
    }
}

// Accepts null, which leaves the toolbar without a coordinator; the slots that use m_coordinator
// test it first. The three signals carry arguments that onChangesMade does not take, which Qt
// permits.
void DimensioningToolbar::connectCoordinator(ViewDimensioningCoordinator* coordinator)
{
    m_coordinator = coordinator;
    if (!coordinator)
        return;
    connect(coordinator, &ViewDimensioningCoordinator::notifyInsertDimension, this,
            &DimensioningToolbar::onChangesMade);
    connect(coordinator, &ViewDimensioningCoordinator::notifyDeleteDimLine, this,
            &DimensioningToolbar::onChangesMade);
    connect(coordinator, &ViewDimensioningCoordinator::notifyUpdateDimension, this,
            &DimensioningToolbar::onChangesMade);
}

// Switches off the tools that edit or save. Settings, Print and Cancel are not in the list, so a
// drawing that is only shown can still be printed and closed.
void DimensioningToolbar::setShowOnly(bool showOnly)
{
    for (QPushButton* b :
         {pushButtonSelect, pushButtonSize, pushButtonHorizontal, pushButtonVertical, pushButtonHVDimension,
          pushButtonLocation, pushButtonOK, pushButtonSave, pushButtonDeleteDim})
        b->setEnabled(!showOnly);
}

// The tool slots end here: the coordinator gets the mode, the Select icon is switched on or off,
// and the other checkable buttons are unchecked. The button passed in is skipped and keeps the
// state its click gave it.
void DimensioningToolbar::chooseTool(QPushButton* button, int mode, bool selectIcon)
{
    if (m_coordinator)
        m_coordinator->setToolMode(mode);
    pushButtonSelect->setIcon(toolIcon(selectIcon ? "select_on.png" : "select_off.png", "Sel"));
    for (QPushButton* other : m_checkable)
        if (other != button)
            other->setChecked(false);
}

void DimensioningToolbar::onSelect()
{
    chooseTool(pushButtonSelect, ViewDimensioningCoordinator::Select, true);
}

void DimensioningToolbar::onDeleteLine()
{
    chooseTool(pushButtonDeleteDim, ViewDimensioningCoordinator::DeleteLine, false);
}

void DimensioningToolbar::onSize()
{
    chooseTool(pushButtonSize, ViewDimensioningCoordinator::Size, false);
}

void DimensioningToolbar::onAngle()
{
    chooseTool(pushButtonAngle, ViewDimensioningCoordinator::Size, false);
}

void DimensioningToolbar::onHSize()
{
    chooseTool(pushButtonHorizontal, ViewDimensioningCoordinator::HorizontalSize, false);
}

void DimensioningToolbar::onVSize()
{
    chooseTool(pushButtonVertical, ViewDimensioningCoordinator::VerticalSize, false);
}

void DimensioningToolbar::onDistance()
{
    chooseTool(pushButtonLocation, ViewDimensioningCoordinator::Location, false);
}

void DimensioningToolbar::onHVDimSize()
{
    chooseTool(pushButtonHVDimension, ViewDimensioningCoordinator::LocationProjections, false);
}

// Runs for each inserted, deleted or updated line. The flag stays set until a save succeeds or
// confirmClose lets the drawing go.
void DimensioningToolbar::onChangesMade()
{
    m_changesMade = true;
}

void DimensioningToolbar::onSave()
{
    // Both flags are reset before the signal goes out, because setSaveRefused is expected to be
    // called while emitSave is still running. Resetting m_saveRefused afterwards would erase the
    // answer.
    m_changesMade = false;
    m_saveRefused = false;
    if (m_coordinator)
        m_coordinator->emitSave();
    // A refused save puts the change mark back, so a later close asks again.
    if (m_saveRefused)
        m_changesMade = true;
}

// The view is identified by its type and number, both read from the coordinator; without one there
// is nothing to identify and no signal is sent.
void DimensioningToolbar::onPrint()
{
    if (m_coordinator)
        emit notifyPrintDim(m_coordinator->getViewType(), m_coordinator->getViewNumber());
}

void DimensioningToolbar::uncheckAll()
{
    pushButtonSelect->setIcon(toolIcon("select_off.png", "Sel"));
    for (QPushButton* b : m_checkable)
        b->setChecked(false);
}

// Hides QWidget::close inside this class. It does not close the widget itself but resets the tools
// and asks the listeners to leave the mode, with -1 as the view number when there is no
// coordinator.
void DimensioningToolbar::close()
{
    uncheckAll();
    emit notifyCloseDimMode(m_coordinator ? m_coordinator->getViewNumber() : -1);
}

// Saves even when nothing has changed, then closes without a question.
void DimensioningToolbar::onOk()
{
    onSave();
    // Closing after a save that stored nothing would take back the edits the user asked to keep.
    if (m_saveRefused)
        return;
    close();
}

// Returns true when the drawing may be closed, at once if there are no changes. It does not close
// anything; the caller does that, as onCancel shows.
bool DimensioningToolbar::confirmClose()
{
    if (!m_changesMade)
        return true;
    platform::MessageRequest request;
    request.kind = platform::MessageKind::Warning;
    request.title = tr("Dimensions closing confirmation");
    request.text = tr("The dimensions has been modified.") + "\n" + tr("Do you want to save your changes?");
    request.buttons = platform::Yes | platform::No | platform::Cancel;
    request.defaultButton = platform::Yes;
    const platform::MessageButton answer = platform::showMessage(request);
    if (answer == platform::Yes)
    {
        // onSave reports a refusal through m_saveRefused, which turns a Yes into "keep open" with
        // the changes still marked.
        onSave();
        if (m_saveRefused)
            return false;
    }
    // Dismissing the message with Escape counts as Cancel.
    if (answer == platform::Cancel || answer == platform::Escape)
        return false;
    // Reached after No and after a completed save. Clearing the flag on No drops the changes, so a
    // second call does not ask again.
    m_changesMade = false;
    return true;
}

void DimensioningToolbar::onCancel()
{
    if (confirmClose())
        close();
}

// Copies the view's unit system into the dialog. Without a coordinator or view the dialog keeps
// its last setting.
void DimensioningToolbar::syncSettingsDialog()
{
    if (m_coordinator && m_coordinator->getOgreView())
        m_settingsDialog->setImperial(m_coordinator->getOgreView()->isImperialUnits());
}

void DimensioningToolbar::onProperties()
{
    // Done before each opening, so a choice the user made and then rejected last time does not
    // show up again.
    syncSettingsDialog();
    // The dialog is placed on the first opening and later keeps the position the user gave it. Its
    // top left corner, not its centre, goes to half the parent's size: 500, 400 for a parent of
    // 1000 x 800.
    if (!m_dialogPlaced && m_settingsDialog->parentWidget())
    {
        const QWidget* parent = m_settingsDialog->parentWidget();
        m_settingsDialog->move(parent->width() / 2, parent->height() / 2);
        m_dialogPlaced = true;
    }
    // exec blocks until the dialog ends, so the coordinator and the view are tested after it
    // returns. The units reach the view only when the dialog was accepted.
    if (m_settingsDialog->exec() == QDialog::Accepted && m_coordinator && m_coordinator->getOgreView())
        m_coordinator->getOgreView()->setImperialUnits(m_settingsDialog->isImperial());
}
