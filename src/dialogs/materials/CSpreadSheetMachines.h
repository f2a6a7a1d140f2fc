// The "Machines Database" dialog: names with an hourly cost, saved in one transaction on OK.
#pragma once

#include "CNameCostSpreadSheet.h"

class CSpreadSheetMachines : public CNameCostSpreadSheet
{
    Q_OBJECT

  public:
    explicit CSpreadSheetMachines(QWidget* parent = nullptr);

    void loadMachines();
    bool saveMachines() { return saveRows(); }

  protected:
    bool deleteRecord(IDatabase* database, int id) override;
    bool saveRecord(IDatabase* database, const Row& row) override;
};
