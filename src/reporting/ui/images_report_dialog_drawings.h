// The "Shop Drawings" report: the chosen dimension drawings of one container, each rendered in the
// layout's render view with its dimension lines.
#pragma once

#include "reporting/ui/images_report_dialog_base.h"

class CSelectDimensionDrawingDialog;
class QGroupBox;
class QRadioButton;

namespace reporting
{
class images_report_dialog_drawings : public images_report_dialog_base
{
    Q_OBJECT

  public:
    explicit images_report_dialog_drawings(QWidget* parent = nullptr);

    // True when no entity of the project owns a dimension drawing.
    bool hasNoDrawings() const;
    CSelectDimensionDrawingDialog* drawingPicker() const { return m_picker; }

  public slots:
    void on_combo_change(int index);

  protected:
    void createWidgets() override;
    void connectSignals() override;
    void layoutWidgets() override;
    bool isContainerExcluded(IEntity* entity) const override;
    void collectImages(QList<int>& images, int* count, int* columns, int* rows) override;
    void paintCell(QPainter* painter, Object* object, const QList<int>& images, int index, int column,
                   int row, int cellWidth, int cellHeight, const QRectF& area) override;

  private:
    // The drawings of the chosen owner, embedded; several may be selected.
    CSelectDimensionDrawingDialog* m_picker = nullptr;
    QGroupBox* m_unitsGroup = nullptr;
    QRadioButton* m_metric = nullptr;
    QRadioButton* m_imperial = nullptr;
};
} // namespace reporting
