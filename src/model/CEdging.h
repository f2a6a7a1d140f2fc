// The edge banding on a board edge: a material and one real value. Owned by an edge.
#pragma once

#include "dataaccess/IEdging.h"
#include "model/CEntityBase.h"
#include "model/IClonable.h"

class CEdging : public CEntityBase<IEdging>, public IClonable<IEdging>
{
  public:
    CEdging() = default;
    // Copies the database id, material id and value; not the parent or collection key.
    CEdging(const CEdging& other);
    CEdging& operator=(const CEdging&) = delete;

    EntityType getEntityType() const override;
    bool deleteFromDatabase(IDatabase* database) override;
    // The parent arguments are not read: the owning edge keeps the edging's id.
    bool save(IDatabase* database, int parentId, EntityType parentType) override;
    // The material id becomes the import's re-mapped id, then the database id 0.
    bool prepareForImport(ImportNameMap& context) override;

    int getMaterialId() const override { return m_materialId; }
    void setMaterialId(int value) override { m_materialId = value; }
    double getValue() const override { return m_value; }
    void setValue(double value) override { m_value = value; }

    IEdging* clone(bool deep, bool keepDatabaseIds) const override;
    IEdging* cloneShallow() const override { return clone(false, false); }

  private:
    int m_materialId = 0;
    double m_value = 0.0;
};
