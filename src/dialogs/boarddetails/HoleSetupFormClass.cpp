// Layout of the hole set-up form.
#include "dialogs/boarddetails/HoleSetupFormClass.h"

#include "dialogs/boarddetails/HolePreview.h"
#include "lengthinputs/FractionSpinBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Ui
{
namespace
{
// Builds the controls of the hole set-up form in code and stores their pointers in the members of
// HoleSetupFormClass. setupUi lays out two columns: the inputs on the left, from the name down to
// OK and Cancel, and the preview with its captions on the right. The small helpers name and
// configure widgets, so that length fields and captions share their settings. Widgets end up under
// the form or a group box inside it, and Qt's parent ownership deletes them with it. No signal is
// connected here.
template <class T> T* named(T* widget, const char* name)
{
    // The object name is what findChild and style sheet selectors go by. setupUi passes the
    // member's own name, so when a member is renamed its string has to change too if the two are
    // to stay alike.
    widget->setObjectName(QLatin1String(name));
    // Returning the same pointer with its own type lets creation, naming and assignment fit in one
    // expression without a cast.
    return widget;
}

// Length fields start at a lower bound of 0, so a negative distance or size cannot be entered.
// Callers choose only the parent, the name and the upper bound.
FractionSpinBox* lengthInput(QWidget* parent, const char* name, double maximum)
{
    auto* box = named(new FractionSpinBox(parent), name);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setDecimals(4);
    box->setRange(0.0, maximum);
    // With keyboard tracking on, a value change is signalled at each keystroke, not just on Enter
    // or loss of focus. The form's checks while typing depend on that.
    box->setKeyboardTracking(true);
    return box;
}

QLabel* hint(const QString& text, QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(text, parent), name);
    // The style sheet sits on the label itself, so the blue text does not spread to other labels
    // of the form.
    label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

// Run this once per form. A second run would point the members at a new set of widgets, and Qt
// does not install a second layout on a widget that already has one.
void HoleSetupFormClass::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("HoleSetupFormClass"));
    form->setWindowTitle(QStringLiteral("Holes"));
    form->resize(755, 675);
    form->setMinimumWidth(410);
    // These two limits only bound what a field accepts. Whether a hole fits its board is decided
    // by the form's own placement check, so a value inside the range can still be refused.
    constexpr double sizeMaximum = 2147480000.0;
    constexpr double distanceMaximum = 100000000000.0;

    // Passing the form to the constructor installs this as its top-level layout. The nested rows
    // and columns are created without a parent and get one when they are added.
    auto* outer = new QHBoxLayout(form);
    auto* left = new QVBoxLayout;
    outer->addLayout(left);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Name / ID"), form));
    editHoleName = named(new QLineEdit(form), "editHoleName");
    nameRow->addWidget(editHoleName);
    left->addLayout(nameRow);

    groupBoxUnits = named(new QGroupBox(QStringLiteral("Units"), form), "groupBoxUnits");
    auto* unitsLayout = new QHBoxLayout(groupBoxUnits);
    radioMetric = named(new QRadioButton(QStringLiteral("Metric"), groupBoxUnits), "radioMetric");
    radioImperial = named(new QRadioButton(QStringLiteral("Imperial"), groupBoxUnits), "radioImperial");
    // The two unit buttons share a parent, and Qt makes sibling radio buttons exclusive by
    // default, so checking this one is enough and choosing the other clears it.
    radioImperial->setChecked(true);
    unitsLayout->addWidget(radioMetric);
    unitsLayout->addWidget(radioImperial);
    left->addWidget(groupBoxUnits);

    groupBoxLocation = named(new QGroupBox(QStringLiteral("Location"), form), "groupBoxLocation");
    auto* locationLayout = new QGridLayout(groupBoxLocation);
    spinBottom = lengthInput(groupBoxLocation, "spinBottom", distanceMaximum);
    spinLeft = lengthInput(groupBoxLocation, "spinLeft", distanceMaximum);
    // A is the distance from the bottom and B the distance from the left. The clone fields below
    // use the same letters, so both places have to change together.
    locationLayout->addWidget(new QLabel(QStringLiteral("A"), groupBoxLocation), 0, 0);
    locationLayout->addWidget(spinBottom, 0, 1);
    locationLayout->addWidget(new QLabel(QStringLiteral("B"), groupBoxLocation), 1, 0);
    locationLayout->addWidget(spinLeft, 1, 1);
    left->addWidget(groupBoxLocation);

    groupBoxDimensions = named(new QGroupBox(QStringLiteral("Dimensions"), form), "groupBoxDimensions");
    auto* dimensionsLayout = new QGridLayout(groupBoxDimensions);
    labelHeight = named(new QLabel(QStringLiteral("Height"), groupBoxDimensions), "labelHeight");
    spinHeight = lengthInput(groupBoxDimensions, "spinHeight", sizeMaximum);
    labelWidth = named(new QLabel(QStringLiteral("Width"), groupBoxDimensions), "labelWidth");
    spinWidth = lengthInput(groupBoxDimensions, "spinWidth", sizeMaximum);
    labelDepth = named(new QLabel(QStringLiteral("Depth"), groupBoxDimensions), "labelDepth");
    spinDepth = lengthInput(groupBoxDimensions, "spinDepth", sizeMaximum);
    dimensionsLayout->addWidget(labelHeight, 0, 0);
    dimensionsLayout->addWidget(spinHeight, 0, 1);
    dimensionsLayout->addWidget(labelWidth, 1, 0);
    dimensionsLayout->addWidget(spinWidth, 1, 1);
    dimensionsLayout->addWidget(labelDepth, 2, 0);
    dimensionsLayout->addWidget(spinDepth, 2, 1);
    left->addWidget(groupBoxDimensions);

    groupBoxCloneAndSpace =
        named(new QGroupBox(QStringLiteral("Location of Clone(s)"), form), "groupBoxCloneAndSpace");
    auto* cloneLayout = new QGridLayout(groupBoxCloneAndSpace);
    spinClonesCount = named(new QSpinBox(groupBoxCloneAndSpace), "spinClonesCount");
    // A fresh QSpinBox holds 0, so raising the minimum also lifts the starting value to 1. The
    // upper bound stays at Qt's default of 99, as it is not set here.
    spinClonesCount->setMinimum(1);
    spinClonesCount->setKeyboardTracking(true);
    // The clone grid has three columns. Captions span two or three of them, while the field rows
    // use one each for the label or radio button, the input and the trailing text.
    cloneLayout->addWidget(
        new QLabel(QStringLiteral("Number of cloned objects :     "), groupBoxCloneAndSpace), 0, 0, 1, 2);
    cloneLayout->addWidget(spinClonesCount, 0, 2);
    determineSpacingRadioBtn =
        named(new QRadioButton(QStringLiteral("Determine Spacing"), groupBoxCloneAndSpace),
              "determineSpacingRadioBtn");
    cloneLayout->addWidget(determineSpacingRadioBtn, 1, 0, 1, 3);
    cloneLayout->addWidget(new QLabel(QStringLiteral("Location of Final Hole:"), groupBoxCloneAndSpace), 2, 0,
                           1, 3);
    label_X_2 = named(new QLabel(QStringLiteral("A"), groupBoxCloneAndSpace), "label_X_2");
    // Position of the last hole of the row, not a gap: the gap has its own field, spinFixedSpace,
    // under the other mode.
    spinDetermineSpaceA = lengthInput(groupBoxCloneAndSpace, "spinDetermineSpaceA", distanceMaximum);
    label_Y_2 = named(new QLabel(QStringLiteral("B"), groupBoxCloneAndSpace), "label_Y_2");
    spinDetermineSpaceB = lengthInput(groupBoxCloneAndSpace, "spinDetermineSpaceB", distanceMaximum);
    cloneLayout->addWidget(label_X_2, 3, 0);
    cloneLayout->addWidget(spinDetermineSpaceA, 3, 1);
    cloneLayout->addWidget(new QLabel(QStringLiteral("from\nbottom"), groupBoxCloneAndSpace), 3, 2);
    cloneLayout->addWidget(label_Y_2, 4, 0);
    cloneLayout->addWidget(spinDetermineSpaceB, 4, 1);
    cloneLayout->addWidget(new QLabel(QStringLiteral("from\nleft"), groupBoxCloneAndSpace), 4, 2);
    fixedSpaceRadioBtn =
        named(new QRadioButton(QStringLiteral("Fixed Space"), groupBoxCloneAndSpace), "fixedSpaceRadioBtn");
    spinFixedSpace = lengthInput(groupBoxCloneAndSpace, "spinFixedSpace", distanceMaximum);
    label_2 = named(new QLabel(QStringLiteral("between holes"), groupBoxCloneAndSpace), "label_2");
    cloneLayout->addWidget(fixedSpaceRadioBtn, 5, 0);
    cloneLayout->addWidget(spinFixedSpace, 5, 1);
    cloneLayout->addWidget(label_2, 5, 2);
    // The inner group box gives the left and bottom buttons a parent of their own. They exclude
    // each other there, and picking an edge leaves the choice of spacing mode alone.
    groupBoxLeftBottomEdge = named(new QGroupBox(groupBoxCloneAndSpace), "groupBoxLeftBottomEdge");
    auto* edgeLayout = new QVBoxLayout(groupBoxLeftBottomEdge);
    radioBtnFixedFromLeft =
        named(new QRadioButton(QStringLiteral("From the left edge"), groupBoxLeftBottomEdge),
              "radioBtnFixedFromLeft");
    radioBtnFixedFromBottom =
        named(new QRadioButton(QStringLiteral("From the bottom edge"), groupBoxLeftBottomEdge),
              "radioBtnFixedFromBottom");
    edgeLayout->addWidget(radioBtnFixedFromLeft);
    edgeLayout->addWidget(radioBtnFixedFromBottom);
    cloneLayout->addWidget(groupBoxLeftBottomEdge, 6, 0, 1, 3);
    // Ties the two spacing modes together so that checking one clears the other. Neither is
    // checked here, so no mode is selected until other code selects one.
    buttonGroup = new QButtonGroup(form);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    buttonGroup->setExclusive(true);
    buttonGroup->addButton(determineSpacingRadioBtn);
    buttonGroup->addButton(fixedSpaceRadioBtn);
    left->addWidget(groupBoxCloneAndSpace);

    auto* notesRow = new QHBoxLayout;
    labelNotes = named(new QLabel(QStringLiteral("Notes:"), form), "labelNotes");
    notesLineEdit = named(new QLineEdit(form), "notesLineEdit");
    notesRow->addWidget(labelNotes);
    notesRow->addWidget(notesLineEdit);
    left->addLayout(notesRow);

    auto* contouringRow = new QHBoxLayout;
    btnContouring = named(new QPushButton(QStringLiteral("Contour edge"), form), "btnContouring");
    editContouring = named(new QLineEdit(form), "editContouring");
    checkBoxFlipX = named(new QCheckBox(QStringLiteral("Flip"), form), "checkBoxFlipX");
    checkBoxFlipY = named(new QCheckBox(QStringLiteral("Flip_Y"), form), "checkBoxFlipY");
    contouringRow->addWidget(btnContouring);
    contouringRow->addWidget(editContouring);
    contouringRow->addWidget(checkBoxFlipX);
    contouringRow->addWidget(checkBoxFlipY);
    left->addLayout(contouringRow);

    // Starts hidden, and a hidden widget takes no room in a layout, so the column closes up until
    // there is a message. Word wrap lets a long text grow downwards instead of widening the
    // column.
    lableMessage = named(new QLabel(form), "lableMessage");
    lableMessage->setWordWrap(true);
    lableMessage->hide();
    left->addWidget(lableMessage);
    // The stretch takes up spare height, keeping the inputs together at the top and the buttons at
    // the bottom.
    left->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = named(new QPushButton(QStringLiteral("OK"), form), "btnOk");
    btnCancel = named(new QPushButton(QStringLiteral("Cancel"), form), "btnCancel");
    // In a QDialog, an auto-default button can be pressed by Enter from another field. Turning
    // this off for both keeps Enter in an input from committing or cancelling.
    btnOk->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    left->addLayout(buttons);

    // The preview sits in the centre cell, row 2 and column 1, with a caption on each side. The
    // view name has row 0 to itself, above the TOP caption.
    auto* previewColumn = new QGridLayout;
    labelViewNameHint = hint(QStringLiteral("Front"), form, "labelViewNameHint");
    labelTopHint = hint(QStringLiteral("TOP"), form, "labelTopHint");
    labelBottomHint = hint(QStringLiteral("BOTTOM"), form, "labelBottomHint");
    labelLeftHint = hint(QStringLiteral("LEFT"), form, "labelLeftHint");
    labelRightHint = hint(QStringLiteral("RIGHT"), form, "labelRightHint");
    m_holePreviewWidget = new Widgets::HolePreview(form);
    m_holePreviewWidget->setObjectName(QStringLiteral("m_holePreviewWidget"));
    m_holePreviewWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    previewColumn->addWidget(labelViewNameHint, 0, 1);
    previewColumn->addWidget(labelTopHint, 1, 1);
    previewColumn->addWidget(labelLeftHint, 2, 0);
    previewColumn->addWidget(m_holePreviewWidget, 2, 1);
    previewColumn->addWidget(labelRightHint, 2, 2);
    previewColumn->addWidget(labelBottomHint, 3, 1);
    // The stretch factor of 1 against the left column's 0 sends extra width to the preview when
    // the window is enlarged.
    outer->addLayout(previewColumn, 1);

    // Each call places its second widget right after its first, so the calls must run in chain
    // order. A new input has to be linked on both sides, or it falls outside this run.
    QWidget::setTabOrder(radioMetric, radioImperial);
    QWidget::setTabOrder(radioImperial, spinBottom);
    QWidget::setTabOrder(spinBottom, spinLeft);
    QWidget::setTabOrder(spinLeft, spinHeight);
    QWidget::setTabOrder(spinHeight, spinWidth);
    QWidget::setTabOrder(spinWidth, spinDepth);
    QWidget::setTabOrder(spinDepth, notesLineEdit);
    QWidget::setTabOrder(notesLineEdit, btnContouring);
    QWidget::setTabOrder(btnContouring, editContouring);
    QWidget::setTabOrder(editContouring, checkBoxFlipX);
    QWidget::setTabOrder(checkBoxFlipX, checkBoxFlipY);
    QWidget::setTabOrder(checkBoxFlipY, spinDetermineSpaceA);
    QWidget::setTabOrder(spinDetermineSpaceA, spinDetermineSpaceB);
    QWidget::setTabOrder(spinDetermineSpaceB, fixedSpaceRadioBtn);
    QWidget::setTabOrder(fixedSpaceRadioBtn, spinFixedSpace);
    QWidget::setTabOrder(spinFixedSpace, radioBtnFixedFromLeft);
    QWidget::setTabOrder(radioBtnFixedFromLeft, radioBtnFixedFromBottom);
    QWidget::setTabOrder(radioBtnFixedFromBottom, btnOk);
    QWidget::setTabOrder(btnOk, btnCancel);
}
} // namespace Ui
