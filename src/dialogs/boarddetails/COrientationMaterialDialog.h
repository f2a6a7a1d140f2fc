// The board orientation, material and size dialog: the material from the material table, the
// orientation in the assembly (horizontal, vertical, flat) with the grain direction and the two face
// sizes, and the board's name, with a drawing of the face laid on the material sheet. The caller
// reads the values back after an accepted run and applies them with its own commands.
#pragma once

#include "codes/DimensionNames.h"
#include "codes/KindValue.h"
#include "dialogs/boarddetails/BoardSheetLayout.h"
#include "help/CHelpDialog.h"

#include <array>
#include <string>

class FractionSpinBox;
class IMaterial;
class MaterialTableWidget;
class QButtonGroup;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class COrientationMaterialDialog : public CHelpDialog
{
    Q_OBJECT

  public:
    // The orientation code of no thickness axis chosen (the codes 0 to 2 are the thickness axes).
    static constexpr int NoOrientation = 3;
    // The controls of one orientation.
    struct Panel
    {
        QWidget* widget = nullptr;
        QPushButton* button = nullptr;
        FractionSpinBox* first = nullptr;
        FractionSpinBox* second = nullptr;
        FractionSpinBox* thickness = nullptr;
        QRadioButton* grainNone = nullptr;
        QRadioButton* grainFirst = nullptr;
        QRadioButton* grainSecond = nullptr;
        int firstComponent = 0;
        int secondComponent = 0;
    };

    COrientationMaterialDialog(bool imperial, bool slanted, QWidget* parent = nullptr);
    ~COrientationMaterialDialog() override;

    void setOrientation(int code) { m_orientation = code; }
    int getOrientation() const { return m_orientation; }
    void setGrainDirectionCode(BoardGrain code);
    // The board's grain: along the component the grain choice names, or no grain.
    BoardGrain getGrainDirection() const;
    void setMaterial(int materialId);
    int getSelectedMaterial() const;
    void setDimensions(const double dimensions[3]);
    void getDimensions(double dimensions[3]) const;
    void setLocation(const double location[3]);
    void getLocation(double location[3]) const;
    void setName(const std::string& name);
    std::string getName() const;

    const Panel& panel(ThicknessAxis orientation) const
    {
        return m_panels[std::size_t(kindValue(orientation))];
    }
    MaterialTableWidget* materialTable() const { return m_table; }
    QPushButton* expandButton() const { return m_expand; }
    QPushButton* okButton() const { return m_ok; }
    QWidget* content() const { return m_content; }
    QLabel* notification() const { return m_notification; }
    QGraphicsScene* scene() const { return m_scene; }
    QGraphicsView* view() const { return m_view; }

  public slots:
    void setIconStatus();
    void setGrainDirection();
    void setupLengthWidthBoard();
    void DrawPreview();
    void receiveMaterialFromTable();
    void onOK();
    void onExpand(bool checked);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildForm();
    QWidget* buildOrientationGroup(ThicknessAxis orientation, const QString& caption, const QString& tooltip,
                                   const QString& firstCaption, const QString& secondCaption);
    void carrySizesOver(ThicknessAxis from, ThicknessAxis to);
    // Whether the orientation code names a thickness axis, and that axis.
    bool isOriented() const { return m_orientation >= 0 && m_orientation <= 2; }
    ThicknessAxis axis() const { return kindFromValue<ThicknessAxis>(m_orientation); }
    void chooseMaterial(IMaterial* material);

    int m_orientation = NoOrientation;
    boardsheet::GrainChoice m_grainChoice = boardsheet::GrainChoice::None;
    IMaterial* m_material = nullptr;
    double m_firstSize = 0.0;
    double m_secondSize = 0.0;
    double m_location[3] = {0.0, 0.0, 0.0};
    bool m_imperial;
    bool m_slanted;
    QGraphicsScene* m_scene = nullptr;
    std::array<Panel, 3> m_panels;
    MaterialTableWidget* m_table = nullptr;
    QPushButton* m_expand = nullptr;
    QWidget* m_content = nullptr;
    QWidget* m_loc = nullptr;
    QLineEdit* m_name = nullptr;
    QGraphicsView* m_view = nullptr;
    QLabel* m_notification = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QButtonGroup* m_buttons = nullptr;
};
