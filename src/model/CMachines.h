// One entry of the shop's machine table: a machine with an hourly cost. Not carried by the project import.
#pragma once

#include "dataaccess/IMachines.h"
#include "model/CEntityBase.h"
#include "model/IClonable.h"

class CMachines : public CEntityBase<IMachines>, public IClonable<IMachines>
{
  public:
    CMachines() = default;
    CMachines(const CMachines& other) = default;
    CMachines& operator=(const CMachines&) = delete;

    EntityType getEntityType() const override;
    bool deleteFromDatabase(IDatabase* database) override;
    // The parent arguments are not read.
    bool save(IDatabase* database, int parentId, EntityType parentType) override;
    // Keeps the database id: these records do not travel with a project.
    bool prepareForImport(ImportNameMap& context) override;

    std::string getName() const override { return m_name; }
    void setName(const std::string& value) override { m_name = value; }
    double getHourlyCost() const override { return m_hourlyCost; }
    void setHourlyCost(double value) override { m_hourlyCost = value; }

    IMachines* clone(bool deep, bool keepDatabaseIds) const override;
    IMachines* cloneShallow() const override { return clone(false, false); }

  private:
    std::string m_name;
    double m_hourlyCost = 0.0;
};
