// "Select Dimensioning Drawing": the saved drawings of one view kind by name with a preview; deletes
// the selected drawings in one undoable step and gives the key of the drawing to open.
#pragma once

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
    CSelectDimensionDrawingDialog(QWidget* parent, int viewKind, bool hideButtons);
    // The given drawings; embedded: no OK and Cancel, several rows can be selected.
    CSelectDimensionDrawingDialog(QWidget* parent, CDimensionDrawingMixinCollection* drawings, int viewKind,
                                  bool embedded);

    void fillList(CDimensionDrawingMixinCollection* drawings, int viewKind);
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
    int m_viewKind = -1;
    std::vector<int> m_rowKeys;
};
