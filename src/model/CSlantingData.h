// One board's slant: the reference dimensions, the mode word, the two slant values, the box the
// slanted board occupies and the outline as it was before slanting. Owned by the board.
#pragma once

#include "dataaccess/ISlantingData.h"
#include "model/CEntityBase.h"
#include "model/CNonslantedControlPointMixinCollection.h"
#include "model/EntityCollectionBase.h"
#include "model/IClonable.h"

#include <OgreAxisAlignedBox.h>

class CSlantingData : public CEntityBase<ISlantingData>,
                      public IClonable<ISlantingData>,
                      public CNonslantedControlPointMixinCollection
{
  public:
    CSlantingData();
    // Copies the database id, every property, the parent and the collection key; no points.
    CSlantingData(const CSlantingData& other);
    CSlantingData& operator=(const CSlantingData&) = delete;

    EntityType getEntityType() const override;
    // The non-slanted points stored under the slanting data; false when one fails to load.
    bool loadChildren(IDatabase* database, bool notify) override;
    bool deleteFromDatabase(IDatabase* database) override;
    // The parent arguments are not read: the board keeps the slanting data's id.
    bool save(IDatabase* database, int parentId, EntityType parentType) override;
    bool prepareForImport(ImportNameMap& context) override;
    bool traverse(IItemDelegate* delegate) override;

    double getReferenceDimension0() const override { return m_referenceDimensions[0]; }
    void setReferenceDimension0(double value) override { m_referenceDimensions[0] = value; }
    double getReferenceDimension1() const override { return m_referenceDimensions[1]; }
    void setReferenceDimension1(double value) override { m_referenceDimensions[1] = value; }
    double getReferenceDimension2() const override { return m_referenceDimensions[2]; }
    void setReferenceDimension2(double value) override { m_referenceDimensions[2] = value; }
    // Bits 0-7 the slanted-edge code (AND 3), bits 8-10 the three flags.
    std::uint16_t getModeFlags() const override;
    // The low byte is the slanted-edge code, bits 8, 9 and 10 the three flags.
    void setModeFlags(std::uint16_t value) override;
    double getParameterA() const override { return m_parameterA; }
    void setParameterA(double value) override { m_parameterA = value; }
    double getParameterB() const override { return m_parameterB; }
    void setParameterB(double value) override { m_parameterB = value; }
    const double* getBoxMinimum() const override { return m_boxMinimum; }
    void setBoxMinimum(const double* values) override;
    const double* getBoxMaximum() const override { return m_boxMaximum; }
    void setBoxMaximum(const double* values) override;

    int getSlantedEdgeCode() const { return m_slantedEdgeCode; }
    bool getFlag1() const { return m_flag1; }
    bool getFlag2() const { return m_flag2; }
    bool getFlag3() const { return m_flag3; }

    // Copies the first corner into origin and returns the extent (second corner minus first).
    void getOriginAndExtent(double origin[3], double extent[3]) const;
    // First corner = origin, second corner = origin + extent.
    void setOriginAndExtent(const double origin[3], const double extent[3]);

    // The box in scene axes: x is corner component 1, y component 2, z component 0.
    Ogre::AxisAlignedBox getBox() const;
    // The inverse of getBox.
    void setBox(const Ogre::AxisAlignedBox& box);

    // Copies the database id and every property of the other.
    void copyProperties(const CSlantingData& other);
    // Forgets every database id below and including this record, so that the next save writes new
    // rows.
    void resetDatabaseIds();

    ISlantingData* clone(bool deep, bool keepDatabaseIds) const override;
    ISlantingData* cloneShallow() const override { return clone(false, false); }

  private:
    double m_referenceDimensions[3] = {0.0, 0.0, 0.0};
    std::uint8_t m_slantedEdgeCode = 0;
    bool m_flag1 = false;
    bool m_flag2 = false;
    bool m_flag3 = false;
    double m_parameterA = 0.0;
    double m_parameterB = 0.0;
    double m_boxMinimum[3] = {0.0, 0.0, 0.0};
    double m_boxMaximum[3] = {0.0, 0.0, 0.0};
    EntityCollectionList m_childCollections;
};
