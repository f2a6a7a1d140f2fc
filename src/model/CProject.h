// One customer's design job, the root of the design tree: its properties, its assemblies, walls and
// dimension drawings, the editing modes the tools switch, and when each material was last chosen.
#pragma once

#include "dataaccess/IProject.h"
#include "model/CAssemblyMixinCollection.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CEntityBase.h"
#include "model/CStoredPicture.h"
#include "model/CWallMixinCollection.h"
#include "model/EntityCollectionBase.h"
#include "model/IClonable.h"
#include "model/IVerifiable.h"
#include "model/MaterialReplacementList.h"

#include <QDateTime>

#include <list>
#include <map>
#include <memory>
#include <optional>

class CProject : public CEntityBase<IProject>,
                 public IClonable<IProject>,
                 public CAssemblyMixinCollection,
                 public CDimensionDrawingMixinCollection,
                 public CWallMixinCollection,
                 public IVerifiable
{
  public:
    // Units imperial, blade width 0.125; every material of the library's database is recorded as used
    // now (nothing when there is no database or it cannot be opened).
    CProject();
    // The properties (copyProperties), its key and parent; no children, every mode off.
    CProject(const CProject& other);
    CProject& operator=(const CProject&) = delete;
    ~CProject() override;

    EntityType getEntityType() const override;
    // IVerifiable: the size still encloses the assemblies (ContainerVerification.cpp).
    bool verify(IEntity* parent, ICommand* command, ItemKind kind, std::list<std::string>* messages) override;
    // The project's standard assemblies go to the set's assemblies, then its assemblies' standard
    // children.
    bool loadStandardChildren(IDatabase* database, StandardItemCollections& standardItems) override;
    // Assemblies, walls and dimension drawings with their subtrees. False when a query or a child's
    // load failed; the project is then left without children.
    bool loadChildren(IDatabase* database, bool notify) override;
    bool deleteFromDatabase(IDatabase* database) override;
    // Removed children are deleted by save.
    bool deleteChildren(IDatabase* database) override;
    // Deletes the removed children, stores the project, then its children; the parent arguments are
    // not used (the project keeps its customer id).
    bool save(IDatabase* database, int parentId, EntityType parentType) override;
    bool prepareForImport(ImportNameMap& context) override;
    bool traverse(IItemDelegate* delegate) override;
    ItemKind getItemKind() const override;
    // Path [the project's key], one level, kind 4.
    bool makeIdentifier(ItemIdentifier* identifier) const override;

    int getCustomerInfoId() const override { return m_customerId; }
    void setCustomerInfoId(int value) override { m_customerId = value; }
    std::string getName() const override { return m_name; }
    void setName(const std::string& value) override { m_name = value; }
    QDateTime getTimeSpent() const override { return m_timeSpent; }
    void setTimeSpent(const QDateTime& value) override { m_timeSpent = value; }
    QDate getStartDate() const override { return m_startDate; }
    void setStartDate(const QDate& value) override { m_startDate = value; }
    QDate getDeliveryDate() const override { return m_deliveryDate; }
    void setDeliveryDate(const QDate& value) override { m_deliveryDate = value; }
    QDate getDueDate() const override { return m_dueDate; }
    void setDueDate(const QDate& value) override { m_dueDate = value; }
    // height, width, length
    const double* getSize() const override { return m_size; }
    void setSize(const double* values) override;
    int getAcceptanceStatus() const override { return m_acceptanceStatus; }
    void setAcceptanceStatus(int value) override { m_acceptanceStatus = value; }
    int getCompleteness() const override { return m_completeness; }
    void setCompleteness(int value) override { m_completeness = value; }
    int getUnits() const override { return m_units; }
    void setUnits(int value) override { m_units = value; }
    std::string getNotes() const override { return m_notes; }
    void setNotes(const std::string& value) override { m_notes = value; }
    QPixmap* getPreviewImage() const override;
    void setPreviewImage(QPixmap* value) override { m_picture.setPixmap(value); }
    QByteArray getPreviewImageData() const override { return m_picture.getData(); }
    void setPreviewImageData(const QByteArray& data) override { m_picture.setData(data); }

    IProject* clone(bool deep, bool keepDatabaseIds) const override;
    IProject* cloneShallow() const override { return clone(false, false); }

    int getAssemblyCount() const;

    // The change-materials plan; not stored.
    MaterialReplacementList& getMaterialReplacements() { return *m_materialReplacements; }
    bool isInsertMaterialsMode() const { return m_insertMaterialsMode; }
    void setInsertMaterialsMode(bool value) { m_insertMaterialsMode = value; }
    bool isEditSurfaceMode() const { return m_editSurfaceMode; }
    void setEditSurfaceMode(bool value) { m_editSurfaceMode = value; }
    bool isEditSlantingMode() const { return m_editSlantingMode; }
    void setEditSlantingMode(bool value) { m_editSlantingMode = value; }
    bool isShrinkStretchMode() const { return m_shrinkStretchMode; }
    void setShrinkStretchMode(bool value) { m_shrinkStretchMode = value; }
    bool isBatchMoveMode() const { return m_batchMoveMode; }
    void setBatchMoveMode(bool value) { m_batchMoveMode = value; }
    bool isFractionMode() const { return m_fractionMode; }
    void setFractionMode(bool value) { m_fractionMode = value; }
    bool isFractionModeSet() const { return m_fractionModeSet; }
    void setFractionModeSet(bool value) { m_fractionModeSet = value; }
    // Until one is set, the kerf of a 1/8" blade in the project's units.
    double getBladeWidth() const;
    void setBladeWidth(double value) { m_bladeWidth = value; }
    double getTrimWidth() const { return m_trimWidth; }
    void setTrimWidth(double value) { m_trimWidth = value; }
    // The width of the strip each wall is taken as in the assembly-against-wall test, in the
    // project's units: the thickness the views draw the walls with.
    double getWallTolerance() const;

    // A null date-time when the material was not recorded.
    QDateTime getMaterialLastUsed(int materialId) const;
    void setMaterialLastUsed(int materialId, const QDateTime& when);

    // Replaces the walls by the given ones (taking them over) under fresh keys; their parents are
    // not touched.
    void setWalls(const std::list<IWall*>& walls);
    // Replaces the walls by clones of the collection's, under the same keys, with its current and
    // next free keys.
    void copyWallsFrom(const EntityCollection<IWall>& walls);
    // Every stored property, the fraction flags, blade and trim widths and the material use times.
    void copyProperties(const CProject& other);

    const EntityCollectionList& getChildCollections() const { return m_childCollections; }

  private:
    void recordLibraryMaterials();

    int m_customerId = 0;
    std::string m_name;
    QDateTime m_timeSpent;
    QDate m_startDate;
    QDate m_deliveryDate;
    QDate m_dueDate;
    double m_size[3] = {0.0, 0.0, 0.0};
    int m_acceptanceStatus = 0;
    int m_completeness = 0;
    int m_units = 1;
    std::string m_notes;
    CStoredPicture m_picture;
    bool m_fractionMode = false;
    bool m_fractionModeSet = false;
    EntityCollectionList m_childCollections;
    bool m_insertMaterialsMode = false;
    std::unique_ptr<MaterialReplacementList> m_materialReplacements =
        std::make_unique<MaterialReplacementList>();
    bool m_editSurfaceMode = false;
    bool m_editSlantingMode = false;
    bool m_shrinkStretchMode = false;
    bool m_batchMoveMode = false;
    std::optional<double> m_bladeWidth;
    double m_trimWidth = 0.0;
    std::map<int, QDateTime> m_materialUseTimes;
};
