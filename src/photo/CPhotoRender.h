// The photo-render dialog: an embedded render view above the quality, lighting, image size and
// background settings, with Render, Abort Rendering, Close, Save and Print.
#pragma once

#include "help/CHelpDialog.h"

#include <QColor>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class YafarayViewWidget;

// The widget pointers are set while the constructor runs, so the accessors can be used on any
// finished object. They hand out widgets that the dialog still owns; callers must not delete them.
class CPhotoRender : public CHelpDialog
{
    Q_OBJECT

  public:
    // The seven render values kept in the view settings.
    struct RenderValues
    {
        // Member order matters: the .cpp fills this struct by position in two places, so a new or
        // moved member must be changed there too.
        int minSamples = 8;
        int passes = 3;
        int incSamples = 1;
        float threshold = 0.05f;
        int filterType = 0;
        float pixelWidth = 1.5f;
        int rayDepth = 5;
    };

    explicit CPhotoRender(QWidget* parent = nullptr);
    ~CPhotoRender() override;

    // Moves the size sliders, which runs their slots and can write sizes back to the view
    // settings. Does nothing without settings.
    void loadSettings();
    void applyCurrentSettings();

    YafarayViewWidget* getViewWidget() const { return viewWidget; }
    // Refreshed from the slider only when a render is requested, so moving the slider alone does
    // not change it.
    float getQuality() const { return quality; }
    QSlider* qualitySlider() const { return horizontalSlider_Quality; }
    QSlider* widthSlider() const { return imageWidthSlider; }
    QSlider* heightSlider() const { return imageHeightSlider; }
    QCheckBox* keepAspectRatio() const { return checkBoxKeepAspectRatio; }
    QRadioButton* simplifiedLighting() const { return simplifiedLightingRadioButton; }
    QRadioButton* fullLighting() const { return fullLightingRadioButton; }
    QPushButton* renderButton() const { return pushButtonRender; }
    QPushButton* cancelButton() const { return pushButton_Cancel; }
    QPushButton* closeButton() const { return pushButton_Close; }
    QPushButton* saveButton() const { return pushButton_Save; }
    QPushButton* printButton() const { return pushButton_Print; }
    const RenderValues& getCurrentSettings() const { return currentSettings; }

  signals:
    // Emitted with 0 when the user chooses to open a perspective view instead of rendering the
    // default one.
    void setComboBoxViewIndex(int viewIndex);

  public slots:
    void accept() override;
    void doPhotoRender();
    void doRenderFinished();
    void onAdvancedSettingsClicked();
    void onChangeBackColorClicked();
    void onImageWidthSliderChanged(int width);
    void onImageHeightSliderChanged(int height);
    void onCheckBoxRatioChanged(int state);

  private:
    void setupForm();
    // True while a render runs, which leaves Abort Rendering as the enabled action; false restores
    // the rest.
    void setRendering(bool rendering);

    QFrame* frameView = nullptr;
    QGroupBox* renderingParametersGroupBox = nullptr;
    QGroupBox* imageParametersGroupBox = nullptr;
    QSlider* horizontalSlider_Quality = nullptr;
    QRadioButton* simplifiedLightingRadioButton = nullptr;
    QRadioButton* fullLightingRadioButton = nullptr;
    QRadioButton* simpleSettingsRadioButton = nullptr;
    QRadioButton* anvancedSettingsRadioButton = nullptr;
    QPushButton* pushButtonSetAdvancedSettings = nullptr;
    QSlider* imageWidthSlider = nullptr;
    QLabel* imageWidthLabel = nullptr;
    QSlider* imageHeightSlider = nullptr;
    QLabel* imageHeightLabel = nullptr;
    QCheckBox* checkBoxKeepAspectRatio = nullptr;
    QFrame* backColorView = nullptr;
    QPushButton* backColorButton = nullptr;
    QPushButton* pushButtonRender = nullptr;
    QPushButton* pushButton_Cancel = nullptr;
    QPushButton* pushButton_Close = nullptr;
    QPushButton* pushButton_Save = nullptr;
    QPushButton* pushButton_Print = nullptr;

    // Child of frameView, but cancelled and deleted explicitly in the destructor.
    YafarayViewWidget* viewWidget = nullptr;
    // Slider position divided by 100. It is a member so that its address can be passed to the view
    // when rendering starts.
    float quality = 0.25f;
    QColor backgroundColor;
    RenderValues storedSettings;
    // Replaced on loading and on accepting the advanced dialog, and written to the view settings
    // from there.
    RenderValues currentSettings;
    // Raised by a size slot before it moves the other slider; the next size slot to run clears it
    // and returns.
    bool syncingSliders = false;
};
