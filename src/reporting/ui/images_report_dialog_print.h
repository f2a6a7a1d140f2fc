// Prints the picture of one 3D view as it is shown, with its dimension lines, at once and without
// showing a dialog (the dimensioning toolbar's print request).
#pragma once

#include "reporting/ui/images_report_dialog_base.h"

namespace reporting
{
class images_report_dialog_print : public images_report_dialog_base
{
    Q_OBJECT

  public:
    images_report_dialog_print(int viewNumber, QWidget* parent = nullptr);

  protected:
    void applyPageSetup(QPrinter*) override {}
    void collectImages(QList<int>& images, int* count, int* columns, int* rows) override;
    void paintCell(QPainter* painter, Object* object, const QList<int>& images, int index, int column,
                   int row, int cellWidth, int cellHeight, const QRectF& area) override;
    // Chooses the container of the current editing level.
    void selectCurrentLevelContainer();

    int m_viewNumber;
};

// Prints a screenshot of one 3D view at once, without showing a dialog (a view's "Print View").
class images_report_dialog_print_view : public images_report_dialog_print
{
    Q_OBJECT

  public:
    images_report_dialog_print_view(int viewNumber, QWidget* parent = nullptr);

    // Where the screenshot is kept between capture and printing.
    static QString screenshotPath();

  protected:
    void paintCell(QPainter* painter, Object* object, const QList<int>& images, int index, int column,
                   int row, int cellWidth, int cellHeight, const QRectF& area) override;
};
} // namespace reporting
