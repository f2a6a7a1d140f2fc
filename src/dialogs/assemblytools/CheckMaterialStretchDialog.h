// The "Stretching" dialog: the boards that a stretch would make too long for their material's sheet,
// taken out of the stretch and listed with the dimension they exceed. "Stretch" goes on with the
// rest, "Cancel" abandons the whole stretch.
#pragma once

#include "dialogs/assemblyplanner/MaterialStretchCheck.h"

#include <QDialog>

class QTableWidget;

class CheckMaterialStretchDialog : public QDialog
{
    Q_OBJECT

  public:
    // Checks every board of items for a growth of amount on axis and takes the failing ones out.
    CheckMaterialStretchDialog(QWidget* parent, CollectedEntities& items, const int* axis,
                               const double* amount);

    bool isEmpty() const { return m_rows.empty(); }
    const CollectedEntities& getRefusedItems() const { return m_refused; }
    static bool checkBoard(const CBoard& board, int axis, double amount, std::string& exceeded);

  private:
    void setupUi();

    QTableWidget* m_table = nullptr;
    CollectedEntities m_refused;
    std::vector<shrinkstretch::RefusedBoardRow> m_rows;
};
