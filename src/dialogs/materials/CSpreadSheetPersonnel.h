// The "Personnel Database" dialog: names with an hourly cost, saved in one transaction on OK.
#pragma once

#include "CNameCostSpreadSheet.h"

class CSpreadSheetPersonnel : public CNameCostSpreadSheet
{
    Q_OBJECT

  public:
    explicit CSpreadSheetPersonnel(QWidget* parent = nullptr);

    void loadPersonnel();
    bool savePersonnel() { return saveRows(); }

  protected:
    bool deleteRecord(IDatabase* database, int id) override;
    bool saveRecord(IDatabase* database, const Row& row) override;
};
