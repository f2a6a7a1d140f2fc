// An edge or hole profile: its type and parameters, where along the edge it runs, the machine and two
// flip flags. Owned by an edge or a hole.
#pragma once

#include "dataaccess/IContouring.h"
#include "model/CEntityBase.h"
#include "model/IClonable.h"

class CContouring : public CEntityBase<IContouring>, public IClonable<IContouring>
{
  public:
    CContouring() = default;
    // Copies every property, the parameters included; not the parent or collection key.
    CContouring(const CContouring& other);
    CContouring& operator=(const CContouring&) = delete;

    EntityType getEntityType() const override;
    bool deleteFromDatabase(IDatabase* database) override;
    bool save(IDatabase* database, int parentId, EntityType parentType) override;
    bool prepareForImport(ImportNameMap& context) override;

    double getFirstReal() const override { return m_firstReal; }
    void setFirstReal(double value) override { m_firstReal = value; }
    std::string getNotes() const override { return m_notes; }
    void setNotes(const std::string& value) override { m_notes = value; }
    std::vector<double> getParameters() const override { return m_parameters; }
    void setParameters(const std::vector<double>& value) override { m_parameters = value; }
    int getMachine() const override { return m_machine; }
    void setMachine(int value) override { m_machine = value; }
    int getContourType() const override { return m_contourType; }
    void setContourType(int value) override { m_contourType = value; }
    double getHorizontalOffset() const override { return m_horizontalOffset; }
    void setHorizontalOffset(double value) override { m_horizontalOffset = value; }
    // 0 means the whole edge.
    double getLength() const override { return m_length; }
    void setLength(double value) override { m_length = value; }
    bool isFlippedX() const override { return m_flippedX; }
    void setFlippedX(bool value) override { m_flippedX = value; }
    bool isFlippedY() const override { return m_flippedY; }
    void setFlippedY(bool value) override { m_flippedY = value; }

    IContouring* clone(bool deep, bool keepDatabaseIds) const override;
    IContouring* cloneShallow() const override { return clone(false, false); }

  private:
    double m_firstReal = 0.0;
    std::string m_notes;
    std::vector<double> m_parameters = std::vector<double>(3, 0.0);
    double m_horizontalOffset = 0.0;
    double m_length = 0.0;
    int m_machine = 0;
    int m_contourType = 0;
    bool m_flippedX = false;
    bool m_flippedY = false;
};
