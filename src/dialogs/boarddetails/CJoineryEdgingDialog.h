// The joinery edging dialog: the joinery of the board details panel's current edge chosen from a list
// of pictures, its dimensions on the type's page, its place along and across the edge and a note. OK
// checks the input, hands the joinery to the panel and has the panel apply it; the dialog closes
// only when the apply went through.
#pragma once

#include "codes/JoineryType.h"
#include "help/CHelpDialog.h"

#include <memory>
#include <vector>

class BoardDetailsForm;
class FractionSpinBox;
class IJoinery;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class CJoineryEdgingDialog : public CHelpDialog
{
    Q_OBJECT

  public:
    CJoineryEdgingDialog(QWidget* parent, Qt::WindowFlags flags = Qt::Dialog);
    ~CJoineryEdgingDialog() override;

    // Every dimension and position box: lock (or unlock) the fraction notation, then choose it.
    void applyUnits(bool lock, bool fractions);
    // The working joinery and the controls from the edge's joinery (none: an edge without joinery).
    void loadFromEdge(const IJoinery* joinery);

    QComboBox* typeList() const { return m_typeList; }
    QStackedWidget* pages() const { return m_pages; }
    // The boxes of the type's page in stored order.
    const std::vector<FractionSpinBox*>& dimensionBoxes(JoineryType type) const;
    FractionSpinBox* verticalOffset() const { return m_verticalOffset; }
    FractionSpinBox* height() const { return m_height; }
    FractionSpinBox* horizontalOffset() const { return m_horizontalOffset; }
    FractionSpinBox* length() const { return m_length; }
    QRadioButton* verticalCenter() const { return m_verticalCenter; }
    QRadioButton* verticalOffsetButton() const { return m_verticalOffsetButton; }
    QRadioButton* horizontalCenter() const { return m_horizontalCenter; }
    QRadioButton* horizontalOffsetButton() const { return m_horizontalOffsetButton; }
    QPushButton* okButton() const { return m_btnOk; }
    QPlainTextEdit* notes() const { return m_notes; }
    const IJoinery& workingJoinery() const { return *m_joinery; }

  public slots:
    void cbEdgingType_textChanged(int index);
    void btnOk_Click();
    void btnCancel_Click();
    void heightChangedTypeGroove(double value);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildForm();
    void setPositionControls(int mask);
    double edgeLength() const;
    double edgeHeight() const;
    void defaultToEdgeLength(double& value) const;
    void defaultToEdgeHeight(double& value) const;
    JoineryType selectedType() const;
    void setDimension(JoineryType type, int index, double value);
    std::vector<double> readDimensions(JoineryType type) const;

    std::unique_ptr<IJoinery> m_joinery;
    BoardDetailsForm* m_form;
    QComboBox* m_typeList = nullptr;
    QStackedWidget* m_pages = nullptr;
    std::vector<std::vector<FractionSpinBox*>> m_dimensionBoxes;
    QComboBox* m_machine = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QRadioButton* m_verticalCenter = nullptr;
    QRadioButton* m_verticalOffsetButton = nullptr;
    FractionSpinBox* m_verticalOffset = nullptr;
    QLabel* m_heightLabel = nullptr;
    FractionSpinBox* m_height = nullptr;
    QRadioButton* m_horizontalCenter = nullptr;
    QRadioButton* m_horizontalOffsetButton = nullptr;
    FractionSpinBox* m_horizontalOffset = nullptr;
    QLabel* m_lengthLabel = nullptr;
    FractionSpinBox* m_length = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
    bool m_closing = false;
};
