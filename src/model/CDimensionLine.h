// A dimension between two points of two elements of the design, each element named by an identifier
// kept in its widest (attribute) form together with the class it was given as.
#pragma once

#include "codes/KindValue.h"
#include "dataaccess/AttributeIdentifier.h"
#include "dataaccess/IDimensionLine.h"
#include "model/CEntityBase.h"
#include "model/IClonable.h"

#include <memory>

class CDimensionLine : public CEntityBase<IDimensionLine>, public IClonable<IDimensionLine>
{
  public:
    CDimensionLine() = default;
    CDimensionLine(const CDimensionLine& other);
    CDimensionLine& operator=(const CDimensionLine&) = delete;

    EntityType getEntityType() const override;
    bool deleteFromDatabase(IDatabase* database) override;
    // Stores the drawing id, then the line.
    bool save(IDatabase* database, int drawingId, EntityType parentType) override;
    bool prepareForImport(ImportNameMap& context) override;
    ItemKind getItemKind() const override;

    int getDimensionDrawingId() const override { return m_drawingId; }
    void setDimensionDrawingId(int value) override { m_drawingId = value; }

    std::vector<int> getFirstPath() const override { return m_first.path; }
    void setFirstPath(const std::vector<int>& value) override { m_first.path = value; }
    int getFirstKind() const override { return kindValue(m_first.itemKind); }
    // Also sets the reference's item-level count (itemLevelCountOf).
    void setFirstKind(int value) override;
    int getFirstClass() const override { return m_firstClass; }
    void setFirstClass(int value) override { m_firstClass = value; }
    int getFirstFaceKind() const override { return kindValue(m_first.faceKind); }
    void setFirstFaceKind(int value) override { m_first.faceKind = kindFromValue<ItemKind>(value); }
    int getFirstFaceLevel() const override { return m_first.faceLevelCount; }
    void setFirstFaceLevel(int value) override { m_first.faceLevelCount = value; }
    int getFirstAttributeKind() const override { return kindValue(m_first.attributeKind); }
    void setFirstAttributeKind(int value) override { m_first.attributeKind = kindFromValue<ItemKind>(value); }
    int getFirstAttributeLevel() const override { return m_first.attributeLevelCount; }
    void setFirstAttributeLevel(int value) override { m_first.attributeLevelCount = value; }

    std::vector<int> getSecondPath() const override { return m_second.path; }
    void setSecondPath(const std::vector<int>& value) override { m_second.path = value; }
    int getSecondKind() const override { return kindValue(m_second.itemKind); }
    void setSecondKind(int value) override;
    int getSecondClass() const override { return m_secondClass; }
    void setSecondClass(int value) override { m_secondClass = value; }
    int getSecondFaceKind() const override { return kindValue(m_second.faceKind); }
    void setSecondFaceKind(int value) override { m_second.faceKind = kindFromValue<ItemKind>(value); }
    int getSecondFaceLevel() const override { return m_second.faceLevelCount; }
    void setSecondFaceLevel(int value) override { m_second.faceLevelCount = value; }
    int getSecondAttributeKind() const override { return kindValue(m_second.attributeKind); }
    void setSecondAttributeKind(int value) override
    {
        m_second.attributeKind = kindFromValue<ItemKind>(value);
    }
    int getSecondAttributeLevel() const override { return m_second.attributeLevelCount; }
    void setSecondAttributeLevel(int value) override { m_second.attributeLevelCount = value; }

    int getFirstPoint() const override { return m_firstPoint; }
    void setFirstPoint(int value) override { m_firstPoint = value; }
    int getSecondPoint() const override { return m_secondPoint; }
    void setSecondPoint(int value) override { m_secondPoint = value; }
    double getOffset() const override { return m_offset; }
    void setOffset(double value) override { m_offset = value; }
    // 1 and 2 select the two fixed orientations of the view's dimension line, other values the third.
    int getOrientation() const override { return m_orientation; }
    void setOrientation(int value) override { m_orientation = value; }

    // Stores an identifier of any class (its whole key path, the parts it lacks at their defaults),
    // its class and the point number.
    void setFirstReference(const ItemIdentifier& identifier, int point);
    void setSecondReference(const ItemIdentifier& identifier, int point);
    // A new identifier of the stored class built from the stored reference, and the point number.
    std::unique_ptr<ItemIdentifier> getFirstReference(int& point) const;
    std::unique_ptr<ItemIdentifier> getSecondReference(int& point) const;

    // The references as held, in their widest form.
    const AttributeIdentifier& firstStoredReference() const { return m_first; }
    const AttributeIdentifier& secondStoredReference() const { return m_second; }

    IDimensionLine* clone(bool deep, bool keepDatabaseIds) const override;
    IDimensionLine* cloneShallow() const override { return clone(false, false); }

  private:
    static void storeReference(const ItemIdentifier& identifier, AttributeIdentifier& reference,
                               int& referenceClass);
    static std::unique_ptr<ItemIdentifier> makeReference(const AttributeIdentifier& reference,
                                                         int referenceClass);

    int m_drawingId = 0;
    int m_firstPoint = 0;
    int m_secondPoint = 0;
    int m_orientation = 0;
    double m_offset = 0.0;
    AttributeIdentifier m_first;
    AttributeIdentifier m_second;
    int m_firstClass = 0;
    int m_secondClass = 0;
};
