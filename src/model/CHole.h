// A hole drilled into an edge or a surface of a board: round (diameter and depth) or rectangular (a
// size), at a position on its face, with an optional profile around its rim.
#pragma once

#include "dataaccess/IHole.h"
#include "model/CDetachedRecords.h"
#include "model/CEntityBase.h"
#include "model/IClonable.h"
#include "model/IHoldsDetachedRecords.h"
#include "model/IVerifiable.h"

class CContouring;

class CHole : public CEntityBase<IHole>,
              public IClonable<IHole>,
              public IVerifiable,
              public IHoldsDetachedRecords
{
  public:
    CHole() = default;
    // Copies every field, the collection key, parent and scene flag; not the profile object (the
    // contouring id is kept).
    CHole(const CHole& other);
    CHole& operator=(const CHole&) = delete;
    ~CHole() override;

    EntityType getEntityType() const override;
    // Fetches the profile named by the contouring id; false when it is not found.
    bool loadChildren(IDatabase* database, bool notify) override;
    // The hole row, its profile and any profile replaced since the last save.
    bool deleteFromDatabase(IDatabase* database) override;
    // Parent type 13 (edge) writes the edge id and clears the surface id, 17 (surface) the other way
    // round; the profile is saved first.
    bool save(IDatabase* database, int parentId, EntityType parentType) override;
    bool prepareForImport(ImportNameMap& context) override;
    // Visits the profile.
    bool traverse(IItemDelegate* delegate) override;
    // 26 under an edge, 27 under a surface, else -1.
    ItemKind getItemKind() const override;
    // An AttributeIdentifier: the face's identifier plus the hole's key.
    bool makeIdentifier(ItemIdentifier* identifier) const override;

    bool isRound() const override { return m_round; }
    void setRound(bool value) override { m_round = value; }
    int getEdgeId() const override { return m_edgeId; }
    void setEdgeId(int value) override { m_edgeId = value; }
    std::string getName() const override { return m_name; }
    void setName(const std::string& value) override { m_name = value; }
    double getDiameter() const override { return m_diameter; }
    void setDiameter(double value) override { m_diameter = value; }
    const double* getSize() const override { return m_size; }
    void setSize(const double* values) override;
    // On an edge, index 0 runs across the thickness and index 1 along the edge; a round hole is
    // placed by its centre, a rectangular one by its corner.
    const double* getPosition() const override { return m_position; }
    void setPosition(const double* values) override;
    int getContouringId() const override { return m_contouringId; }
    void setContouringId(int value) override { m_contouringId = value; }
    int getAuxiliaryId() const override { return m_auxiliaryId; }
    void setAuxiliaryId(int value) override { m_auxiliaryId = value; }
    int getSurfaceId() const override { return m_surfaceId; }
    void setSurfaceId(int value) override { m_surfaceId = value; }
    // 1 imperial, otherwise metric.
    int getUnits() const override { return m_units; }
    void setUnits(int value) override { m_units = value; }
    double getDepth() const override { return m_depth; }
    void setDepth(double value) override { m_depth = value; }
    double getRotationAngle() const override { return m_rotationAngle; }
    void setRotationAngle(double value) override { m_rotationAngle = value; }
    int isAlternativeShape() const override { return m_alternativeShape; }
    void setAlternativeShape(int value) override { m_alternativeShape = value; }
    int getAuxiliaryIndex() const override { return m_auxiliaryIndex; }
    void setAuxiliaryIndex(int value) override { m_auxiliaryIndex = value; }
    std::string getNotes() const override { return m_notes; }
    void setNotes(const std::string& value) override { m_notes = value; }

    // The profile (null for none). With take the caller owns the returned profile, which starts
    // without a database id; the stored row is deleted at the hole's next save.
    CContouring* getContouring(bool take = false);
    const CContouring* getContouring() const { return m_contouring; }
    // Holds the profile (or none). A replaced stored profile's row is deleted at the next save; a
    // profile that carries the id of such a row is written as a new row.
    void setContouring(CContouring* contouring);

    // The profiles replaced or handed away since the last save.
    CDetachedRecords& getDetachedRecords() override { return m_detached; }

    bool getSceneFlag() const { return m_sceneFlag; }
    void setSceneFlag(bool value) { m_sceneFlag = value; }
    int getSceneValue() const { return m_sceneValue; }
    void setSceneValue(int value) { m_sceneValue = value; }

    IHole* clone(bool deep, bool keepDatabaseIds) const override;
    IHole* cloneShallow() const override { return clone(false, false); }

    // Without a profile (or with one of type 0) true; otherwise the profile has to fit the hole's
    // depth, or the message
    // "Contouring Parameters are incorrectly set-up." is appended.
    bool verify(IEntity* parent, ICommand* command, ItemKind kind, std::list<std::string>* messages) override;

  private:
    int m_edgeId = 0;
    int m_surfaceId = 0;
    std::string m_name;
    double m_diameter = 0.0;
    double m_depth = 0.0;
    double m_size[3] = {0.0, 0.0, 0.0};
    double m_position[3] = {0.0, 0.0, 0.0};
    int m_contouringId = 0;
    int m_auxiliaryId = 0;
    int m_units = 0;
    bool m_round = false;
    double m_rotationAngle = 0.0;
    int m_alternativeShape = 0;
    int m_auxiliaryIndex = -1;
    std::string m_notes;
    int m_sceneValue = 0;
    CContouring* m_contouring = nullptr;
    bool m_sceneFlag = true;
    CDetachedRecords m_detached;
};
