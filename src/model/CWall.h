// One wall of the room a project's cabinets stand in: a straight segment on the floor plan from a start
// point to an end point (width, depth), with a name and notes.
#pragma once

#include "dataaccess/IWall.h"
#include "model/CEntityBase.h"
#include "model/IClonable.h"

class CWall : public CEntityBase<IWall>, public IClonable<IWall>
{
  public:
    CWall() = default;
    // The interface's copy (parent and key), then copyProperties.
    CWall(const CWall& other);
    CWall& operator=(const CWall&) = delete;

    EntityType getEntityType() const override;
    bool deleteFromDatabase(IDatabase* database) override;
    // Stores the project's database id in the wall, then the wall.
    bool save(IDatabase* database, int projectId, EntityType parentType) override;
    bool prepareForImport(ImportNameMap& context) override;

    // Copies the database id and every property in slot order.
    void copyProperties(const IWall& other);

    int getProjectId() const override { return m_projectId; }
    void setProjectId(int value) override { m_projectId = value; }
    double getStartWidth() const override { return m_startWidth; }
    void setStartWidth(double value) override { m_startWidth = value; }
    double getStartDepth() const override { return m_startDepth; }
    void setStartDepth(double value) override { m_startDepth = value; }
    double getEndWidth() const override { return m_endWidth; }
    void setEndWidth(double value) override { m_endWidth = value; }
    double getEndDepth() const override { return m_endDepth; }
    void setEndDepth(double value) override { m_endDepth = value; }
    std::string getName() const override { return m_name; }
    void setName(const std::string& value) override { m_name = value; }
    std::string getNotes() const override { return m_notes; }
    void setNotes(const std::string& value) override { m_notes = value; }

    IWall* clone(bool deep, bool keepDatabaseIds) const override;
    IWall* cloneShallow() const override { return clone(false, false); }

  private:
    int m_projectId = 0;
    double m_startWidth = 0.0;
    double m_startDepth = 0.0;
    double m_endWidth = 0.0;
    double m_endDepth = 0.0;
    std::string m_name;
    std::string m_notes;
};
