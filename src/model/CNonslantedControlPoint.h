// One point of a board's outline as it was before the board was slanted: its outline position and a
// copy of the control point, so that the slant can be undone exactly.
#pragma once

#include "dataaccess/INonslantedControlPoint.h"
#include "model/CEntityBase.h"
#include "model/IClonable.h"

class CControlPoint;

class CNonslantedControlPoint : public CEntityBase<INonslantedControlPoint>,
                                public IClonable<INonslantedControlPoint>
{
  public:
    CNonslantedControlPoint() = default;
    // Copies the database id, slanting data id, index, control point id, parent and collection key;
    // no control point object.
    CNonslantedControlPoint(const CNonslantedControlPoint& other);
    CNonslantedControlPoint& operator=(const CNonslantedControlPoint&) = delete;
    ~CNonslantedControlPoint() override;

    EntityType getEntityType() const override;
    // Fetches the control point named by the control point id; false when it is not found.
    bool loadChildren(IDatabase* database, bool notify) override;
    // The held control point's row, then the point's own.
    bool deleteFromDatabase(IDatabase* database) override;
    // The held control point first, then the point with the slanting data's id.
    bool save(IDatabase* database, int slantingDataId, EntityType parentType) override;
    bool prepareForImport(ImportNameMap& context) override;
    // Visits the held control point.
    bool traverse(IItemDelegate* delegate) override;

    int getSlantingDataId() const override { return m_slantingDataId; }
    void setSlantingDataId(int value) override { m_slantingDataId = value; }
    // The point's position in the board outline.
    int getIndex() const override { return m_index; }
    void setIndex(int value) override { m_index = value; }
    int getControlPointId() const override { return m_controlPointId; }
    void setControlPointId(int value) override { m_controlPointId = value; }

    CControlPoint* getControlPoint() const { return m_controlPoint; }
    // Replaces (and frees) the held control point; the control point id follows it (0 for none).
    void setControlPoint(CControlPoint* point);

    // Forgets every database id (own and the control point's), so that the next save writes new rows.
    void resetDatabaseIds();

    INonslantedControlPoint* clone(bool deep, bool keepDatabaseIds) const override;
    INonslantedControlPoint* cloneShallow() const override { return clone(false, false); }

  private:
    int m_slantingDataId = 0;
    int m_index = 0;
    int m_controlPointId = 0;
    CControlPoint* m_controlPoint = nullptr;
};
