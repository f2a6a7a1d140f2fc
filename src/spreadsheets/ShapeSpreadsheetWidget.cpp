// The shape point table.
#include "spreadsheets/ShapeSpreadsheetWidget.h"

#include "commands/IController.h"
#include "model/CBoard.h"
#include "model/IModel.h"
#include "spreadsheets/ISHView.h"

#include <QHeaderView>

ShapeSpreadsheetWidget::ShapeSpreadsheetWidget(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(7);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    verticalHeader()->hide();
    setEditTriggers(NoEditTriggers);
}

void ShapeSpreadsheetWidget::setHeaderLabels()
{
    IModel* model = getController()->getModel();
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    QString first;
    QString second;
    if (board)
        switch (board->thicknessAxis())
        {
        case ThicknessAxis::Horizontal:
            first = tr("Left"), second = tr("Front");
            break;
        case ThicknessAxis::Vertical:
            first = tr("Front"), second = tr("Bottom");
            break;
        case ThicknessAxis::Flat:
            first = tr("Left"), second = tr("Bottom");
            break;
        }
    setColumnCount(7);
    setHorizontalHeaderLabels({tr("Index"), tr("Point ") + first, tr("Point ") + second,
                               tr("Tangent1 ") + first, tr("Tangent1 ") + second, tr("Tangent2 ") + first,
                               tr("Tangent2 ") + second});
    horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
}

void ShapeSpreadsheetWidget::removeAllRows()
{
    for (int row = rowCount() - 1; row >= 0; --row)
        removeRow(row);
}

void ShapeSpreadsheetWidget::addPointRow(int index, double x, double y, const double* tangent1,
                                         const double* tangent2)
{
    const int row = rowCount();
    insertRow(row);
    setItem(row, 0, new QTableWidgetItem(QString::number(index)));
    setItem(row, 1, new QTableWidgetItem(number(x)));
    setItem(row, 2, new QTableWidgetItem(number(y)));
    const double* tangents[2] = {tangent1, tangent2};
    for (int t = 0; t < 2; ++t)
        for (int c = 0; c < 2; ++c)
        {
            auto* cell = new QTableWidgetItem;
            if (tangents[t])
                cell->setText(number(tangents[t][c]));
            else
                cell->setBackground(QBrush(QColor(200, 200, 200), Qt::SolidPattern));
            setItem(row, 3 + 2 * t + c, cell);
        }
}

void ShapeSpreadsheetWidget::clearAll()
{
    clear();
}
