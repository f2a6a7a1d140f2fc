// One entry of the shop's material list: a sheet, lumber, edging or surfacing material with its size,
// grain, price, stock and supplier. The code setters keep each code within its list.
#pragma once

#include "dataaccess/IMaterial.h"
#include "model/CEntityBase.h"
#include "model/IClonable.h"

class CMaterial : public CEntityBase<IMaterial>, public IClonable<IMaterial>
{
  public:
    // Highest codes; a larger value is stored as the highest, a negative one unchanged.
    static constexpr int kMaxMaterialGroup = 3;
    static constexpr int kMaxMaterialType = 3;
    static constexpr int kMaxGrainDirection = 2;
    static constexpr int kMaxMetrics = 1;
    static constexpr int kMaxUnits = 2;
    static constexpr int kMaxCurrency = 4;

    CMaterial() = default;
    // Copies parent, key and every property through the setters, so the code limits apply.
    CMaterial(const CMaterial& other);
    CMaterial& operator=(const CMaterial&) = delete;

    EntityType getEntityType() const override;
    bool deleteFromDatabase(IDatabase* database) override;
    // The parent arguments are not read; a new material gets its id from the library.
    bool save(IDatabase* database, int parentId, EntityType parentType) override;
    bool prepareForImport(ImportNameMap& context) override;

    // 0 board, 1 edging, 2 surface, 3 miscellaneous material.
    int getMaterialGroup() const override { return m_materialGroup; }
    void setMaterialGroup(int value) override;
    // 0 dimensioned lumber, 1 sheet goods, 2 boards, 3 miscellaneous type.
    int getMaterialType() const override { return m_materialType; }
    void setMaterialType(int value) override;
    std::string getName() const override { return m_name; }
    void setName(const std::string& value) override { m_name = value; }
    // 0 none, 1 width, 2 length.
    int getGrainDirection() const override { return m_grainDirection; }
    void setGrainDirection(int value) override;
    // 0 = no texture.
    int getTextureId() const override { return m_textureId; }
    void setTextureId(int value) override { m_textureId = value; }
    int getTransparency() const override { return m_transparency; }
    void setTransparency(int value) override { m_transparency = value; }
    // 0 metric, 1 imperial.
    int getMetrics() const override { return m_metrics; }
    void setMetrics(int value) override;
    // Thickness, width, length.
    const double* getSize() const override { return m_size; }
    void setSize(const double* values) override;
    // Sale unit: 0 pieces, 1 boards, 2 sheets.
    int getUnits() const override { return m_units; }
    void setUnits(int value) override;
    double getCostPerUnits() const override { return m_costPerUnit; }
    void setCostPerUnits(double value) override { m_costPerUnit = value; }
    // 0 US dollar, 1 Australian dollar, 2 Canadian dollar, 3 euro, 4 pound.
    int getCurrencyUnits() const override { return m_currency; }
    void setCurrencyUnits(int value) override;
    QDate getCostUpdateDate() const override { return m_costUpdateDate; }
    void setCostUpdateDate(const QDate& value) override { m_costUpdateDate = value; }
    int getUnitsOnHand() const override { return m_unitsOnHand; }
    void setUnitsOnHand(int value) override { m_unitsOnHand = value; }
    std::string getSupplier() const override { return m_supplier; }
    void setSupplier(const std::string& value) override { m_supplier = value; }
    std::string getNotes() const override { return m_notes; }
    void setNotes(const std::string& value) override { m_notes = value; }

    IMaterial* clone(bool deep, bool keepDatabaseIds) const override;
    IMaterial* cloneShallow() const override { return clone(false, false); }

  private:
    // The value kept for a code: above the highest code the highest; logs any value outside 0..highest.
    int limitCode(const char* what, int value, int highest) const;

    int m_materialGroup = 0;
    int m_materialType = 0;
    std::string m_name;
    int m_grainDirection = 0;
    int m_textureId = 0;
    int m_transparency = 0;
    int m_metrics = 1;
    double m_size[3] = {0.0, 0.0, 0.0};
    int m_units = 0;
    double m_costPerUnit = 0.0;
    int m_currency = 0;
    QDate m_costUpdateDate;
    int m_unitsOnHand = 0;
    std::string m_supplier;
    std::string m_notes;
};
