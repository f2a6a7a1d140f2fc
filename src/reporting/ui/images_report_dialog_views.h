// The "2D Images Report": the chosen 2D views of one container, several to a page.
#pragma once

#include "reporting/ui/images_report_dialog_base.h"

class QCheckBox;
class QGroupBox;

namespace reporting
{
class images_report_dialog_views : public images_report_dialog_base
{
    Q_OBJECT

  public:
    explicit images_report_dialog_views(QWidget* parent = nullptr);

    // The view kinds of the checked boxes, in the order Back, Bottom, Front, Left, Right, Top.
    QList<int> checkedViewKinds() const;

  protected:
    void createWidgets() override;
    void layoutWidgets() override;
    void loadSettings() override;
    bool isContainerExcluded(IEntity* entity) const override;
    void collectImages(QList<int>& images, int* count, int* columns, int* rows) override;
    void paintCell(QPainter* painter, Object* object, const QList<int>& images, int index, int column,
                   int row, int cellWidth, int cellHeight, const QRectF& area) override;
    void saveSettingsAndClose() override;

  private:
    QCheckBox* m_top = nullptr;
    QCheckBox* m_left = nullptr;
    QCheckBox* m_right = nullptr;
    QCheckBox* m_bottom = nullptr;
    QCheckBox* m_front = nullptr;
    QCheckBox* m_back = nullptr;
    QGroupBox* m_viewsGroup = nullptr;
};
} // namespace reporting
