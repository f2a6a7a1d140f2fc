// The veneer or finish on a board face: the material applied and the direction it runs. Owned by a
// surface.
#pragma once

#include "dataaccess/ISurfacing.h"
#include "model/CEntityBase.h"
#include "model/IClonable.h"

class CSurfacing : public CEntityBase<ISurfacing>, public IClonable<ISurfacing>
{
  public:
    CSurfacing() = default;
    // Copies the database id, material id and orientation; not the parent or collection key.
    CSurfacing(const CSurfacing& other);
    CSurfacing& operator=(const CSurfacing&) = delete;

    EntityType getEntityType() const override;
    bool deleteFromDatabase(IDatabase* database) override;
    // The parent arguments are not read: the owning surface keeps the surfacing's id.
    bool save(IDatabase* database, int parentId, EntityType parentType) override;
    // The material id becomes the import's re-mapped id, then the database id 0.
    bool prepareForImport(ImportNameMap& context) override;

    int getMaterialId() const override { return m_materialId; }
    void setMaterialId(int value) override { m_materialId = value; }

    // 0 none, 1 width, 2 length: the direction the surfacing runs.
    int getOrientation() const override { return m_orientation; }
    void setOrientation(int value) override { m_orientation = value; }

    // Copies the database id, material id and orientation of the other surfacing.
    void assign(const CSurfacing& other);

    ISurfacing* clone(bool deep, bool keepDatabaseIds) const override;
    ISurfacing* cloneShallow() const override { return clone(false, false); }

  private:
    int m_materialId = 0;
    int m_orientation = 0;
};
