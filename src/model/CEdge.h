// One side of a board's outline, from one control point to the next, with what is applied to it:
// edge banding, profile, joinery and the holes drilled into it.
#pragma once

#include "codes/EdgeDirection.h"
#include "dataaccess/IEdge.h"
#include "model/CDetachedRecords.h"
#include "model/CEntityBase.h"
#include "model/CHoleMixinCollection.h"
#include "model/EntityCollectionBase.h"
#include "model/IClonable.h"
#include "model/IHoldsDetachedRecords.h"
#include "model/PreloadedHoles.h"

#include <OgreVector.h>

#include <map>

class CContouring;
class CControlPoint;
class CEdging;
class CHole;
class CJoinery;

class CEdge : public CEntityBase<IEdge>,
              public IClonable<IEdge>,
              public CHoleMixinCollection,
              public IHoldsDetachedRecords
{
  public:
    CEdge();
    // Copies every stored field, the parent and the collection key; no attribute objects, no holes
    // and no control-point links.
    CEdge(const CEdge& other);
    CEdge& operator=(const CEdge&) = delete;
    ~CEdge() override;

    EntityType getEntityType() const override;
    // The edging, profile and joinery named by their ids (false when one is not found), then the
    // holes; false when a hole fails to load.
    bool loadChildren(IDatabase* database, bool notify) override;
    // The edge row with its attribute records and holes.
    bool deleteFromDatabase(IDatabase* database) override;
    bool save(IDatabase* database, int boardId, EntityType parentType) override;
    bool prepareForImport(ImportNameMap& context) override;
    // Every hole (with what is below it), then the edging and the profile.
    bool traverse(IItemDelegate* delegate) override;
    ItemKind getItemKind() const override { return ItemKind::Edge; }
    // A FaceIdentifier: the board's identifier plus the edge's key.
    bool makeIdentifier(ItemIdentifier* identifier) const override;

    // Sets the hole's parent to the edge and adds it under the key (-1: the next free key).
    int add(IHole* hole, int key) override;

    int getBoardId() const override { return m_boardId; }
    void setBoardId(int value) override { m_boardId = value; }
    int getEdgingId() const override { return m_edgingId; }
    void setEdgingId(int value) override { m_edgingId = value; }
    int getContouringId() const override { return m_contouringId; }
    void setContouringId(int value) override { m_contouringId = value; }
    // The edge's position in the board outline (written by the board's save).
    int getEdgeIndex() const override { return m_edgeIndex; }
    void setEdgeIndex(int value) override { m_edgeIndex = value; }
    int getStartPointId() const override { return m_startPointId; }
    void setStartPointId(int value) override { m_startPointId = value; }
    int getEndPointId() const override { return m_endPointId; }
    void setEndPointId(int value) override { m_endPointId = value; }
    int getJoineryId() const override { return m_joineryId; }
    void setJoineryId(int value) override { m_joineryId = value; }

    // The owned attribute records (null for none). With take the caller owns the returned record,
    // which starts without a database id; the stored row is deleted at the edge's next save.
    // Setting holds the new record (or none); a replaced stored record's row is deleted at the next
    // save, and a record that carries the id of such a row is written as a new row.
    CEdging* getEdging(bool take = false);
    const CEdging* getEdging() const { return m_edging; }
    void setEdging(CEdging* edging);
    CContouring* getContouring(bool take = false);
    const CContouring* getContouring() const { return m_contouring; }
    void setContouring(CContouring* contouring);
    CJoinery* getJoinery(bool take = false);
    const CJoinery* getJoinery() const { return m_joinery; }
    void setJoinery(CJoinery* joinery);

    // The edgings, profiles and joineries replaced or handed away since the last save.
    CDetachedRecords& getDetachedRecords() override { return m_detached; }
    // Holes read for the whole board: the next loadChildren takes them instead of querying.
    void setPreloadedHoles(HoleList holes) { m_preloadedHoles = std::move(holes); }

    // The board's control points where the edge starts and ends (not owned). Setting one also sets
    // its id (0 for none); getting with reset first sets the id to 0 and keeps the pointer.
    void setStartPoint(CControlPoint* point);
    CControlPoint* getStartPoint(bool reset = false);
    CControlPoint* getStartPoint() const { return m_startPoint; }
    void setEndPoint(CControlPoint* point);
    CControlPoint* getEndPoint(bool reset = false);
    CControlPoint* getEndPoint() const { return m_endPoint; }

    bool hasHoles() const { return CHoleMixinCollection::getCount() > 0; }
    // A profile of a type other than 0 is held.
    bool hasContouring() const;
    // A joinery of a type other than 0 is held.
    bool hasJoinery() const;
    // The start point's second tangent is in use: the edge is a curve.
    bool isCurved() const;
    // End point minus start point in the outline plane; zero without both links.
    Ogre::Vector2 getVector() const;
    // The edge's direction in quarters: 0 along +x (angles below 45 or from 315 degrees), 1 along +y
    // (45-134), 2 along -x (135-224), 3 along -y (225-314); whole degrees truncated toward zero.
    EdgeDirection getDirectionCode() const;
    // Whether one side of a rectangular hole of the board's surfaces lies on the edge's line.
    bool touchesRectangularSurfaceHole() const;
    // Mirrors what is applied to the edge when the board is mirrored or turned about the board axis
    // (0 height, 1 width, 2 depth): along the edge when the axis is not the thickness axis, across
    // the thickness when it is.
    void mirrorAttributes(int axis);
    EntityCollection<IHole>& getHoleCollection() { return CHoleMixinCollection::getCollection(); }

    IEdge* clone(bool deep, bool keepDatabaseIds) const override;
    IEdge* cloneShallow() const override { return clone(false, false); }

  private:
    template <class C> C* take(C*& held, int& id);
    template <class C> void hold(C*& held, int& id, C* record);

    int m_boardId = 0;
    int m_edgingId = 0;
    CEdging* m_edging = nullptr;
    int m_contouringId = 0;
    CContouring* m_contouring = nullptr;
    int m_joineryId = 0;
    CJoinery* m_joinery = nullptr;
    int m_edgeIndex = 0;
    int m_startPointId = 0;
    CControlPoint* m_startPoint = nullptr;
    int m_endPointId = 0;
    CControlPoint* m_endPoint = nullptr;
    EntityCollectionList m_childCollections;
    CDetachedRecords m_detached;
    PreloadedHoles m_preloadedHoles;
};
