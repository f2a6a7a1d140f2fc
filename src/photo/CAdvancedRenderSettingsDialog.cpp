#include "CAdvancedRenderSettingsDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace
{
QString formText(const char* text)
{
    return QCoreApplication::translate("CAdvancedRenderSettingsDialogClass", text);
}
} // namespace

CAdvancedRenderSettingsDialog::CAdvancedRenderSettingsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("CAdvancedRenderSettingsDialogClass");
    resize(375, 256);
    setWindowTitle(formText("Render Advanced Settings"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->addLayout(form);

    int row = 0;
    const char* labelNames[] = {"label_3", "label_4", "label_5", "label_6", "label_7", "label_8", "label_10"};
    auto addRow = [&](const char* text, QWidget* control, QLabel* value)
    {
        auto* label = new QLabel(formText(text), this);
        label->setObjectName(labelNames[row++]);
        auto* field = new QHBoxLayout();
        field->addWidget(control);
        if (value)
        {
            value->setMinimumWidth(30);
            field->addWidget(value);
        }
        form->addRow(label, field);
    };
    auto slider = [&](const char* name, int lo, int hi, int at)
    {
        auto* s = new QSlider(Qt::Horizontal, this);
        s->setObjectName(name);
        s->setRange(lo, hi);
        s->setSingleStep(1);
        s->setValue(at);
        return s;
    };
    auto valueLabel = [&](const char* name, const char* text, bool right)
    {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        if (right)
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };

    antialiasingSlider = slider("antialiasingSlider", 1, 64, 8);
    antialiasingSlider->setPageStep(4);
    antialiasingSlider->setTickInterval(5);
    antialiasingSlider->setTickPosition(QSlider::NoTicks);
    QLabel* antialiasingLabel = valueLabel("antialiasingLabel", "8", true);
    addRow("Antialiasing", antialiasingSlider, antialiasingLabel);
    antialiasingPassesSlider = slider("antialiasingPassesSlider", 0, 16, 3);
    QLabel* passesLabel = valueLabel("antialiasingPassesLabel", "3", true);
    addRow("Antialiasing Passes", antialiasingPassesSlider, passesLabel);
    antialiasingIncrementSlider = slider("antialiasingIncrementSlider", 0, 16, 1);
    QLabel* incrementLabel = valueLabel("antialiasingIncrementLabel", "1", true);
    addRow("Antialiasing Sample Increment Per Pass", antialiasingIncrementSlider, incrementLabel);
    antialiasThresholdSlider = slider("antialiasThresholdSlider", 0, 100, 5);
    antialiasThresholdLabel = valueLabel("antialiasThresholdLabel", "0.05", false);
    addRow("Antialiasing Threshold", antialiasThresholdSlider, antialiasThresholdLabel);
    filterTypeCmbBox = new QComboBox(this);
    filterTypeCmbBox->setObjectName("filterTypeCmbBox");
    filterTypeCmbBox->addItem(formText("Box"), 0);
    filterTypeCmbBox->addItem(formText("Gaussian"), 1);
    filterTypeCmbBox->addItem(formText("Mitchell-Netravali"), 2);
    filterTypeCmbBox->setCurrentIndex(0);
    addRow("Filter Type", filterTypeCmbBox, nullptr);
    filterSizeSlider = slider("filterSizeSlider", 0, 80, 15);
    filterSizeLabel = valueLabel("filterSizeLabel", "1.5", true);
    addRow("Filter Size", filterSizeSlider, filterSizeLabel);
    maxRayDepthSlider = slider("maxRayDepthSlider", 1, 64, 5);
    QLabel* depthLabel = valueLabel("maxRayDepthLabel", "5", true);
    addRow("Max Ray Depth", maxRayDepthSlider, depthLabel);

    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(131, 31, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_okButton = new QPushButton(formText("OK"), this);
    m_okButton->setObjectName("okButton");
    m_cancelButton = new QPushButton(formText("Cancel"), this);
    m_cancelButton->setObjectName("cancelButton");
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);

    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    const auto setNum = qOverload<int>(&QLabel::setNum);
    connect(antialiasingSlider, &QSlider::valueChanged, antialiasingLabel, setNum);
    connect(antialiasingPassesSlider, &QSlider::valueChanged, passesLabel, setNum);
    connect(antialiasingIncrementSlider, &QSlider::valueChanged, incrementLabel, setNum);
    connect(maxRayDepthSlider, &QSlider::valueChanged, depthLabel, setNum);
    connect(antialiasThresholdSlider, &QSlider::valueChanged, this,
            &CAdvancedRenderSettingsDialog::onAntialiasingThresholdSliderValueChanged);
    connect(filterSizeSlider, &QSlider::valueChanged, this,
            &CAdvancedRenderSettingsDialog::onFilterSizeSliderValueChanged);
}

int CAdvancedRenderSettingsDialog::antialiasingSamples() const
{
    return antialiasingSlider->value();
}
void CAdvancedRenderSettingsDialog::setAntialiasingSamples(int value)
{
    antialiasingSlider->setValue(value);
}
int CAdvancedRenderSettingsDialog::antialiasingPasses() const
{
    return antialiasingPassesSlider->value();
}
void CAdvancedRenderSettingsDialog::setAntialiasingPasses(int value)
{
    antialiasingPassesSlider->setValue(value);
}
int CAdvancedRenderSettingsDialog::antialiasingIncrement() const
{
    return antialiasingIncrementSlider->value();
}
void CAdvancedRenderSettingsDialog::setAntialiasingIncrement(int value)
{
    antialiasingIncrementSlider->setValue(value);
}
float CAdvancedRenderSettingsDialog::antialiasingThreshold() const
{
    return float(antialiasThresholdSlider->value() / 100.0);
}
void CAdvancedRenderSettingsDialog::setAntialiasingThreshold(float value)
{
    antialiasThresholdSlider->setValue(int(std::lround(double(value) * 100.0)));
}
int CAdvancedRenderSettingsDialog::filterType() const
{
    return filterTypeCmbBox->currentIndex() < 0 ? 0 : filterTypeCmbBox->currentData().toInt();
}
void CAdvancedRenderSettingsDialog::setFilterType(int value)
{
    filterTypeCmbBox->setCurrentIndex(filterTypeCmbBox->findData(value));
}
float CAdvancedRenderSettingsDialog::filterSize() const
{
    return float(filterSizeSlider->value() / 10.0);
}
void CAdvancedRenderSettingsDialog::setFilterSize(float value)
{
    filterSizeSlider->setValue(int(std::lround(double(value) * 10.0)));
}
int CAdvancedRenderSettingsDialog::maxRayDepth() const
{
    return maxRayDepthSlider->value();
}
void CAdvancedRenderSettingsDialog::setMaxRayDepth(int value)
{
    maxRayDepthSlider->setValue(value);
}

void CAdvancedRenderSettingsDialog::onAntialiasingThresholdSliderValueChanged(int position)
{
    antialiasThresholdLabel->setText(QString("%1").arg(position / 100.0, 0, 'g'));
}

void CAdvancedRenderSettingsDialog::onFilterSizeSliderValueChanged(int position)
{
    filterSizeLabel->setText(QString("%1").arg(position / 10.0, 0, 'g'));
}
