// The purchase_list scratch table: one row per optimised sheet of the last cut-list optimisation,
// rewritten in one transaction before the purchase-list report runs.
#pragma once

#include <QString>

#include <vector>

class IDatabase;
class IModel;

// One optimised sheet: its material and its size and used area in the optimisation result.
struct PurchaseListSheet
{
    int materialId = 0;
    double length = 0.0;
    double width = 0.0;
    double usedArea = 0.0;
};

// Drops and creates the table on the open connection; false with the database's message on failure.
bool createPurchaseListTable(IDatabase* database, QString* error);
// Inserts one row per sheet, in order, on the open connection, with the material's values from the
// model. A sheet whose material the model does not hold gets its id and sizes only.
bool insertPurchaseListRows(IDatabase* database, IModel& model, const std::vector<PurchaseListSheet>& sheets,
                            QString* error);
// Replaces the table by the sheets in one transaction. On any failure the transaction is rolled back,
// the previous table stays and error receives the reason; without a database nothing is written.
bool writePurchaseListTables(IDatabase* database, IModel& model, const std::vector<PurchaseListSheet>& sheets,
                             QString* error);
