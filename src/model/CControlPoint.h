// One vertex of a board's outline, with two optional tangent handles that make the outline next to
// it a curve.
#pragma once

#include "dataaccess/IControlPoint.h"
#include "model/CEntityBase.h"
#include "model/IClonable.h"

class CControlPoint : public CEntityBase<IControlPoint>, public IClonable<IControlPoint>
{
  public:
    CControlPoint() = default;
    // Copies the id, board id, point, handles and flags; not the parent or collection key (the board
    // that adds the copy sets them).
    CControlPoint(const CControlPoint& other);
    CControlPoint& operator=(const CControlPoint&) = delete;

    EntityType getEntityType() const override;
    bool deleteFromDatabase(IDatabase* database) override;
    // Stores the board's database id in the point, then the point.
    bool save(IDatabase* database, int boardId, EntityType parentType) override;
    bool prepareForImport(ImportNameMap& context) override;

    int getBoardId() const override { return m_boardId; }
    void setBoardId(int value) override { m_boardId = value; }
    double getX() const override { return m_x; }
    void setX(double value) override { m_x = value; }
    double getY() const override { return m_y; }
    void setY(double value) override { m_y = value; }
    double getTangent1X() const override { return m_tangent1X; }
    void setTangent1X(double value) override { m_tangent1X = value; }
    double getTangent1Y() const override { return m_tangent1Y; }
    void setTangent1Y(double value) override { m_tangent1Y = value; }
    double getTangent2X() const override { return m_tangent2X; }
    void setTangent2X(double value) override { m_tangent2X = value; }
    double getTangent2Y() const override { return m_tangent2Y; }
    void setTangent2Y(double value) override { m_tangent2Y = value; }
    bool hasTangent1() const override { return m_hasTangent1; }
    void setHasTangent1(bool value) override { m_hasTangent1 = value; }
    // The second handle is in use: the edge that starts at this point is a curve.
    bool hasTangent2() const override { return m_hasTangent2; }
    void setHasTangent2(bool value) override { m_hasTangent2 = value; }

    IControlPoint* clone(bool deep, bool keepDatabaseIds) const override;
    IControlPoint* cloneShallow() const override { return clone(false, false); }

  private:
    int m_boardId = 0;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_tangent1X = 0.0;
    double m_tangent1Y = 0.0;
    double m_tangent2X = 0.0;
    double m_tangent2Y = 0.0;
    bool m_hasTangent2 = false;
    bool m_hasTangent1 = false;
};
