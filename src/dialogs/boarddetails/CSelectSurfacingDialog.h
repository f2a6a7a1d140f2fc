// The surfacing choice of a board surface: a standard surface material and whether the surfacing
// runs along the board's length or its width. The caller applies the choice.
#pragma once

#include "help/CHelpDialog.h"

class CSelectMaterialWidget;
class QPushButton;
class QRadioButton;

class CSelectSurfacingDialog : public CHelpDialog
{
    Q_OBJECT

  public:
    // Surface orientation codes.
    enum Orientation
    {
        OrientationNone = 0,
        OrientationWidth = 1,
        OrientationLength = 2,
    };

    explicit CSelectSurfacingDialog(QWidget* parent = nullptr);

    void selectMaterial(int databaseId);
    int getSelectedMaterialId() const;
    // 2 checks "length", 1 "width"; another code changes nothing.
    void setSurfaceOrientation(int code);
    int getSurfaceOrientation() const;

    CSelectMaterialWidget* materialWidget() const { return m_materials; }
    QPushButton* okButton() const { return m_ok; }
    QRadioButton* lengthButton() const { return m_length; }
    QRadioButton* widthButton() const { return m_width; }

  private:
    CSelectMaterialWidget* m_materials;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QRadioButton* m_length;
    QRadioButton* m_width;
};
