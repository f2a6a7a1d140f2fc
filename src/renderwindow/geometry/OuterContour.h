// The outline of one board face: a closed chain of control points with straight or cubic edges, each
// edge carrying an edge profile that may inset the face; builds the contour's points and normals.
#pragma once

#include "Contour.h"
#include "EdgeProfile.h"
#include "ShapePoint.h"

#include <OgreMatrix4.h>

class OuterContour : public Contour
{
  public:
    OuterContour() = default;
    OuterContour(const OuterContour& other);
    OuterContour& operator=(const OuterContour& other);
    ~OuterContour() override;
    OuterContour* clone() const { return new OuterContour(*this); }

    // (x, thickness, y) for every point; from height 0 with the full-height box.
    void getBoundingBox(Ogre::AxisAlignedBox& box) override;
    // Builds points and normals from the control points and applies the edge profiles.
    void update() override;
    bool isBoundary() override { return true; }
    // Empties points, normals, control points and edges.
    void clear() override;
    // The base insertion, then the control points' stretches, openings and profile marks follow it.
    void insertPoint(unsigned index, const Ogre::Vector2& p) override;
    ContourClass getContourType() override { return ContourClass::Outer; }

    void setThickness(float thickness) { m_thickness = thickness; }
    float getThickness() const { return m_thickness; }
    void setProfilesSuppressed(bool suppressed);
    bool isProfilesSuppressed() const { return m_profilesSuppressed; }
    void setFullHeightBox(bool fullHeight) { m_fullHeightBox = fullHeight; }
    void setTransform(bool useTransform, const Ogre::Matrix4& transform);
    bool isTransformUsed() const { return m_useTransform; }
    const Ogre::Matrix4& getTransform() const { return m_transform; }
    // Four straight edges round (0, 0)-(size.x, size.z); the thickness becomes size.y.
    void setRectangle(const Ogre::Vector3& size);
    void addEdge(const Ogre::Vector2& point, const Ogre::Vector2* tangent1, const Ogre::Vector2* tangent2);

    // Null (and a debug line) for an index outside the edge list.
    EdgeProfile* getEdge(int index);
    std::vector<EdgeProfile>& getEdgeProfiles() { return m_edges; }
    int getControlPointCount() const { return int(m_controlPoints.size()); }
    ShapePoint* getControlPoint(int k) const;
    const std::vector<ShapePoint*>& getControlPoints() const { return m_controlPoints; }
    int nextEdgeIndex(int k) const;
    int previousEdgeIndex(int k) const;
    int findEdgeIndex(const ShapePoint* point) const;

    // Builds with profiles; false when a profile could not be applied or the outline crosses itself.
    bool isOutlineValid();
    bool isSelfIntersecting(bool usePoints);
    bool isOutsideRectangle(const Ogre::Vector2& min, const Ogre::Vector2& max, bool usePoints);
    float getControlPolygonArea() const;
    // Inserts the crossings with the hole and records on each edge the stretches inside it.
    void markOpenings(Contour& hole);

    // Control-point editing. The optional out-arguments receive the indices and previous values of the
    // control points changed, for undo; they are filled only when both are given.
    void setControlPoint(int k, const Ogre::Vector2& point, const Ogre::Vector2* tangent1,
                         const Ogre::Vector2* tangent2);
    void setControlPointData(int k, const ShapePoint& data);
    bool isControlPointChanged(int k, const ShapePoint& data) const;
    void insertControlPoint(int k, const ShapePoint& point, const EdgeProfile& edge);
    void saveState();
    bool restoreSavedState();
    bool convertEdgeToCurve(int k, int* indices = nullptr, ShapePoint* copies = nullptr);
    bool convertEdgeToSegment(int k, int* indices = nullptr, ShapePoint* copies = nullptr);
    bool convertPointToCurve(int k, int* indices = nullptr, ShapePoint* copies = nullptr);
    void insertPointOnEdge(int a, const Ogre::Vector2& point, int* indices = nullptr,
                           ShapePoint* copies = nullptr);
    void insertCurvePointOnEdge(int a, const Ogre::Vector2& point, int* indices = nullptr,
                                ShapePoint* copies = nullptr);
    void insertSplinePoint(int a, const Ogre::Vector2& point, const Ogre::Vector2* tangent1,
                           const Ogre::Vector2* tangent2, int* indices = nullptr,
                           ShapePoint* copies = nullptr);
    bool removeControlPoint(int a, int* index = nullptr, ShapePoint* copy = nullptr);
    bool convertToInscribedOval(bool circle);
    // Shears and turns the outline of a w x h board (size.x, size.y) as one side is slanted by amount;
    // returns the new size.
    Ogre::Vector2 slant(int side, float amount, const Ogre::Vector2& size, float& angle, Ogre::Vector2& pivot,
                        Ogre::Vector2& offset);
    const std::vector<Ogre::Vector2>& getReferenceCorners() const { return m_referenceCorners; }

    // Per-edge settings forwarded to edge k's record.
    int addRoundEdgeHole(int k, const Ogre::Vector2& position, const Ogre::Vector2& offset, float diameter,
                         float depth, bool valid);
    void updateRoundEdgeHole(int k, int id, const Ogre::Vector2& position, const Ogre::Vector2& offset,
                             float diameter, float depth, bool valid);
    int addNonRoundEdgeHole(int k, NonRoundHoleKind kind, EdgeDirection quadrant, const Ogre::Vector2& position,
                            const Ogre::Vector2& offset, const Ogre::Vector3& size, bool valid);
    void updateNonRoundEdgeHole(int k, int id, NonRoundHoleKind kind, EdgeDirection quadrant,
                                const Ogre::Vector2& position, const Ogre::Vector2& offset,
                                const Ogre::Vector3& size, bool valid);
    void setRoundEdgeHoleProfile(int k, int id, ProfileType type, const float* R, int countR, const float* V,
                                 int countV, const float* A, int countA, bool mirrorHorizontal,
                                 bool mirrorVertical);
    void setNonRoundEdgeHoleProfile(int k, int id, int profileIndex, ProfileType type, const float* R,
                                    int countR, const float* V, int countV, const float* A, int countA,
                                    bool mirrorHorizontal, bool mirrorVertical);
    void removeEdgeHole(int k, int id);
    Hole* findEdgeHole(int k, int id);
    void setEdgeContouring(int k, ProfileType type, const float* R, int countR, const float* V, int countV,
                           const float* A, int countA, bool mirrorHorizontal, bool mirrorVertical);
    void setEdgeJoinery(int k, JoineryType joineryType, const float* R, int countR, const float* V,
                        int countV, const float* A, int countA);
    void setEdgeProfileRange(int k, float offset, float length);
    // Vertex and index counts of the profile sweep of edge k.
    void getProfileMeshSize(int k, int& vertexCount, int& indexCount);

    // Inset helpers (public for the board's mesh builder and tests).
    bool canInsetCurve(int k, float depth);
    void recomputeEdgeNormals(int first, int end);
    void simplifyEdge(int k);

  private:
    void copyFrom(const OuterContour& other);
    void deleteControlPoints();
    bool isCurvedEdge(int k) const;
    void mergeClosePoints();
    void applyEdgeProfiles(); // OuterContourInsets.cpp
    bool insetEdge(int k, const std::vector<bool>& smoothEnd, std::vector<float>& insetDepths);
    // Point list edits that keep every control point's stretch and profile marks on the same points.
    void insertPointAt(int index, const Ogre::Vector2& p, const NormalPair& pair, int owner);
    void erasePointAt(int index);
    void record(int count, const int* which, int* indices, ShapePoint* copies) const;

    float m_thickness = 0.0f;
    std::vector<ShapePoint*> m_controlPoints; // owned
    std::vector<EdgeProfile> m_edges;
    bool m_profilesSuppressed = false;
    bool m_fullHeightBox = false;
    std::vector<ShapePoint> m_savedControlPoints;
    std::vector<EdgeProfile> m_savedEdges;
    bool m_useTransform = false;
    Ogre::Matrix4 m_transform = Ogre::Matrix4::IDENTITY;
    std::vector<Ogre::Vector2> m_referenceCorners;
};

// The shear of a slant (without the turn and shift) on a list of control points.
void slantShapePoints(int side, float amount, const Ogre::Vector2& size, std::vector<ShapePoint>& points);
