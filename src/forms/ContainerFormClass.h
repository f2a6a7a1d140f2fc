// The controls of the assembly, door, drawer and hardware panels, laid out as their forms describe
// them: the location and size block, the hidden rotation block, the error group and two button rows.
#pragma once

#include <QString>

class GeneralDimLocWidget;
class GeneralRotationWidget;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace Ui
{
class ContainerFormClass
{
  public:
    // withAssemblyTools adds Shrink/Stretch, Batch Move and Clone and Mirror to the second row.
    void setupUi(QWidget* panel, const QString& formClassName, const QString& dimLocName,
                 const QString& rotationName, bool withAssemblyTools);

    GeneralDimLocWidget* dimLocWidget = nullptr;
    GeneralRotationWidget* rotationWidget = nullptr;
    QGroupBox* groupBoxErrors = nullptr;
    QLabel* listErrors = nullptr;
    QPushButton* btnMakeStandard = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClone = nullptr;
    QPushButton* btnCloneAndSpace = nullptr;
    QPushButton* shrinkStretchButton = nullptr;
    QPushButton* batchMoveButton = nullptr;
    QPushButton* btnCloneAndMirror = nullptr;
    QPushButton* btnConvertUnits = nullptr;
};
} // namespace Ui
