#include "CSpreadSheetPersonnel.h"

#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CPersonnelService.h"
#include "dataaccess/IEntityFactory.h"
#include "model/EntityCollection.h"

#include <memory>

CSpreadSheetPersonnel::CSpreadSheetPersonnel(QWidget* parent)
    : CNameCostSpreadSheet(parent, "DialogPersonnel", "Personnel Database", "tableWidgetPersonnel")
{
    loadPersonnel();
}

void CSpreadSheetPersonnel::loadPersonnel()
{
    // On the heap: g++ 12 misreads the collection's map swap in its destructor as a dangling pointer.
    auto records = std::make_unique<EntityCollection<IPersonnel>>();
    CDatabaseServiceManager::PersonnelService()->getAll(*records);
    std::vector<Row> rows;
    for (IPersonnel* record : records->toVector())
        rows.push_back({record->getDatabaseId(), record->getName(), record->getHourlyCost()});
    loadRows(rows);
}

bool CSpreadSheetPersonnel::deleteRecord(IDatabase* database, int id)
{
    return CDatabaseServiceManager::PersonnelService()->deleteById(database, id);
}

bool CSpreadSheetPersonnel::saveRecord(IDatabase* database, const Row& row)
{
    IEntityFactory* factory = CDatabaseServiceManager::getFactory();
    if (!factory)
        return false;
    std::unique_ptr<IPersonnel> record(factory->createPersonnel());
    record->setDatabaseId(row.id);
    record->setName(row.name);
    record->setHourlyCost(row.hourlyCost);
    return CDatabaseServiceManager::PersonnelService()->save(database, *record);
}
