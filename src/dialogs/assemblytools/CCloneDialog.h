// The "Clone & Space" dialog: how many copies of an assembly, board, door, drawer or hardware item to
// make and where: side by side at a fixed space along one axis, or evenly up to a location given for
// the last copy. It only asks; the level panels turn the answer into clone commands.
#pragma once

#include "help/CHelpDialog.h"

class FractionSpinBox;
class IAssembly;
class IBoard;
class IDoor;
class IDrawer;
class IHardware;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Three lengths indexed like the model's locations: 0 height, 1 width, 2 depth.
struct CloneVector
{
    double v[3] = {0.0, 0.0, 0.0};
    double& operator[](int i) { return v[i]; }
    double operator[](int i) const { return v[i]; }
};

class CCloneDialog : public CHelpDialog
{
    Q_OBJECT

  public:
    // useEndPoint: open with "Determine spacing" rather than "Fixed space".
    explicit CCloneDialog(bool useEndPoint, QWidget* parent = nullptr);

    // Name, location and size of the object; all but the assembly's also the origin of its parent.
    void setObject(const IAssembly& assembly);
    void setObject(const IBoard& board);
    void setObject(const IDoor& door);
    void setObject(const IDrawer& drawer);
    void setObject(const IHardware& hardware);
    // The same from plain values: the name, the parent's origin in project coordinates, then setLocation.
    void setSource(const QString& name, const double parentOrigin[3], const double location[3],
                   const double dimensions[3]);
    void applyUnits(bool imperial, bool fractionMode);

    // Valid after the dialog was accepted.
    bool isUseEndPoint() const;
    QString getName() const { return m_name; }
    CloneVector getLastClonePosition() const { return m_lastClonePosition; }
    double getSpacing() const { return m_spacing; }
    CloneVector getDirection() const { return m_direction; }
    int getClonesCount() const { return m_count; }

  public slots:
    void setLocation(const double* loc, const double* dim);
    void onAbsoluteCoords(bool projectRelative);
    void onLastClonePosChanged();
    void accepted();

  private:
    void setupUi();
    void updateModeEnabling();
    // The parent origin when coordinates are shown relative to the project, else zero.
    double shownOrigin(int axis) const;

    QString m_name;
    CloneVector m_direction;
    CloneVector m_lastClonePosition;
    CloneVector m_objectSize;
    double m_spacing = 0.0;
    int m_count = 1;
    double m_parentOrigin[3] = {0.0, 0.0, 0.0};
    bool m_projectRelative = false;

    QLineEdit* m_lineEditName = nullptr;
    QSpinBox* m_spinClonesCount = nullptr;
    FractionSpinBox* m_origLeft = nullptr;
    FractionSpinBox* m_origFront = nullptr;
    FractionSpinBox* m_origBottom = nullptr;
    FractionSpinBox* m_origRight = nullptr;
    FractionSpinBox* m_origBack = nullptr;
    FractionSpinBox* m_origTop = nullptr;
    QRadioButton* m_radioUseEndPoint = nullptr;
    QLabel* m_labelFinal = nullptr;
    FractionSpinBox* m_endX1 = nullptr;
    FractionSpinBox* m_endZ1 = nullptr;
    FractionSpinBox* m_endY1 = nullptr;
    FractionSpinBox* m_endX2 = nullptr;
    FractionSpinBox* m_endZ2 = nullptr;
    FractionSpinBox* m_endY2 = nullptr;
    QList<QLabel*> m_endLabels;
    QRadioButton* m_radioDistance = nullptr;
    FractionSpinBox* m_distance = nullptr;
    QLabel* m_labelPlace = nullptr;
    QRadioButton* m_radioLeft = nullptr;
    QRadioButton* m_radioFront = nullptr;
    QRadioButton* m_radioBottom = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
};
