/*
 * Runs the photo-render dialog: it builds the widgets in code, mirrors image size and background
 * in the shared ViewSettings, and hands a view plus the embedded render widget to
 * startPhotoRender. The constructor builds the form, then the render widget, then loads the
 * settings, since each step uses objects made by the one before. Size and colour slots write to
 * ViewSettings during editing, so closing needs no save step. doPhotoRender locks the controls and
 * doRenderFinished unlocks them. The two size slots share syncingSliders: raised before one moves
 * the other's slider, it makes the next slot entry return early.
 */
#include "CPhotoRender.h"

#include "CAdvancedRenderSettingsDialog.h"
#include "YafarayViewWidget.h"

#include "platform/UserMessages.h"
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/engine/ViewSettings.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace
{
// Looks the text up under the context "CPhotoRenderClass", the same string setupForm() sets as
// object name. Qt returns the source text when no translation is loaded, so the English literals
// double as the fallback.
QString formText(const char* text)
{
    return QCoreApplication::translate("CPhotoRenderClass", text);
}

// The callers that use the result test it for null first, so the dialog still opens and works
// without settings, but then nothing is loaded or stored.
ViewSettings* viewSettings()
{
    return ViewSettings::getInstance();
}

// Fills RenderValues by position, so this list must follow the member order of the struct.
// Swapping two ints, such as aaPasses and aaIncSamples, would still compile and silently exchange
// their meaning.
CPhotoRender::RenderValues readValues(const ViewSettings& s)
{
    return {s.aaMinSamples, s.aaPasses,     s.aaIncSamples, s.aaThreshold,
            s.filterType,   s.aaPixelWidth, s.rayDepth};
}

// Inverse of readValues(), assigning by name. A value added to RenderValues has to be added in
// both functions, or it is lost on the way to or from the settings.
void writeValues(ViewSettings& s, const CPhotoRender::RenderValues& v)
{
    s.aaMinSamples = v.minSamples;
    s.aaPasses = v.passes;
    s.aaIncSamples = v.incSamples;
    s.aaThreshold = v.threshold;
    s.filterType = v.filterType;
    s.aaPixelWidth = v.pixelWidth;
    s.rayDepth = v.rayDepth;
}

// Gives null both when there is no layout and when the layout has no perspective view to return.
// The size slots then skip the aspect ratio, and doPhotoRender() asks the user what to do.
OgreView* perspectiveView()
{
    OgreViewLayout* layout = OgreViewLayout::getInstance();
    return layout ? layout->getPerspectiveView(false) : nullptr;
}
} // namespace

// setupForm() has to come before the rest, because every later line uses widgets it creates. The
// size sliders are already connected when it returns, so loadSettings() below runs their slots,
// while the aspect-ratio box is connected only at the end.
CPhotoRender::CPhotoRender(QWidget* parent) : CHelpDialog("photorendering.html", parent)
{
    quality = 0.25f;
    syncingSliders = false;
    setupForm();
    // The simple mode was checked in setupForm() and stays checked while hidden, which keeps the
    // quality slider enabled.
    simpleSettingsRadioButton->hide();
    anvancedSettingsRadioButton->hide();
    pushButtonSetAdvancedSettings->hide();
    horizontalSlider_Quality->setValue(25);
    // frameView is the parent and already has the layout from setupForm(), so the layout() calls
    // below return a valid pointer. Zero margins let the render reach the edge of the frame.
    viewWidget = new YafarayViewWidget(frameView);
    frameView->layout()->addWidget(viewWidget);
    frameView->layout()->setContentsMargins(0, 0, 0, 0);
    // Nothing is running or rendered yet. Save was disabled in setupForm(); from here on
    // setRendering() decides the state of all three buttons.
    pushButton_Cancel->setEnabled(false);
    pushButton_Print->setEnabled(false);
    simplifiedLightingRadioButton->setChecked(true);
    loadSettings();
    connect(pushButtonRender, &QPushButton::clicked, this, &CPhotoRender::doPhotoRender);
    connect(pushButton_Cancel, &QPushButton::clicked, viewWidget, &YafarayViewWidget::slotCancel);
    connect(pushButton_Print, &QPushButton::clicked, viewWidget, &YafarayViewWidget::slotPrint);
    connect(viewWidget, &YafarayViewWidget::renderFinished, this, &CPhotoRender::doRenderFinished);
    connect(pushButton_Save, &QPushButton::clicked, viewWidget, &YafarayViewWidget::slotSaveAs);
    connect(checkBoxKeepAspectRatio, &QCheckBox::stateChanged, this, &CPhotoRender::onCheckBoxRatioChanged);
}

// Cancels before deleting, so the widget is still alive to handle the request. Deleting a QObject
// removes it from its parent, so frameView does not free it a second time when the base destructor
// destroys the remaining children.
CPhotoRender::~CPhotoRender()
{
    viewWidget->slotCancel();
    delete viewWidget;
}

// Creates each widget with a Qt parent, which frees it later, and makes the connections that need
// only form widgets. Those that involve viewWidget are made in the constructor, because it does
// not exist yet.
void CPhotoRender::setupForm()
{
    setObjectName("CPhotoRenderClass");
    setWindowTitle(formText("Photo rendering"));
    resize(836, 656);
    setMinimumHeight(656);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout_2");

    frameView = new QFrame(this);
    frameView->setObjectName("frameView");
    frameView->setFrameShape(QFrame::Panel);
    frameView->setFrameShadow(QFrame::Sunken);
    frameView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frameView->setMinimumHeight(500);
    auto* frameLayout = new QVBoxLayout(frameView);
    frameLayout->setObjectName("verticalLayout");
    grid->addWidget(frameView, 0, 0);

    auto* row = new QHBoxLayout();
    row->setObjectName("horizontalLayout");
    grid->addLayout(row, 1, 0);

    renderingParametersGroupBox = new QGroupBox(formText("Set Quality"), this);
    renderingParametersGroupBox->setObjectName("renderingParametersGroupBox");
    renderingParametersGroupBox->setMinimumWidth(250);
    auto* quality3 = new QVBoxLayout(renderingParametersGroupBox);
    quality3->setObjectName("verticalLayout_3");
    // Radio buttons with the same parent exclude each other. This extra widget gives the two mode
    // buttons a parent of their own, so choosing a mode does not clear the lighting choice below.
    auto* settingsRow = new QWidget(renderingParametersGroupBox);
    settingsRow->setObjectName("widget");
    auto* settingsLayout = new QHBoxLayout(settingsRow);
    settingsLayout->setObjectName("horizontalLayout_3");
    settingsLayout->setContentsMargins(0, 0, 0, 0);
    simpleSettingsRadioButton = new QRadioButton(formText("Set Quality"), settingsRow);
    simpleSettingsRadioButton->setObjectName("simpleSettingsRadioButton");
    simpleSettingsRadioButton->setChecked(true);
    anvancedSettingsRadioButton = new QRadioButton(formText("Advanced"), settingsRow);
    anvancedSettingsRadioButton->setObjectName("anvancedSettingsRadioButton");
    pushButtonSetAdvancedSettings = new QPushButton(formText("Set..."), settingsRow);
    pushButtonSetAdvancedSettings->setObjectName("pushButtonSetAdvancedSettings");
    pushButtonSetAdvancedSettings->setEnabled(false);
    settingsLayout->addWidget(simpleSettingsRadioButton);
    settingsLayout->addWidget(anvancedSettingsRadioButton);
    settingsLayout->addWidget(pushButtonSetAdvancedSettings);
    quality3->addWidget(settingsRow);
    auto* quality2 = new QVBoxLayout();
    quality2->setObjectName("verticalLayout_2");
    horizontalSlider_Quality = new QSlider(Qt::Horizontal, renderingParametersGroupBox);
    horizontalSlider_Quality->setObjectName("horizontalSlider_Quality");
    horizontalSlider_Quality->setTickPosition(QSlider::TicksAbove);
    horizontalSlider_Quality->setValue(25);
    simplifiedLightingRadioButton =
        new QRadioButton(formText("Simplified lighting mode"), renderingParametersGroupBox);
    simplifiedLightingRadioButton->setObjectName("simplifiedLightingRadioButton");
    simplifiedLightingRadioButton->setChecked(true);
    fullLightingRadioButton = new QRadioButton(formText("Full lighting mode"), renderingParametersGroupBox);
    fullLightingRadioButton->setObjectName("fullLightingRadioButton");
    // The explicit group makes the two lighting buttons exclusive with each other. It draws
    // nothing and is owned by the dialog.
    auto* lighting = new QButtonGroup(this);
    lighting->addButton(simplifiedLightingRadioButton);
    lighting->addButton(fullLightingRadioButton);
    quality2->addWidget(horizontalSlider_Quality);
    quality2->addWidget(simplifiedLightingRadioButton);
    quality2->addWidget(fullLightingRadioButton);
    quality3->addLayout(quality2);
    // Each mode button drives both controls, and the two always agree. Choosing the advanced mode
    // sends false from this button and true from the other, so the slider is disabled twice and
    // the settings button enabled twice, in whichever order the signals arrive.
    connect(simpleSettingsRadioButton, &QRadioButton::toggled, horizontalSlider_Quality,
            &QWidget::setEnabled);
    connect(simpleSettingsRadioButton, &QRadioButton::toggled, pushButtonSetAdvancedSettings,
            &QWidget::setDisabled);
    connect(anvancedSettingsRadioButton, &QRadioButton::toggled, pushButtonSetAdvancedSettings,
            &QWidget::setEnabled);
    connect(anvancedSettingsRadioButton, &QRadioButton::toggled, horizontalSlider_Quality,
            &QWidget::setDisabled);
    connect(pushButtonSetAdvancedSettings, &QPushButton::clicked, this,
            &CPhotoRender::onAdvancedSettingsClicked);
    row->addWidget(renderingParametersGroupBox);

    imageParametersGroupBox = new QGroupBox(formText("Image Parameters"), this);
    imageParametersGroupBox->setObjectName("imageParametersGroupBox");
    auto* form = new QFormLayout(imageParametersGroupBox);
    form->setObjectName("formLayout_2");
    // Builds one label, slider and number row and stores the new widgets through the two reference
    // parameters, so the members are set once the call returns. The lambda captures locals by
    // reference and must not outlive setupForm().
    auto sizeRow = [&](const char* text, const char* labelName, const char* sliderName, const char* valueName,
                       const char* layoutName, int maximum, QSlider*& slider, QLabel*& value)
    {
        auto* label = new QLabel(formText(text), imageParametersGroupBox);
        label->setObjectName(labelName);
        auto* line = new QHBoxLayout();
        line->setObjectName(layoutName);
        slider = new QSlider(Qt::Horizontal, imageParametersGroupBox);
        slider->setObjectName(sliderName);
        slider->setRange(0, maximum);
        slider->setTickPosition(QSlider::NoTicks);
        slider->setTickInterval(50);
        // Placeholder text until the slider first changes; from then on the connection below
        // writes the slider value.
        value = new QLabel("300", imageParametersGroupBox);
        value->setObjectName(valueName);
        value->setMinimumWidth(30);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(slider);
        line->addWidget(value);
        form->addRow(label, line);
        // setNum has an int and a double overload, so the int one has to be picked explicitly.
        connect(slider, &QSlider::valueChanged, value, qOverload<int>(&QLabel::setNum));
    };
    sizeRow("Image Width", "label", "imageWidthSlider", "imageWidthLabel", "horizontalLayout_4", 1280,
            imageWidthSlider, imageWidthLabel);
    sizeRow("Image Height", "label_2", "imageHeightSlider", "imageHeightLabel", "horizontalLayout_5", 1024,
            imageHeightSlider, imageHeightLabel);
    // Connected after the number label on purpose of order: Qt calls slots in connection order. If
    // the slot pulls the slider from 1280 back to 768, the nested signal updates the label last
    // and it shows 768. With the order reversed, the outer signal would then write 1280 over it.
    connect(imageWidthSlider, &QSlider::valueChanged, this, &CPhotoRender::onImageWidthSliderChanged);
    connect(imageHeightSlider, &QSlider::valueChanged, this, &CPhotoRender::onImageHeightSliderChanged);
    checkBoxKeepAspectRatio = new QCheckBox(formText("Keep original aspect ratio"), imageParametersGroupBox);
    checkBoxKeepAspectRatio->setObjectName("checkBoxKeepAspectRatio");
    checkBoxKeepAspectRatio->setChecked(true);
    form->addRow(checkBoxKeepAspectRatio);
    auto* colourLabel = new QLabel(formText("Background Color"), imageParametersGroupBox);
    colourLabel->setObjectName("label_9");
    auto* colourLine = new QHBoxLayout();
    colourLine->setObjectName("horizontalLayout_2");
    backColorView = new QFrame(imageParametersGroupBox);
    backColorView->setObjectName("backColorView");
    backColorView->setMinimumSize(40, 16);
    backColorView->setMaximumSize(80, 20);
    // Without this the frame would not paint its palette's Window colour, which is how the chosen
    // background is shown.
    backColorView->setAutoFillBackground(true);
    backColorView->setFrameShape(QFrame::StyledPanel);
    backColorView->setFrameShadow(QFrame::Raised);
    backColorButton = new QPushButton(formText("Change..."), imageParametersGroupBox);
    backColorButton->setObjectName("backColorButton");
    colourLine->addWidget(backColorView);
    colourLine->addWidget(backColorButton);
    form->addRow(colourLabel, colourLine);
    connect(backColorButton, &QPushButton::clicked, this, &CPhotoRender::onChangeBackColorClicked);
    row->addWidget(imageParametersGroupBox);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* buttons = new QGridLayout();
    buttons->setObjectName("gridLayout_3");
    buttons->setHorizontalSpacing(3);
    buttons->setVerticalSpacing(2);
    pushButtonRender = new QPushButton(formText("Render"), this);
    pushButtonRender->setObjectName("pushButtonRender");
    pushButton_Cancel = new QPushButton(formText("Abort Rendering"), this);
    pushButton_Cancel->setObjectName("pushButton_Cancel");
    pushButton_Close = new QPushButton(formText("Close"), this);
    pushButton_Close->setObjectName("pushButton_Close");
    pushButton_Save = new QPushButton(formText("Save"), this);
    pushButton_Save->setObjectName("pushButton_Save");
    // Qt ignores the shortcut of a disabled button, so Ctrl+S does nothing until a render has
    // ended and Save is enabled.
    pushButton_Save->setShortcut(QKeySequence("Ctrl+S"));
    pushButton_Save->setEnabled(false);
    pushButton_Print = new QPushButton(formText("Print"), this);
    pushButton_Print->setObjectName("pushButton_Print");
    pushButton_Print->setEnabled(false);
    buttons->addWidget(pushButtonRender, 1, 0);
    buttons->addWidget(pushButton_Cancel, 1, 1);
    buttons->addWidget(pushButton_Close, 1, 2);
    buttons->addWidget(pushButton_Save, 2, 0);
    buttons->addWidget(pushButton_Print, 2, 1);
    row->addLayout(buttons);
    connect(pushButton_Close, &QPushButton::clicked, this, &CPhotoRender::accept);
}

// Copies the shared settings into the controls and currentSettings. The sliders clamp to their
// ranges, so a stored width of 1600 arrives as 1280 at most, and the slider slots may write
// adjusted sizes back while this runs.
void CPhotoRender::loadSettings()
{
    ViewSettings* s = viewSettings();
    if (!s)
        return;
    // Both sizes are read before either slider moves, because the width slot can overwrite
    // renderHeight while the aspect-ratio box is checked.
    const int width = s->renderWidth, height = s->renderHeight;
    imageWidthSlider->setValue(width);
    imageHeightSlider->setValue(height);
    storedSettings = readValues(*s);
    currentSettings = storedSettings;
    const Ogre::ColourValue& c = s->backgroundColour;
    // Channels go from 0..1 to 0..255 and are cut, not rounded: 0.5 gives 127.5 and becomes 127.
    backgroundColor = QColor(int(c.r * 255), int(c.g * 255), int(c.b * 255), int(c.a * 255));
    QPalette palette = backColorView->palette();
    palette.setColor(QPalette::Window, backgroundColor);
    backColorView->setPalette(palette);
}

// Pushes the render values held by this dialog over those in the shared settings. Image size and
// background are not included, as their slots store them directly.
void CPhotoRender::applyCurrentSettings()
{
    if (ViewSettings* s = viewSettings())
        writeValues(*s, currentSettings);
}

// Close ends here too. QDialog hides the dialog with the Accepted result; a render in progress is
// not cancelled by this call.
void CPhotoRender::accept()
{
    QDialog::accept();
}

// Switches the controls between idle and busy. Abort is the exact opposite of the others, so while
// busy the user can stop the render but not change its parameters or start another. show() runs in
// both directions, so a hidden dialog reappears when a render starts or ends.
void CPhotoRender::setRendering(bool rendering)
{
    pushButton_Print->setEnabled(!rendering);
    pushButton_Save->setEnabled(!rendering);
    pushButtonRender->setEnabled(!rendering);
    imageParametersGroupBox->setEnabled(!rendering);
    renderingParametersGroupBox->setEnabled(!rendering);
    pushButton_Cancel->setEnabled(rendering);
    show();
}

// Chooses the view to render, asking the user when there is no perspective view, then starts the
// render in viewWidget. Yes falls through to the front view; No and Cancel close the dialog
// without rendering.
void CPhotoRender::doPhotoRender()
{
    // The slider keeps Qt's default range of 0 to 99, so the fraction runs from 0 to 0.99;
    // position 25 gives 0.25.
    quality = float(horizontalSlider_Quality->value() / 100.0);
    OgreView* view = perspectiveView();
    OgreViewLayout* layout = OgreViewLayout::getInstance();
    if (!view)
    {
        platform::MessageRequest request;
        request.kind = platform::MessageKind::Warning;
        request.title = "Missing render source";
        request.text = "Do you wish to use the default view for the photorealistic rendering, or open a "
                       "perspective view to set your own view?";
        request.buttons = platform::Yes | platform::No | platform::Cancel;
        request.defaultButton = platform::Yes;
        request.yesText = "Use Default";
        request.noText = "Open Perspective";
        const platform::MessageButton answer = platform::showMessage(request);
        if (answer == platform::No)
        {
            // Leaves the user with a perspective view to adjust. No render follows on this path;
            // it takes another click on Render.
            emit setComboBoxViewIndex(0);
            if (layout)
                if (OgreView* first = layout->findViewByType(View::Perspective, true, true))
                    if (first->getViewType() != View::Perspective)
                        first->setViewType(View::Perspective, true);
            close();
            return;
        }
        if (answer != platform::Yes)
        {
            close();
            return;
        }
    }
    // Reached without a view only after the answer Yes. With no layout, or no view found, the slot
    // returns before the controls are locked.
    if (!view && layout)
        view = layout->findViewByType(View::Front, true, true);
    if (!view)
        return;
    // Locks the controls before starting, so that if the render ends inside the call below,
    // doRenderFinished() has the last word and the dialog is left idle.
    setRendering(true);
    bool simplified = simplifiedLightingRadioButton->isChecked();
    // quality is a member, but simplified is a local, so its address is valid only until this slot
    // returns.
    view->startPhotoRender(viewWidget, &quality, &simplified, false);
    if (!viewWidget->isRendering())
        doRenderFinished(); // photo rendering is not available: nothing was started
}

void CPhotoRender::doRenderFinished()
{
    setRendering(false);
}

// Stores the new width and, with the ratio box checked, derives the height from the proportions of
// the perspective view. For an 800 x 600 view, a width of 640 gives a height of 480.
void CPhotoRender::onImageWidthSliderChanged(int w)
{
    // With the flag raised, this entry only lowers it and returns, neither rescaling nor storing.
    // The slot that raised the flag writes the other dimension to the settings itself.
    if (syncingSliders)
    {
        syncingSliders = false;
        return;
    }
    ViewSettings* s = viewSettings();
    if (checkBoxKeepAspectRatio->isChecked())
        if (OgreView* view = perspectiveView())
        {
            QSize size = view->size();
            // Fits the view's proportions into the requested width and the tallest height the
            // slider allows. A 600 x 800 view at width 1280 would need a height of 1706, so the
            // limit of 1024 wins and the result is 768 x 1024.
            size.scale(w, imageHeightSlider->maximum(), Qt::KeepAspectRatio);
            syncingSliders = true;
            imageHeightSlider->setValue(size.height());
            if (s)
                s->renderHeight = size.height();
            // The height limit made the width smaller than requested, so the slider is pulled back
            // and the reduced width is what gets stored below.
            if (size.width() != w)
            {
                w = size.width();
                imageWidthSlider->setValue(w);
            }
        }
    if (s)
        s->renderWidth = w;
}

// Mirror of the width slot, with height as the requested value and the width slider's maximum as
// the limit.
void CPhotoRender::onImageHeightSliderChanged(int h)
{
    if (syncingSliders)
    {
        syncingSliders = false;
        return;
    }
    ViewSettings* s = viewSettings();
    if (checkBoxKeepAspectRatio->isChecked())
        if (OgreView* view = perspectiveView())
        {
            QSize size = view->size();
            // For an 800 x 600 view, height 900 gives 1200 x 900. Height 1024 would need a width
            // of 1365, above 1280, so the result is 1280 x 960 and h is lowered to 960.
            size.scale(imageWidthSlider->maximum(), h, Qt::KeepAspectRatio);
            syncingSliders = true;
            imageWidthSlider->setValue(size.width());
            if (s)
                s->renderWidth = size.width();
            if (size.height() != h)
            {
                h = size.height();
                imageHeightSlider->setValue(h);
            }
        }
    if (s)
        s->renderHeight = h;
}

// Unchecking changes nothing. Checking fits the view's proportions inside the current size, so
// neither side grows: 1000 x 1000 with an 800 x 600 view becomes 1000 x 750. Storing is left to
// the slider slots that setValue() triggers.
void CPhotoRender::onCheckBoxRatioChanged(int state)
{
    if (state != Qt::Checked)
        return;
    OgreView* view = perspectiveView();
    if (!view)
        return;
    QSize size = view->size();
    size.scale(imageWidthSlider->value(), imageHeightSlider->value(), Qt::KeepAspectRatio);
    imageWidthSlider->setValue(size.width());
    imageHeightSlider->setValue(size.height());
}

// Cancelling leaves the colour, the swatch and the settings as they were.
void CPhotoRender::onChangeBackColorClicked()
{
    QColorDialog dialog(backgroundColor, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    backgroundColor = dialog.selectedColor();
    // palette() gives a copy to edit, so the change shows only after setPalette().
    QPalette palette = backColorView->palette();
    palette.setColor(QPalette::Window, backgroundColor);
    backColorView->setPalette(palette);
    if (ViewSettings* s = viewSettings())
        s->backgroundColour =
            Ogre::ColourValue(float(backgroundColor.redF()), float(backgroundColor.greenF()),
                              float(backgroundColor.blueF()), float(backgroundColor.alphaF()));
}

// Edits the render values in a modal dialog. Cancelling keeps currentSettings unchanged, though
// the settings have by then received the values written by the first line.
void CPhotoRender::onAdvancedSettingsClicked()
{
    // Must come before the dialog is filled: the fields below are read from the shared settings,
    // so this makes them start from the values this dialog last loaded or accepted.
    applyCurrentSettings();
    ViewSettings* s = viewSettings();
    if (!s)
        return;
    CAdvancedRenderSettingsDialog dialog(this);
    dialog.setAntialiasingSamples(s->aaMinSamples);
    dialog.setAntialiasingPasses(s->aaPasses);
    dialog.setAntialiasingIncrement(s->aaIncSamples);
    dialog.setAntialiasingThreshold(s->aaThreshold);
    dialog.setFilterType(s->filterType);
    dialog.setFilterSize(s->aaPixelWidth);
    dialog.setMaxRayDepth(s->rayDepth);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Positional like readValues(), so the order must follow RenderValues; filterSize() lands in
    // pixelWidth.
    currentSettings = {dialog.antialiasingSamples(),
                       dialog.antialiasingPasses(),
                       dialog.antialiasingIncrement(),
                       dialog.antialiasingThreshold(),
                       dialog.filterType(),
                       dialog.filterSize(),
                       dialog.maxRayDepth()};
    // Keeps the shared settings equal to currentSettings, so the next opening starts from the
    // accepted values.
    writeValues(*s, currentSettings);
}
