#include "CSpreadSheetMachines.h"

#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CMachinesService.h"
#include "dataaccess/IEntityFactory.h"
#include "model/EntityCollection.h"

#include <memory>

CSpreadSheetMachines::CSpreadSheetMachines(QWidget* parent)
    : CNameCostSpreadSheet(parent, "tableWidgetMachine", "Machines Database", "tableWidgetMachines")
{
    loadMachines();
}

void CSpreadSheetMachines::loadMachines()
{
    // On the heap: g++ 12 misreads the collection's map swap in its destructor as a dangling pointer.
    auto records = std::make_unique<EntityCollection<IMachines>>();
    CDatabaseServiceManager::MachinesService()->getAll(*records);
    std::vector<Row> rows;
    for (IMachines* record : records->toVector())
        rows.push_back({record->getDatabaseId(), record->getName(), record->getHourlyCost()});
    loadRows(rows);
}

bool CSpreadSheetMachines::deleteRecord(IDatabase* database, int id)
{
    return CDatabaseServiceManager::MachinesService()->deleteById(database, id);
}

bool CSpreadSheetMachines::saveRecord(IDatabase* database, const Row& row)
{
    IEntityFactory* factory = CDatabaseServiceManager::getFactory();
    if (!factory)
        return false;
    std::unique_ptr<IMachines> record(factory->createMachines());
    record->setDatabaseId(row.id);
    record->setName(row.name);
    record->setHourlyCost(row.hourlyCost);
    return CDatabaseServiceManager::MachinesService()->save(database, *record);
}
