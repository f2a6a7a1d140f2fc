// A drawn front view of the model's open project for the new-project wizard: the project's outline,
// its assemblies and their boards, the current board highlighted.
#pragma once

#include <QWidget>

class CProjectPreviewWidget : public QWidget
{
    Q_OBJECT

  public:
    explicit CProjectPreviewWidget(QWidget* parent = nullptr);

    // Draws the model's open project anew.
    void refresh() { update(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
};
