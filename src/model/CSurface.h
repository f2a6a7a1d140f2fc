// One of the two large faces of a board: the holes drilled into it and its surfacing.
#pragma once

#include "dataaccess/ISurface.h"
#include "model/CDetachedRecords.h"
#include "model/CEntityBase.h"
#include "model/CHoleMixinCollection.h"
#include "model/EntityCollectionBase.h"
#include "model/IClonable.h"
#include "model/IHoldsDetachedRecords.h"
#include "model/PreloadedHoles.h"

#include <map>

class CHole;
class CSurfacing;

class CSurface : public CEntityBase<ISurface>,
                 public IClonable<ISurface>,
                 public CHoleMixinCollection,
                 public IHoldsDetachedRecords
{
  public:
    CSurface();
    // Copies the database id, board id, surfacing id, parent and collection key; no surfacing object
    // and no holes.
    CSurface(const CSurface& other);
    CSurface& operator=(const CSurface&) = delete;
    ~CSurface() override;

    EntityType getEntityType() const override;
    // The surfacing named by the surfacing id (false when it is not found), then the holes stored
    // under the face; false when a hole fails to load.
    bool loadChildren(IDatabase* database, bool notify) override;
    bool deleteFromDatabase(IDatabase* database) override;
    bool save(IDatabase* database, int boardId, EntityType parentType) override;
    bool prepareForImport(ImportNameMap& context) override;
    // Every hole (with what is below it), then the surfacing.
    bool traverse(IItemDelegate* delegate) override;
    ItemKind getItemKind() const override { return ItemKind::Surface; }
    // A FaceIdentifier: the board's identifier plus the face's key.
    bool makeIdentifier(ItemIdentifier* identifier) const override;

    int getBoardId() const override { return m_boardId; }
    void setBoardId(int value) override { m_boardId = value; }
    int getSurfacingId() const override { return m_surfacingId; }
    // Also gives the owned surfacing this id.
    void setSurfacingId(int value) override;

    bool hasHoles() const { return CHoleMixinCollection::getCount() > 0; }
    bool hasSurfacing() const { return m_surfacing != nullptr; }
    // The surfacing (null for none). With take the caller owns it and it has no database id; the
    // stored row is deleted at the face's next save.
    CSurfacing* getSurfacing(bool take = false);
    const CSurfacing* getSurfacing() const { return m_surfacing; }
    // Owns the surfacing (or none); the previous one's row is deleted at the next save. A surfacing
    // that carries the id of such a row is written as a new row.
    void setSurfacing(CSurfacing* surfacing);
    // The surfacings set aside since the last save.
    int getDetachedSurfacingCount() const { return m_detached.getCount(); }
    CDetachedRecords& getDetachedRecords() override { return m_detached; }
    // Holes read for the whole board: the next loadChildren takes them instead of querying.
    void setPreloadedHoles(HoleList holes) { m_preloadedHoles = std::move(holes); }
    // Deletes the rows of the surfacings set aside; false at the first failure.
    bool deleteDetachedSurfacings(IDatabase* database) { return m_detached.deleteFromDatabase(database); }

    EntityCollection<IHole>& getHoleCollection() { return CHoleMixinCollection::getCollection(); }

    // Mirrors the hole positions when the board is mirrored about the board axis (0 height, 1 width,
    // 2 depth).
    void mirrorHoles(int axis);

    ISurface* clone(bool deep, bool keepDatabaseIds) const override;
    ISurface* cloneShallow() const override { return clone(false, false); }

  private:
    void copyProperties(const CSurface& other);

    int m_boardId = 0;
    int m_surfacingId = 0;
    CSurfacing* m_surfacing = nullptr;
    EntityCollectionList m_childCollections;
    CDetachedRecords m_detached;
    PreloadedHoles m_preloadedHoles;
};
