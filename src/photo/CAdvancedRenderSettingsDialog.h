// The renderer's anti-aliasing, filter and ray-depth values, edited with sliders.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// CPhotoRender fills the dialog through the setters, runs it modally and reads the getters back
// only after it has been accepted.
class CAdvancedRenderSettingsDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit CAdvancedRenderSettingsDialog(QWidget* parent = nullptr);

    int antialiasingSamples() const;
    void setAntialiasingSamples(int value);
    int antialiasingPasses() const;
    void setAntialiasingPasses(int value);
    int antialiasingIncrement() const;
    void setAntialiasingIncrement(int value);
    // Threshold and filter size are floats, while a QSlider holds whole positions, so these two
    // need scaling in both directions.
    float antialiasingThreshold() const;
    void setAntialiasingThreshold(float value);
    int filterType() const;
    void setFilterType(int value);
    float filterSize() const;
    void setFilterSize(float value);
    int maxRayDepth() const;
    void setMaxRayDepth(int value);

    QPushButton* okButton() const { return m_okButton; }
    QLabel* thresholdLabel() const { return antialiasThresholdLabel; }

  public slots:
    // Both slots receive the slider's integer position, not the float that the matching getter
    // returns.
    void onAntialiasingThresholdSliderValueChanged(int position);
    void onFilterSizeSliderValueChanged(int position);

  private:
    QSlider* antialiasingSlider = nullptr;
    QSlider* antialiasingPassesSlider = nullptr;
    QSlider* antialiasingIncrementSlider = nullptr;
    QSlider* antialiasThresholdSlider = nullptr;
    QComboBox* filterTypeCmbBox = nullptr;
    QSlider* filterSizeSlider = nullptr;
    QSlider* maxRayDepthSlider = nullptr;
    // Only the two float settings keep a label as a member, since a bare slider position would not
    // tell the user their value.
    QLabel* antialiasThresholdLabel = nullptr;
    QLabel* filterSizeLabel = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
