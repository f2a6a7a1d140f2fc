// "Select Dimensioning Drawing": the saved drawings of one view kind by name with a preview; deletes
// the selected drawings in one undoable step and gives the key of the drawing to open.
#pragma once

#include "codes/ViewType.h"

#include <QDialog>

#include <vector>

class CDimensionDrawingMixinCollection;
class QLabel;
class QPushButton;
class QTableWidget;

class CSelectDimensionDrawingDialog : public QDialog
{
    Q_OBJECT

  public:
    // The drawings of the current editing level's owner.
    CSelectDimensionDrawingDialog(QWidget* parent, ViewKindFilter viewKind, bool hideButtons);
    // The given drawings; embedded: no OK and Cancel, several rows can be selected.
    CSelectDimensionDrawingDialog(QWidget* parent, CDimensionDrawingMixinCollection* drawings,
                                  ViewKindFilter viewKind, bool embedded);

    void fillList(CDimensionDrawingMixinCollection* drawings, ViewKindFilter viewKind);
    int getSelectedKey() const;
    std::vector<int> getSelectedDrawings() const;

    QTableWidget* tableWidgetDrawings = nullptr;
    QLabel* labelPreview = nullptr;
    QPushButton* pushButtonDelete = nullptr;
    QPushButton* pushButtonOk = nullptr;
    QPushButton* pushButtonCancel = nullptr;

  public slots:
    void onSelectionChanged();
    void onOk();
    void onCancel();
    void onDelete();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void init(bool hideButtons, bool multiple);

    CDimensionDrawingMixinCollection* m_drawings = nullptr;
    ViewKindFilter m_viewKind = viewtypes::AnyKind;
    std::vector<int> m_rowKeys;
};
