// The read-only table of a board outline's control points with their curve handles, in the
// coordinates of the board face.
#pragma once

#include <QTableWidget>

class CBoard;

class ShapeSpreadsheetWidget : public QTableWidget
{
    Q_OBJECT

  public:
    explicit ShapeSpreadsheetWidget(QWidget* parent = nullptr);

    // Captions from the current board's face axes.
    void setHeaderLabels();
    void removeAllRows();
    // A row for the point (already in face coordinates): index, position, tangent 1, tangent 2.
    void addPointRow(int index, double x, double y, const double* tangent1, const double* tangent2);
    // Empties every cell and caption.
    void clearAll();

    static QString number(double value) { return QString::number(value, 'g', 6); }
};
