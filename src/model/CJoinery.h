// The joint cut into one board edge: its type, dimension values, machine, and where along and across
// the edge it sits. Owned by an edge.
#pragma once

#include "dataaccess/IJoinery.h"
#include "model/CEntityBase.h"
#include "model/IClonable.h"

class CJoinery : public CEntityBase<IJoinery>, public IClonable<IJoinery>
{
  public:
    CJoinery() = default;
    // The interface's copy (parent and key), then copyProperties.
    CJoinery(const CJoinery& other);
    CJoinery& operator=(const CJoinery&) = delete;

    EntityType getEntityType() const override;
    bool deleteFromDatabase(IDatabase* database) override;
    // The parent arguments are not read; a new joinery gets its id from the library.
    bool save(IDatabase* database, int parentId, EntityType parentType) override;
    bool prepareForImport(ImportNameMap& context) override;

    // Copies the database id and every property, the label included.
    void copyProperties(const IJoinery& other);

    std::string getLabel() const override { return m_label; }
    void setLabel(const std::string& value) override { m_label = value; }
    double getFirstReal() const override { return m_firstReal; }
    void setFirstReal(double value) override { m_firstReal = value; }
    std::string getNotes() const override { return m_notes; }
    void setNotes(const std::string& value) override { m_notes = value; }
    double getHorizontalOffset() const override { return m_horizontalOffset; }
    void setHorizontalOffset(double value) override { m_horizontalOffset = value; }
    double getLength() const override { return m_length; }
    void setLength(double value) override { m_length = value; }
    bool isCenteredHorizontally() const override { return m_centeredHorizontally; }
    void setCenteredHorizontally(bool value) override { m_centeredHorizontally = value; }
    bool isCenteredVertically() const override { return m_centeredVertically; }
    void setCenteredVertically(bool value) override { m_centeredVertically = value; }
    double getVerticalOffset() const override { return m_verticalOffset; }
    void setVerticalOffset(double value) override { m_verticalOffset = value; }
    double getHeight() const override { return m_height; }
    void setHeight(double value) override { m_height = value; }
    // 0 table saw, 1 router.
    int getMachine() const override { return m_machine; }
    void setMachine(int value) override { m_machine = value; }
    // 0 none; the codes belong to the joinery dialog.
    int getJoineryType() const override { return m_joineryType; }
    void setJoineryType(int value) override { m_joineryType = value; }
    std::vector<double> getDimensions() const override { return m_dimensions; }
    void setDimensions(const std::vector<double>& value) override { m_dimensions = value; }

    IJoinery* clone(bool deep, bool keepDatabaseIds) const override;
    IJoinery* cloneShallow() const override { return clone(false, false); }

  private:
    std::string m_label;
    double m_firstReal = 0.0;
    std::string m_notes;
    double m_horizontalOffset = 0.0;
    double m_length = 0.0;
    bool m_centeredHorizontally = false;
    bool m_centeredVertically = false;
    double m_verticalOffset = 0.0;
    double m_height = 0.0;
    int m_machine = 0;
    int m_joineryType = 0;
    std::vector<double> m_dimensions = std::vector<double>(3, 0.0);
};
