// The board orientation, material and size dialog and its drawing of the board on the sheet.
#include "dialogs/boarddetails/COrientationMaterialDialog.h"

#include "codes/KindValue.h"
#include "codes/Units.h"
#include "commands/IController.h"
#include "dialogs/boarddetails/BoardSheetLayout.h"
#include "dialogs/materials/MaterialTableWidget.h"
#include "formwidgets/OrientationPicture.h"
#include "geometryrules/MaterialUnits.h"
#include "lengthinputs/FractionSpinBox.h"
#include "lengthinputs/LengthFormat.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/CTexture.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace
{
// One bit for each group number: 1 << 0 is 1 and 1 << 3 is 8, together 9.
constexpr int materialGroupsOfBoards = 9; // board material (0) and miscellaneous material (3)

QLabel* sectionCaption(const QString& text, QWidget* parent, bool underline)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(10);
    font.setBold(true);
    font.setUnderline(underline);
    label->setFont(font);
    return label;
}

// The lower bound keeps negative sizes out, but 0 stays possible as the value of a field not
// filled in yet, so onOK has to test for it.
FractionSpinBox* sizeInput(QWidget* parent, const char* name, double maximum)
{
    auto* box = new FractionSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setDecimals(6);
    box->setRange(0.0, maximum);
    return box;
}

// The orientation pictures: a cabinet with the shelf, the side or the back picked out, bright while
// the orientation is chosen and dark otherwise.
QIcon orientationIcon(ThicknessAxis orientation)
{
    QIcon icon;
    icon.addPixmap(orientationpicture::draw(orientation, true), QIcon::Normal, QIcon::On);
    icon.addPixmap(orientationpicture::draw(orientation, false), QIcon::Normal, QIcon::Off);
    // The disabled pictures are given explicitly because Qt would otherwise derive greyed ones.
    // The chosen orientation therefore still stands out while the whole content is disabled,
    // before a material is set.
    icon.addPixmap(orientationpicture::draw(orientation, false), QIcon::Disabled, QIcon::Off);
    icon.addPixmap(orientationpicture::draw(orientation, true), QIcon::Disabled, QIcon::On);
    return icon;
}

// The orientation pictures' buttons: square, small enough for the size fields and grain choices
// below them.
const int pictureButtonSize = 100;

// The result can be null, and the callers here test it before use.
IModel* currentModel()
{
    return getController()->getModel();
}

// The units of the board's sizes: the project's (NoProject without a project converts nothing).
Units projectUnits()
{
    IModel* model = currentModel();
    return model ? model->getUnits() : Units::NoProject;
}
} // namespace

// The widgets have to be built before the connections and unit settings that use them. A change of
// orientation, grain or size runs down one chain, which can be entered at any step: setIconStatus,
// setGrainDirection, setupLengthWidthBoard, DrawPreview.
COrientationMaterialDialog::COrientationMaterialDialog(bool imperial, bool slanted, QWidget* parent)
    : CHelpDialog(QStringLiteral("setupboard.html"), parent), m_imperial(imperial), m_slanted(slanted)
{
    buildForm();
    m_table->collectUsedMaterials(materialGroupsOfBoards);

    for (const Panel& p : m_panels)
    {
        connect(p.button, &QPushButton::toggled, this, &COrientationMaterialDialog::setIconStatus);
        // The radios are connected by clicked, which setChecked does not emit, so code that checks
        // a radio must update m_grainChoice itself or call setGrainDirection. The size boxes below
        // use valueChanged, which also reports changes made by code.
        for (QRadioButton* radio : {p.grainNone, p.grainFirst, p.grainSecond})
            connect(radio, &QRadioButton::clicked, this, &COrientationMaterialDialog::setGrainDirection);
        for (FractionSpinBox* box : {p.first, p.second})
            connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                    &COrientationMaterialDialog::setupLengthWidthBoard);
    }
    connect(m_table, &QTableWidget::clicked, this, &COrientationMaterialDialog::receiveMaterialFromTable);
    connect(m_expand, &QPushButton::toggled, this, &COrientationMaterialDialog::onExpand);
    connect(m_ok, &QPushButton::clicked, this, &COrientationMaterialDialog::onOK);

    // DrawPreview clears the scene without testing the pointer, so the scene must exist before
    // anything can reach that method. The view is its parent because setScene does not take
    // ownership.
    m_scene = new QGraphicsScene(m_view);
    // 300 units is the view's fixed width of 320 less the 20 pixels that DrawPreview leaves free,
    // so a drawing scaled to the full width just fits.
    m_scene->setSceneRect(0, 0, 300, 300);
    m_view->setScene(m_scene);

    IModel* model = currentModel();
    const CProject* project = model ? model->getProject() : nullptr;
    // Without a project this is false, so the boxes are treated as those of a project that is not
    // imperial.
    const bool projectImperial = project && units::isImperial(project->unitSystem());
    for (const Panel& p : m_panels)
    {
        for (FractionSpinBox* box : {p.first, p.second})
        {
            box->lockFractionMode(projectImperial);
            box->setFractionMode(imperial);
        }
        // The thickness is in the project's units too: inch fractions only in an imperial project
        // (19.05 mm is no "19 3/64").
        p.thickness->lockFractionMode(projectImperial);
        p.thickness->setFractionMode(false);
    }
    // Sizes, orientation and OK stay out of reach until setMaterial or chooseMaterial has a
    // material, because the thickness comes from it.
    m_content->setEnabled(false);
    m_ok->setEnabled(false);
    m_notification->hide();
}

COrientationMaterialDialog::~COrientationMaterialDialog() = default;

// Fills the entry of m_panels that belongs to the orientation's number, so the other methods can
// reach its controls through panel(). It needs m_content as parent and m_buttons for the picture
// button, both created earlier in buildForm.
QWidget* COrientationMaterialDialog::buildOrientationGroup(ThicknessAxis orientation, const QString& caption,
                                                           const QString& tooltip,
                                                           const QString& firstCaption,
                                                           const QString& secondCaption)
{
    static const char* const buttonNames[3] = {"pushButtonWidth", "pushButtonHeight", "pushButtonDepth"};
    static const char* const panelNames[3] = {"widgetLength", "widgetHeight", "widgetDepth"};
    static const char* const firstNames[3] = {"doubleSpinBox_2_Width", "doubleSpinBox_1_Height",
                                              "doubleSpinBox_3_Height"};
    static const char* const secondNames[3] = {"doubleSpinBox_2_Depth", "doubleSpinBox_1_Depth",
                                               "doubleSpinBox_3_Width"};
    static const char* const thicknessNames[3] = {"doubleSpinBoxThickness_2", "doubleSpinBoxThickness_1",
                                                  "doubleSpinBoxThickness_3"};
    static const int components[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    const std::size_t index = std::size_t(kindValue(orientation));
    Panel& p = m_panels[index];
    p.firstComponent = components[index][0];
    p.secondComponent = components[index][1];

    auto* group = new QGroupBox(m_content);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(sectionCaption(caption, group, false));
    p.button = new QPushButton(group);
    p.button->setObjectName(QLatin1String(buttonNames[index]));
    p.button->setCheckable(true);
    p.button->setAutoDefault(false);
    p.button->setFixedSize(pictureButtonSize, pictureButtonSize);
    p.button->setIcon(orientationIcon(orientation));
    p.button->setIconSize(QSize(pictureButtonSize - 10, pictureButtonSize - 10));
    p.button->setToolTip(tooltip);
    p.button->setStyleSheet(QStringLiteral("QPushButton:checked { border: 3px solid rgb(5,37,105); }"));
    layout->addWidget(p.button, 0, Qt::AlignHCenter);

    p.widget = new QWidget(group);
    p.widget->setObjectName(QLatin1String(panelNames[index]));
    auto* grid = new QGridLayout(p.widget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);
    grid->addWidget(sectionCaption(QStringLiteral("Size"), p.widget, true), 0, 0, 1, 2);
    p.first = sizeInput(p.widget, firstNames[index], 1000000000.0);
    p.second = sizeInput(p.widget, secondNames[index], 1000000000.0);
    p.thickness = sizeInput(p.widget, thicknessNames[index], 1000000.0);
    // The thickness is shown but not typed: setMaterial and chooseMaterial write it from the
    // material into all three panels.
    p.thickness->setEnabled(false);
    grid->addWidget(new QLabel(firstCaption, p.widget), 1, 0);
    grid->addWidget(p.first, 1, 1);
    grid->addWidget(new QLabel(secondCaption, p.widget), 2, 0);
    grid->addWidget(p.second, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Thickness"), p.widget), 3, 0);
    grid->addWidget(p.thickness, 3, 1);
    grid->setRowMinimumHeight(4, 6);
    grid->addWidget(sectionCaption(QStringLiteral("Grain Direction"), p.widget, true), 5, 0, 1, 2);
    // Radio buttons with the same parent exclude each other, so having p.widget as parent gives
    // each orientation its own grain choice, independent of the other two panels.
    p.grainNone = new QRadioButton(QStringLiteral("None"), p.widget);
    p.grainFirst = new QRadioButton(firstCaption, p.widget);
    p.grainSecond = new QRadioButton(secondCaption, p.widget);
    static const char* const radioPrefix[3] = {"radioButton_Width_", "radioButton_Height_",
                                               "radioButton_Depth_"};
    p.grainNone->setObjectName(QLatin1String(radioPrefix[index]) + QStringLiteral("None"));
    p.grainFirst->setObjectName(QLatin1String(radioPrefix[index]) + firstCaption);
    p.grainSecond->setObjectName(QLatin1String(radioPrefix[index]) + secondCaption);
    p.grainNone->setChecked(true);
    int row = 6;
    for (QRadioButton* radio : {p.grainNone, p.grainFirst, p.grainSecond})
    {
        radio->setFocusPolicy(Qt::StrongFocus);
        grid->addWidget(radio, row++, 0, 1, 2);
    }
    layout->addWidget(p.widget);
    m_buttons->addButton(p.button, kindValue(orientation));
    return group;
}

void COrientationMaterialDialog::buildForm()
{
    setObjectName(QStringLiteral("COrientationMaterialDialogClass"));
    setWindowTitle(QStringLiteral("Set-up Orientation, Material and Dimensions of Board"));
    resize(954, 684);
    setMinimumSize(930, 684);
    setContextMenuPolicy(Qt::NoContextMenu);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);

    grid->addWidget(sectionCaption(QStringLiteral("Choose Material"), this, true), 0, 0);
    m_expand = new QPushButton(QStringLiteral("Expand"), this);
    m_expand->setObjectName(QStringLiteral("pushButtonExpand"));
    m_expand->setCheckable(true);
    m_expand->setAutoDefault(false);
    // The one shortcut of the dialog.
    m_expand->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    grid->addWidget(m_expand, 0, 1, Qt::AlignRight);

    m_table = new MaterialTableWidget(this);
    m_table->setObjectName(QStringLiteral("tableWidgetMaterial"));
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_table->setMinimumHeight(200);
    grid->addWidget(m_table, 1, 0, 1, 2);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("widgetContent"));
    // As high as its panels need (about 390 pixels); the material table takes the rest.
    m_content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_content->setMinimumWidth(920);
    auto* contentLayout = new QHBoxLayout(m_content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->addWidget(sectionCaption(QStringLiteral("Orientation of Board (Viewed from Assembly's Front)"),
                                   m_content, true));
    auto* groups = new QHBoxLayout;
    // Must exist before the three groups are built, as each adds its button here. Being exclusive,
    // it releases the old picture when another is pressed, and both buttons then emit toggled.
    m_buttons = new QButtonGroup(this);
    m_buttons->setExclusive(true);
    QWidget* vertical = buildOrientationGroup(
        ThicknessAxis::Vertical, QStringLiteral("Vertical:"),
        QStringLiteral("Board surfaces face left and right. Thickness is Width. Use this for sides."),
        QStringLiteral("Height"), QStringLiteral("Depth"));
    QWidget* horizontal = buildOrientationGroup(
        ThicknessAxis::Horizontal, QStringLiteral("Horizontal:"),
        QStringLiteral("Board surfaces face up and down. Thickness is Height. Use this for shelves."),
        QStringLiteral("Width"), QStringLiteral("Depth"));
    QWidget* flat = buildOrientationGroup(
        ThicknessAxis::Flat, QStringLiteral("Flat:"),
        QStringLiteral(
            "Board surfaces face front and back. Thickness is Depth. Use this for rails and stiles."),
        QStringLiteral("Height"), QStringLiteral("Width"));
    groups->addWidget(vertical);
    groups->addWidget(horizontal);
    groups->addWidget(flat);
    left->addLayout(groups);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Board's name"), m_content));
    m_name = new QLineEdit(m_content);
    m_name->setObjectName(QStringLiteral("boardsNameLineEdit"));
    nameRow->addWidget(m_name);
    left->addLayout(nameRow);
    contentLayout->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(sectionCaption(QStringLiteral("Board Orientation on Material"), m_content, true));
    m_view = new QGraphicsView(m_content);
    m_view->setObjectName(QStringLiteral("graphicsView"));
    // The drawing is scaled to the view's width within the fixed scene rectangle: the orientation
    // panels take any extra width.
    m_view->setMinimumSize(320, 320);
    m_view->setFixedWidth(320);
    right->addWidget(m_view);
    contentLayout->addLayout(right);
    grid->addWidget(m_content, 2, 0, 1, 2);

    m_loc = new QWidget(this);
    m_loc->setObjectName(QStringLiteral("widgetLoc"));
    auto* bottom = new QHBoxLayout(m_loc);
    m_notification = new QLabel(m_loc);
    m_notification->setObjectName(QStringLiteral("notificationLabel"));
    // An informational note (grain not applied to the material), not an error: the normal text colour.
    QPalette palette = m_notification->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    m_notification->setPalette(palette);
    bottom->addWidget(m_notification);
    bottom->addStretch();
    m_ok = new QPushButton(QStringLiteral("Ok"), m_loc);
    m_ok->setObjectName(QStringLiteral("pushButtonOk"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"), m_loc);
    m_cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    for (QPushButton* button : {m_ok, m_cancel})
    {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the name
        // or a size field would then press one. The picture buttons and Expand switch it off for
        // the same reason.
        button->setAutoDefault(false);
        button->setDefault(false);
        bottom->addWidget(button);
    }
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    grid->addWidget(m_loc, 3, 0, 1, 2);
}

// The code is the number of the size component the grain follows, so it can only be matched once
// the orientation is known; set before that, it counts as no grain. A code that names the
// thickness component fits neither face size and ends in the last branch as None.
void COrientationMaterialDialog::setGrainDirectionCode(BoardGrain code)
{
    if (code == BoardGrain::NoGrain || !isOriented())
    {
        m_grainChoice = boardsheet::GrainChoice::None;
        return;
    }
    const Panel& p = panel(axis());
    if (kindValue(code) == p.firstComponent)
    {
        // Checking the radio from code does not call setGrainDirection, so the choice is stored by
        // hand. The preview is not redrawn here.
        p.grainFirst->setChecked(true);
        m_grainChoice = boardsheet::GrainChoice::FirstSize;
    }
    else if (kindValue(code) == p.secondComponent)
    {
        p.grainSecond->setChecked(true);
        m_grainChoice = boardsheet::GrainChoice::SecondSize;
    }
    else
    {
        p.grainNone->setChecked(true);
        m_grainChoice = boardsheet::GrainChoice::None;
    }
}

// Turns the choice, which is relative to the panel, back into a component number. FirstSize on a
// panel whose components are 0 and 2 gives 0, and SecondSize gives 2.
BoardGrain COrientationMaterialDialog::getGrainDirection() const
{
    if (!isOriented() || m_grainChoice == boardsheet::GrainChoice::None)
        return BoardGrain::NoGrain;
    const Panel& p = panel(axis());
    return kindFromValue<BoardGrain>(m_grainChoice == boardsheet::GrainChoice::FirstSize ? p.firstComponent
                                                                                         : p.secondComponent);
}

// Sets the material from code. Unlike chooseMaterial it neither moves the location by the change
// in thickness nor touches m_imperial. With an unknown id the previous material, thickness and
// enabled state stay as they were.
void COrientationMaterialDialog::setMaterial(int materialId)
{
    IModel* model = currentModel();
    IMaterial* material = model ? model->getMaterialById(materialId) : nullptr;
    m_table->selectMaterial(materialId);
    if (material)
    {
        m_material = material;
        for (const Panel& p : m_panels)
            p.thickness->setExactValue(helpers::materialThicknessIn(*material, projectUnits()));
        m_content->setEnabled(true);
        m_ok->setEnabled(true);
        // Comes after m_material is set, because it reads the material's grain to enable the
        // radios and show the note.
        setIconStatus();
    }
    DrawPreview();
}

int COrientationMaterialDialog::getSelectedMaterial() const
{
    return m_material ? m_material->getDatabaseId() : 0;
}

// Needs the orientation to be set first, otherwise the sizes are dropped. The thickness entry is
// ignored since it comes from the material: with components 0 and 2, {800, 18, 300} fills the
// fields with 800 and 300 and leaves out 18.
void COrientationMaterialDialog::setDimensions(const double dimensions[3])
{
    if (!isOriented())
        return;
    const Panel& p = panel(axis());
    p.first->setExactValue(dimensions[p.firstComponent]);
    p.second->setExactValue(dimensions[p.secondComponent]);
}

void COrientationMaterialDialog::getDimensions(double dimensions[3]) const
{
    // The caller's array stays untouched without an orientation, so it should be filled
    // beforehand, as onOK does with zeros.
    if (!isOriented())
        return;
    const Panel& p = panel(axis());
    // A panel's two components never include its own orientation number, so these three writes
    // fill each entry exactly once.
    dimensions[m_orientation] = p.thickness->value();
    dimensions[p.firstComponent] = p.first->value();
    dimensions[p.secondComponent] = p.second->value();
}

// No control shows the location. It is held for the caller and changed along the way:
// carrySizesOver rearranges it when the board is turned, and chooseMaterial shifts it when the
// thickness changes.
void COrientationMaterialDialog::setLocation(const double location[3])
{
    std::copy(location, location + 3, m_location);
}

void COrientationMaterialDialog::getLocation(double location[3]) const
{
    std::copy(m_location, m_location + 3, location);
}

void COrientationMaterialDialog::setName(const std::string& name)
{
    m_name->setText(QString::fromStdString(name));
}

std::string COrientationMaterialDialog::getName() const
{
    return m_name->text().toStdString();
}

// Moves the face sizes to the new panel and rearranges the location to match. From Horizontal to
// Vertical, sizes 800 and 300 stay in order while location {10, 20, 30} becomes {20, 10, 30}.
// Turning straight back applies the inverse, so sizes and location return to what they were. A new
// pair of branches has to keep that property.
void COrientationMaterialDialog::carrySizesOver(ThicknessAxis from, ThicknessAxis to)
{
    using T = ThicknessAxis;
    const Panel& old = panel(from);
    const Panel& now = panel(to);
    double first = old.first->value();
    double second = old.second->value();
    double* L = m_location;
    if (from == T::Horizontal && to == T::Vertical)
        std::swap(L[0], L[1]);
    else if (from == T::Flat && to == T::Vertical)
    {
        if (m_slanted)
        {
            std::swap(first, second);
            const double turned[3] = {L[1], L[2], L[0]};
            std::copy(turned, turned + 3, L);
        }
        else
            std::swap(L[1], L[2]);
    }
    else if (from == T::Vertical && to == T::Horizontal)
        std::swap(L[0], L[1]);
    else if (from == T::Flat && to == T::Horizontal)
    {
        std::swap(first, second);
        std::swap(L[0], L[2]);
    }
    else if (from == T::Vertical && to == T::Flat)
    {
        if (m_slanted)
        {
            std::swap(first, second);
            const double turned[3] = {L[2], L[0], L[1]};
            std::copy(turned, turned + 3, L);
        }
        else
            std::swap(L[1], L[2]);
    }
    else if (from == T::Horizontal && to == T::Flat)
    {
        std::swap(first, second);
        std::swap(L[0], L[2]);
    }
    // If these writes emit valueChanged, setupLengthWidthBoard still reads the old panel, because
    // m_orientation has not changed yet. The end of setIconStatus reads the sizes again from the
    // new one.
    now.first->setExactValue(first);
    now.second->setExactValue(second);
}

// Runs twice when the user changes the picture, once for the button released and once for the one
// pressed. On the first run the new button already counts as checked and becomes the orientation;
// on the second the test against axis() finds nothing new, so the sizes are carried over only
// once.
void COrientationMaterialDialog::setIconStatus()
{
    // The newly checked orientation, in the order the groups are offered; the sizes carry over from
    // a chosen one.
    for (ThicknessAxis o : {ThicknessAxis::Vertical, ThicknessAxis::Horizontal, ThicknessAxis::Flat})
        if (panel(o).button->isChecked() && !(isOriented() && axis() == o))
        {
            // Has to come before m_orientation changes, as axis() must still give the old
            // orientation. For the first orientation chosen there is nothing to carry over.
            if (isOriented())
                carrySizesOver(axis(), o);
            m_orientation = kindValue(o);
            break;
        }
    if (isOriented())
        for (ThicknessAxis o : {ThicknessAxis::Horizontal, ThicknessAxis::Vertical, ThicknessAxis::Flat})
        {
            const Panel& p = panel(o);
            const bool active = o == axis();
            {
                // Without the blocker, setChecked could emit toggled and enter this method again
                // in the middle of the loop.
                const QSignalBlocker blocker(p.button);
                p.button->setChecked(active);
            }
            p.widget->setEnabled(active);
            // The sizes of a slanted board cannot be typed. Enabling the panel above would
            // otherwise open them along with its other controls.
            if (active && m_slanted)
            {
                p.first->setEnabled(false);
                p.second->setEnabled(false);
            }
        }

    const bool noGrain = m_material && m_material->grain() == MaterialGrain::None;
    if (noGrain)
        m_notification->setText(
            QStringLiteral("Grain direction is not applied to this material in the material database."));
    m_notification->setVisible(noGrain);
    // All three panels are handled, not just the current one, so a later change of orientation
    // cannot bring back a grain choice that the material does not support. With a material that
    // has grain the radios open again, but the choice stays on None until the user picks one.
    for (const Panel& p : m_panels)
    {
        p.grainFirst->setEnabled(!noGrain);
        p.grainSecond->setEnabled(!noGrain);
        if (noGrain)
            p.grainNone->setChecked(true);
    }
    // Reads the choice again because each panel has its own radios: after a change of orientation
    // the grain is whatever the new panel shows, not what the old one had. The call also refreshes
    // the sizes and the drawing.
    setGrainDirection();
}

void COrientationMaterialDialog::setGrainDirection()
{
    if (isOriented())
    {
        const Panel& p = panel(axis());
        m_grainChoice = p.grainNone->isChecked()    ? boardsheet::GrainChoice::None
                        : p.grainFirst->isChecked() ? boardsheet::GrainChoice::FirstSize
                                                    : boardsheet::GrainChoice::SecondSize;
    }
    setupLengthWidthBoard();
}

// Copies the current panel's sizes into the members that DrawPreview uses, so a size change has to
// pass through here to appear in the drawing.
void COrientationMaterialDialog::setupLengthWidthBoard()
{
    if (isOriented())
    {
        const Panel& p = panel(axis());
        m_firstSize = p.first->value();
        m_secondSize = p.second->value();
    }
    for (const Panel& p : m_panels)
        for (FractionSpinBox* box : {p.first, p.second})
        {
            // This method is the slot for valueChanged, so a signal caused by the change of
            // notation would call it again.
            const QSignalBlocker blocker(box);
            box->setFractionMode(m_imperial);
        }
    DrawPreview();
}

// Takes over a material the user picked. The board's location along its thickness axis moves by
// the difference in thickness: going from 18 to 25 turns a location of 100 into 107.
void COrientationMaterialDialog::chooseMaterial(IMaterial* material)
{
    const double thickness = helpers::materialThicknessIn(*material, projectUnits());
    // Must be read before the boxes are overwritten below. The three panels hold the same
    // thickness, so any of them would do.
    const double delta = thickness - panel(ThicknessAxis::Horizontal).thickness->value();
    if (isOriented())
        m_location[m_orientation] += delta;
    m_material = material;
    for (const Panel& p : m_panels)
        p.thickness->setExactValue(thickness);
    m_content->setEnabled(true);
    m_ok->setEnabled(true);
    setIconStatus();
    // The sizes are in the project's units: inch fractions only for an imperial material in an imperial
    // project, never for millimetres.
    m_imperial = units::isImperial(kindFromValue<Units>(material->getMetrics())) && units::isImperial(projectUnits());
    for (const Panel& p : m_panels)
        for (FractionSpinBox* box : {p.first, p.second})
            box->lockFractionMode(m_imperial);
}

void COrientationMaterialDialog::receiveMaterialFromTable()
{
    IModel* model = currentModel();
    if (IMaterial* material = model ? model->getMaterialById(m_table->getSelectedMaterialId()) : nullptr)
        chooseMaterial(material);
    // Still needed after chooseMaterial, which sets m_imperial only after its own refresh; this
    // pass gives the size boxes the new notation. If no material was found, it just refreshes the
    // sizes and the drawing.
    setupLengthWidthBoard();
}

void COrientationMaterialDialog::DrawPreview()
{
    // Clearing deletes the items, which the scene owns, so no pointer to an item may be kept from
    // one drawing to the next. It comes before the material test so that an old drawing never
    // stays behind.
    m_scene->clear();
    if (!m_material)
        return;
    QString firstLabel, secondLabel;
    boardsheet::sizeLabels(axis(), firstLabel, secondLabel);
    // The board's sizes are in the project's units: the sheet is laid out in them too, and each text
    // names the unit its number is in.
    const Units units = projectUnits();
    const std::array<double, 3> size = helpers::materialSizeIn(*m_material, units);
    // Entry 2 is the sheet's length and entry 1 its width, the same order as in getSize() further
    // down.
    double L = size[2];
    double W = size[1];
    const MaterialGrain G = m_material->grain();
    const boardsheet::FaceSizes face =
        boardsheet::layFace(m_firstSize, firstLabel, m_secondSize, secondLabel, m_grainChoice, G, L, W);
    double A = face.along;
    double B = face.across;
    // Taking the larger of board and sheet in each direction keeps a board that is bigger than the
    // sheet within the view.
    const double X = std::max(A, L);
    const double Y = std::max(B, W);
    const double extent = Y < X ? X : Y;
    // An empty sheet and board give no scale: nothing to draw but the cleared scene.
    if (extent <= 0.0)
        return;
    // For a sheet of 2440 by 1220 and a board of 800 by 300 in a view 320 wide, the scale is 300 /
    // 2440, about 0.123. The sheet is drawn 300 by 150 and the board about 98 by 37.
    const double scale = (m_view->width() - 20) / extent;
    // A board with a zero size is left out, while the sheet and the texts are still drawn.
    const bool boardShown = A > 0.0 && B > 0.0;
    A *= scale;
    B *= scale;
    L *= scale;
    W *= scale;

    const QPen sheetPen(QColor(5, 37, 105), 3, Qt::SolidLine);
    const QPen boardPen(QColor(255, 0, 0), 3, Qt::SolidLine);
    // Stays an empty brush when the material has no usable texture, and the sheet is then only an
    // outline.
    QBrush sheetBrush;
    IModel* model = currentModel();
    if (const CTexture* texture = model ? model->getTextureById(m_material->getTextureId()) : nullptr)
        if (const std::shared_ptr<QPixmap> picture = texture->getDisplayImage();
            picture && !picture->isNull())
            sheetBrush = QBrush(*picture);

    // The Z values set the layers: sheet 100, board 200, texts 300. The board's fill is mostly
    // transparent, so the sheet's texture shows through.
    if (boardShown)
        m_scene->addRect(0, 0, A, B, boardPen, QBrush(QColor(255, 0, 0, 50)))->setZValue(200);
    if (L > 0.0 && W > 0.0)
    {
        QGraphicsRectItem* sheet = nullptr;
        if (G == MaterialGrain::AlongSheetWidth)
            sheet = m_scene->addRect(0, 0, L, W, sheetPen, sheetBrush);
        else
        {
            // Built across and turned a quarter, so the texture runs along the sheet's length.
            sheet = m_scene->addRect(0, 0, W, L, sheetPen, sheetBrush);
            sheet->setRotation(-90);
            // The quarter turn about the origin puts the rectangle at x from 0 to L and y from -W
            // to 0. Moving it down by W brings it back to the corner where the board is drawn.
            sheet->setPos(0, W);
        }
        sheet->setZValue(100);
    }

    const Units materialUnits = units::isMetric(kindFromValue<Units>(m_material->getMetrics())) ? Units::Metric : Units::Imperial;
    auto unitOf = [](Units system)
    { return units::isImperial(system) ? QStringLiteral(" [in]") : QStringLiteral(" [mm]"); };
    // False without a project and when project and material use the same system; board and sheet
    // then share the material's unit in the texts.
    const bool converted =
        (units::isMetric(units) || units::isImperial(units)) && units != materialUnits;
    const Units boardUnits = converted ? units : materialUnits;
    // Borrowed only for its number format, so the drawing writes lengths in the same notation as
    // the size fields.
    FractionSpinBox* numbers = panel(ThicknessAxis::Vertical).first;
    // The sizes were overwritten with their scaled values, so dividing by the scale recovers the
    // length.
    auto boardNumber = [&](double scaled)
    { return numbers->textFromValue(scaled / scale) + unitOf(boardUnits); };
    // The sheet's own numbers, as the material database holds them.
    auto sheetNumber = [&](double scaled, double own)
    {
        if (!converted)
            return numbers->textFromValue(scaled / scale) + unitOf(materialUnits);
        // A sheet 96 inches long in a metric project is laid out as 2438.4 but captioned from its
        // own 96 with [in], while the board's texts carry [mm].
        return formatLength(own, units::isImperial(materialUnits)) + unitOf(materialUnits);
    };
    QFont font = this->font();
    font.setPointSize(9);
    font.setWeight(QFont::Thin);
    const QString lengthText = QStringLiteral("Material Length = ") + sheetNumber(L, m_material->getSize()[2]);
    const QString widthText = QStringLiteral("Material Width = ") + sheetNumber(W, m_material->getSize()[1]);
    const QString firstText = face.alongLabel + boardNumber(A);
    const QString secondText = face.acrossLabel + boardNumber(B);
    // The texts read upwards along the sheet's sides start 20 to 25 pixels below its top: a smaller
    // font (down to 6 points) keeps them on a sheet that is short in the drawing.
    const QFontMetricsF metrics(font);
    const double upright =
        std::max(metrics.horizontalAdvance(widthText), metrics.horizontalAdvance(secondText));
    const double room = W - 30.0;
    // The size is rounded down to a quarter point so the text does not grow past the room: a text
    // 110 wide in a room of 100 gives 8.18, used as 8.0. All four texts get this font. With no
    // room at all it stays at 9 points.
    if (upright > room && room > 0.0)
        font.setPointSizeF(std::max(6.0, std::floor(9.0 * room / upright * 4.0) / 4.0));
    auto addText = [&](const QString& text)
    {
        QGraphicsSimpleTextItem* item = m_scene->addSimpleText(text, font);
        item->setZValue(300);
        return item;
    };
    QGraphicsSimpleTextItem* length = addText(lengthText);
    const double lengthWidth = length->boundingRect().width();
    length->setPos(std::max(25.0, (L - lengthWidth) / 2), std::max(25.0, W - 20));
    QGraphicsSimpleTextItem* width = addText(widthText);
    const double widthWidth = width->boundingRect().width();
    width->setRotation(270);
    // Turned by 270 degrees, the text runs upwards from its position, so y is its lower end. With
    // W at 150 and a text 80 wide, y is 115 and the text spans 35 to 115, centred on the sheet.
    // The other bound keeps its upper end at least 25 below the top.
    width->setPos(std::max(25.0, L - 20), std::max(widthWidth + 25, (widthWidth + W) / 2));
    QGraphicsSimpleTextItem* first = addText(firstText);
    first->setPos(0, 0);
    QGraphicsSimpleTextItem* second = addText(secondText);
    second->setRotation(270);
    second->setPos(0, second->boundingRect().width() + 20);
    m_view->show();
}

// Hides everything below the table to give it the room. OK and Cancel are hidden too, so the
// dialog has to be shrunk again before it can be confirmed.
void COrientationMaterialDialog::onExpand(bool checked)
{
    m_content->setVisible(!checked);
    m_loc->setVisible(!checked);
    m_table->scrollToSelection();
    m_expand->setText(checked ? QStringLiteral("Shrink") : QStringLiteral("Expand"));
}

void COrientationMaterialDialog::onOK()
{
    // The zeros matter: getDimensions writes nothing without an orientation, so the test below
    // also refuses a board whose orientation was never chosen.
    double dimensions[3] = {0.0, 0.0, 0.0};
    getDimensions(dimensions);
    if (dimensions[0] <= 0.0 || dimensions[1] <= 0.0 || dimensions[2] <= 0.0)
    {
        platform::warning(this, QStringLiteral("Warning"),
                          QStringLiteral("Dimensions of board can't be less or equal to zero."));
        return;
    }
    IModel* model = currentModel();
    // Recorded only once the sizes have passed, so a cancelled or refused dialog leaves the
    // project's last used material alone. Without a project the dialog is still accepted.
    if (CProject* project = model ? model->getProject() : nullptr; project && m_material)
        project->setMaterialLastUsed(m_material->getDatabaseId(), QDateTime::currentDateTime());
    accept();
}

void COrientationMaterialDialog::showEvent(QShowEvent* event)
{
    CHelpDialog::showEvent(event);
    // The drawing scales to the view, which has its size only now.
    DrawPreview();
}
