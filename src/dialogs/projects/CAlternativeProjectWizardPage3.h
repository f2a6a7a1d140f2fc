// The boards page of the new-project wizard: the project's first assembly "Assembly0" and its boards,
// placed one after the other; Finish stores the project with its tree and the chosen materials.
#pragma once

#include "codes/DimensionNames.h"

#include <QWizardPage>

#include <map>
#include <memory>

class CAssembly;
class CBoard;
class CProject;
class CProjectPreviewWidget;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSlider;

class CAlternativeProjectWizardPage3 : public QWizardPage
{
    Q_OBJECT

  public:
    // The six placement controls, each a spin box with its slider.
    enum Control
    {
        WidthControl = 0,
        HeightControl,
        DepthControl,
        LeftControl,
        BottomControl,
        FrontControl,
        ControlCount
    };

    explicit CAlternativeProjectWizardPage3(QWidget* parent = nullptr);
    ~CAlternativeProjectWizardPage3() override;

    void setProject(CProject* project) { m_project = project; }
    void initializePage() override;
    // Finish: stores the project, its assembly, boards and their chosen materials in one transaction.
    bool validatePage() override;

    CBoard* currentBoard() const { return m_board; }
    CAssembly* assembly() const { return m_assembly; }
    QDoubleSpinBox* spinBox(Control control) const { return m_spinBoxes[control]; }
    QSlider* slider(Control control) const { return m_sliders[control]; }

  public slots:
    void onAddBoardButton();
    void onLRbutton();
    void onTBbutton();
    void onBFbutton();
    void onWidthSpinBoxChanged(double value);
    void onHeightSpinBoxChanged(double value);
    void onDepthSpinBoxChanged(double value);
    void onBottomSpinBoxChanged(double value);
    void onLeftSpinBoxChanged(double value);
    void onFrontSpinBoxChanged(double value);
    void onWidthSliderChanged(int value);
    void onHeightSliderChanged(int value);
    void onDepthSliderChanged(int value);
    void onBottomSliderChanged(int value);
    void onLeftSliderChanged(int value);
    void onFrontSliderChanged(int value);
    void onTextureChanged(int index);

  private:
    void setupUi();
    void fillTextureCombo();
    void spinBoxChanged(Control control, double value);
    void sliderChanged(Control control, int value);
    void updateBoardPreview();
    void applyOrientation();
    // The board's thickness axis that the orientation buttons ask for.
    void setOrientation(ThicknessAxis orientation);
    // Puts the location and dimensions into the twelve controls without running their slots.
    void restoreControls(const double location[3], const double dimensions[3]);
    bool verifyCurrentBoard();
    // Gives every board with a chosen texture a new material of that texture; false on failure.
    bool storeChosenMaterials(class IDatabase* database);

    CProject* m_project = nullptr;
    // Owned here until the page is first entered, then by the project.
    std::unique_ptr<CAssembly> m_ownedAssembly;
    CAssembly* m_assembly = nullptr;
    CBoard* m_board = nullptr;
    ThicknessAxis m_orientation = ThicknessAxis::Vertical;
    // The texture id chosen for each board; its material is made when Finish stores the project.
    std::map<const CBoard*, int> m_chosenTextures;

    CProjectPreviewWidget* m_preview = nullptr;
    QLineEdit* m_lineEditBoardName = nullptr;
    QDoubleSpinBox* m_spinBoxes[ControlCount] = {};
    QSlider* m_sliders[ControlCount] = {};
    QPushButton* m_pushButtonLR = nullptr;
    QPushButton* m_pushButtonTB = nullptr;
    QPushButton* m_pushButtonBF = nullptr;
    QComboBox* m_comboBox = nullptr;
    QPushButton* m_pushButtonAddBoard = nullptr;
};
