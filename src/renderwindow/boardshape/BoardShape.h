// The data of a board scene node that works without a display: its outline, size and orientation,
// position, slant state and slant record. The scene Board draws it; the design model uses it alone
// to compute slanted outlines and boxes.
#pragma once

#include "OuterContour.h"
#include "ShapePoint.h"
#include "codes/DimensionNames.h"

#include <OgreAxisAlignedBox.h>
#include <OgreMatrix4.h>
#include <OgrePlane.h>
#include <OgreVector.h>

#include <map>
#include <string>
#include <vector>

class CombinedShape;
class Hole;
class MeshShape;

// Which face a trimmed slant shifts, and along which face direction.
struct TrimSide
{
    int side = -1;
    Ogre::Vector2 direction = Ogre::Vector2(1.0f, 0.0f);
};

// The record of one slant, filled by applySlanting and replayed by undo and redo.
struct BoardSlantRecord
{
    std::vector<ShapePoint> pointsBefore;
    Ogre::Vector3 sizeBefore = Ogre::Vector3::ZERO;
    Ogre::Vector3 positionBefore = Ogre::Vector3::ZERO;
    Ogre::Vector3 sizeAtSlant = Ogre::Vector3::ZERO;
    std::vector<ShapePoint> pointsAtSlant;
    std::vector<ShapePoint> pointsAfter;
    Ogre::Vector3 sizeAfter = Ogre::Vector3::ZERO;
    Ogre::Vector3 positionAfter = Ogre::Vector3::ZERO;
    int previousEdge = 0;
    bool previousArc = false;
    bool previousTrimEdges = false;
    bool previousTrimOpposite = false;
    float previousRise = 0.0f;
    float previousSkew = 0.0f;
    float previousThird = 0.0f;
    int edge = 0;
    bool arc = false;
    bool trimEdges = false;
    bool trimOpposite = false;
    float rise = 0.0f;
    float skew = 0.0f;
    float third = 0.0f;
    Ogre::AxisAlignedBox box;
};

class BoardShape
{
  public:
    BoardShape() = default;
    BoardShape(const BoardShape& other) = delete;
    BoardShape& operator=(const BoardShape& other) = delete;
    // Deletes the surface holes.
    virtual ~BoardShape();

    // Local size (x width, y thickness, z depth) from a model-axes size (x width, y depth, z height)
    // and back, by orientation.
    static Ogre::Vector3 localFromModel(const Ogre::Vector3& size, ThicknessAxis orientation);
    static Ogre::Vector3 modelFromLocal(const Ogre::Vector3& local, ThicknessAxis orientation);

    // Model-axes size; with resetOutline the outline becomes the face rectangle.
    void setModelSize(const Ogre::Vector3& size, bool resetOutline);
    void setModelSizeAndOrientation(const Ogre::Vector3& size, ThicknessAxis orientation, bool resetOutline);
    // Keeps the model size when the geometry was set (the local size is permuted).
    void setOrientation(ThicknessAxis orientation, bool resetOutline);
    ThicknessAxis getOrientation() const { return m_orientation; }
    bool isGeometrySet() const { return m_geometrySet; }
    Ogre::Vector3 getModelSize() const { return modelFromLocal(m_localSize, m_orientation); }
    const Ogre::Vector3& getLocalSize() const { return m_localSize; }
    float getThickness() const { return m_localSize.y; }
    // Position in the parent, model axes (x width, y depth, z height).
    void setPosition(const Ogre::Vector3& position) { m_position = position; }
    const Ogre::Vector3& getPosition() const { return m_position; }
    // The outline back to the rectangle of the local size, slant values and point lists cleared.
    void resetGeometry();

    OuterContour& getOuterContour() { return m_outline; }
    const OuterContour& getOuterContour() const { return m_outline; }
    std::vector<ShapePoint> copyControlPoints() const;

    // Slanting.
    void applySlanting(int edge, bool arc, bool trimEdges, bool trimOpposite, float rise, float skew,
                       float third);
    void restoreBeforeSlanting(const BoardSlantRecord& record);
    void applySlantingAfter(const BoardSlantRecord& record);
    void restoreAtSlantState(const BoardSlantRecord& record);
    bool isSlanted(bool includeThird) const;
    // Slanted: over the slanted corners, in scene axes of the parent (y up); otherwise the plain box
    // from the position in model axes.
    Ogre::AxisAlignedBox getBoundingBox(bool slanted) const;
    void getSlantedBoxCorners(std::vector<Ogre::Vector3>& face0, std::vector<Ogre::Vector3>& face1) const;
    void getLocalSlantedBoxCorners(std::vector<Ogre::Vector3>& face0,
                                   std::vector<Ogre::Vector3>& face1) const;
    // values.x the skew, values.y the rise.
    void previewSlantedBoxCorners(std::vector<Ogre::Vector3>& face0, std::vector<Ogre::Vector3>& face1,
                                  const Ogre::Vector2& values, int edge, bool arc, bool trimEdges,
                                  bool trimOpposite) const;
    // The corner computation for given inputs; position in model axes; results in scene axes.
    static void computeSlantedBoxCorners(int edge, bool arc, bool trimEdges, bool trimOpposite, float skew,
                                         float rise, float width, float thickness, float depth,
                                         ThicknessAxis orientation, const Ogre::Vector3& position,
                                         std::vector<Ogre::Vector3>& face0,
                                         std::vector<Ogre::Vector3>& face1);
    void scaleOutlineTo(const Ogre::Vector3& modelSize);
    // Shears the outline; returns (sin, cos) of the turn it needed.
    Ogre::Vector2 applySkew(int edge, float skew);

    int getSlantEdge() const { return m_slantEdge; }
    bool isSlantArc() const { return m_slantArc; }
    bool isSlantTrimEdges() const { return m_slantTrimEdges; }
    bool isSlantTrimOpposite() const { return m_slantTrimOpposite; }
    float getSlantRise() const { return m_slantRise; }
    float getSlantSkew() const { return m_slantSkew; }
    float getSlantThird() const { return m_slantThird; }
    const Ogre::Vector2& getTrimOffset(int index) const { return m_trimOffsets[index & 1]; }
    void setTrimOffset(int index, const Ogre::Vector2& offset) { m_trimOffsets[index & 1] = offset; }
    const TrimSide& getTrimSide() const { return m_trimSide; }
    void setTrimSide(const TrimSide& side) { m_trimSide = side; }
    const BoardSlantRecord& getSlantRecord() const { return m_slantRecord; }
    BoardSlantRecord& getSlantRecord() { return m_slantRecord; }
    bool isLocalTransformUsed() const { return m_localTransformUsed; }
    const Ogre::Matrix4& getLocalTransform() const { return m_localTransform; }
    void resetLocalTransform();
    // Both take the board's local frame (x width, y thickness, z depth); the last one applied is applied
    // last to a vertex.
    void rotateLocal(const Ogre::Vector3& point, const Ogre::Vector3& axis, float angle);
    void translateLocal(const Ogre::Vector3& offset);

    // Surface holes (owned, by id) and edge holes (kept by the edge's profile record). Positions in
    // the board's local frame as the hole contours take them.
    int addSurfaceRoundHole(const Ogre::Vector3& position, float diameter, float depth);
    int addSurfaceRectHole(bool plain, const Ogre::Vector3& position, const Ogre::Vector3& size,
                           float rotation);
    int addEdgeRoundHole(int edge, const Ogre::Vector2& position, float diameter, float depth);
    int addEdgeRectHole(int edge, EdgeDirection directionCode, const Ogre::Vector2& position,
                        const Ogre::Vector3& size);
    void clearHoles();
    // Takes ownership of a surface hole, filed under its id; returns the id.
    int insertSurfaceHole(Hole* hole);
    // Deletes the surface hole; false when the id is unknown.
    bool removeSurfaceHole(int id);
    Hole* findSurfaceHole(int id) const;
    const std::map<int, Hole*>& getSurfaceHoles() const { return m_holes; }
    // Where holes on the edge start and end: after the part of the edge that the neighbouring edge's
    // profile takes away.
    Ogre::Vector2 getEdgeHoleOffset(int edge);
    Ogre::Vector2 getEdgeHoleEndOffset(int edge);
    // Sets an edge's profile (mesh kind and parameter groups) and its stretch along the edge.
    void setEdgeProfile(int edge, ProfileType type, const std::vector<float>& R, const std::vector<float>& V,
                        const std::vector<float>& A, bool mirrorHorizontal, bool mirrorVertical);
    void setEdgeProfileExtent(int edge, float offset, float length);

    // Which faces each valid surface hole reaches, by hole id: 1 inside surface 0, 4 crossing the
    // outline at surface 0, 2 and 8 the same at surface 1. A hole that reaches neither face is marked
    // invalid and left out.
    std::map<int, int> classifySurfaceHoles();

    // Whether a hole is legal on the board: inside it, clear of the edges and of the other holes.
    // edgeIndex < 0 for a surface hole; self is the stored entry to leave out (null for a new hole).
    // A refusal appends one fixed message to messages (when given).
    bool validateHole(Hole* hole, Hole* self, int edgeIndex, std::string* messages);
    // For many validateHole calls against an unchanged shape: brings the surface holes up to date once,
    // and until endHoleChecks validateHole takes them as they are instead of updating each every call.
    // Nothing may change the shape's holes in between.
    void beginHoleChecks();
    void endHoleChecks() { m_holesCurrent = false; }
    // True (and "Edge contouring/joinery intersects hole") when the face of the straight edge meets a
    // surface hole or a hole on another straight edge.
    bool edgeProfileHitsHoles(int edgeIndex, std::string* messages);
    // True when the proposed profile of the edge would collide with a hole; the edge's profile is
    // restored before returning.
    bool checkEdgeProfileAgainstHoles(int edgeIndex, ProfileType type, const std::vector<float>& R,
                                      const std::vector<float>& V, const std::vector<float>& A,
                                      bool mirrorHorizontal, bool mirrorVertical, std::string* messages);
    // True when, with the proposed profile on the edge, a surface hole would no longer reach either
    // face ("Some surface holes will not be on the surface anymore after contouring/joinery.") or a
    // through-hole would meet the edge geometry ("Some surface holes will intersect edge
    // contour/joinery."). The edge's profile and the surface holes are restored before returning.
    bool checkSurfaceHolesAfterEdgeChange(int edgeIndex, ProfileType type, const std::vector<float>& R,
                                          const std::vector<float>& V, const std::vector<float>& A,
                                          bool mirrorHorizontal, bool mirrorVertical, std::string* messages);
    // Sets the valid flag of every hole: outside the board, on a curved edge, through an edge face or
    // overlapping an earlier hole makes it invalid.
    void markInvalidHoles();
    // Every surface hole, then the holes of each edge, through validateHole.
    bool validateAllHoles(std::string* messages);
    // The face of a straight edge as a quad placed on the edge; null when the edge is curved or
    // unknown. The caller owns it.
    MeshShape* buildEdgeFaceShape(int edge);
    // The strip of a curved edge; null when the edge's points are not found.
    MeshShape* buildCurvedEdgeShape(int edge);
    // The board's mesh as intersection shapes, by the mesh's sub-mesh names: "Surface0" (local bottom
    // face) and "Surface1" (local top face) without holes, and one "Edge<k>" per edge material with
    // the side strips, the bodies of the edge holes and the swept edge profiles (BoardShapeCollision.cpp).
    // Null when the outline has no points. The caller owns it.
    CombinedShape* buildCollisionShapes();

    // Planes of other boards' sides and faces, snapping an edge onto a plane and stretching the board
    // to a plane (BoardShapePlanes.cpp). World planes are taken through the full transform.
    // The node's transform: position (scene axes) and the turn of the orientation; a scene node
    // overrides it with its own.
    virtual Ogre::Matrix4 getFullTransform() const;
    Ogre::Plane getEdgePlane(int edgeIndex, bool world) const;
    Ogre::Plane getFacePlane(bool top, bool world) const;
    // The edge keeps its direction; its ends slide along the neighbouring edges onto the cheapest
    // plane. False when no plane is met or the outline then crosses itself (points left moved).
    bool snapEdgeToPlanes(int edgeIndex, const std::vector<Ogre::Plane>& planes);
    // Moves the outline away from the listed (collinear) edges until its farthest point reaches the
    // plane. False when the request cannot be met or the outline then crosses itself.
    bool stretchToPlane(const std::vector<int>& edges, const Ogre::Plane& plane);
    void restoreOutline(const OuterContour& snapshot)
    {
        m_outline = snapshot;
        markChanged(1);
    }

    // Change flags: 1 geometry, 2 placement.
    int getChangeFlags() const { return m_changeFlags; }
    void clearChangeFlags() { m_changeFlags = 0; }

  protected:
    void markChanged(int flags) { m_changeFlags |= flags; }
    void clearSlantState();

  private:
    void setControlPoints(const std::vector<ShapePoint>& points);

    OuterContour m_outline;
    Ogre::Vector3 m_localSize = Ogre::Vector3::ZERO;
    Ogre::Vector3 m_position = Ogre::Vector3::ZERO;
    ThicknessAxis m_orientation = ThicknessAxis::Horizontal;
    bool m_geometrySet = false;
    int m_changeFlags = 0;
    Ogre::Vector2 m_trimOffsets[2] = {Ogre::Vector2::ZERO, Ogre::Vector2::ZERO};
    TrimSide m_trimSide;
    int m_slantEdge = 0;
    bool m_slantArc = false;
    bool m_slantTrimEdges = false;
    bool m_slantTrimOpposite = false;
    float m_slantRise = 0.0f;
    float m_slantSkew = 0.0f;
    float m_slantThird = 0.0f;
    BoardSlantRecord m_slantRecord;
    std::map<int, Hole*> m_holes;
    int m_nextHoleId = 1;
    bool m_holesCurrent = false;
    bool m_localTransformUsed = false;
    Ogre::Matrix4 m_localTransform = Ogre::Matrix4::IDENTITY;
};

// A temporary outline of the points and edge profiles at the thickness can be built without
// crossings or failing profiles.
bool isOutlineDataValid(float thickness, const std::vector<ShapePoint>& points,
                        const std::vector<EdgeProfile>& profiles);

// How far the far face of a board of thickness b rises at the lifted edge when the near face rises by
// c over the length a.
float slantLift(float a, float b, float c);
