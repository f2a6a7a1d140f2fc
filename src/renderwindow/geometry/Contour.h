// A closed 2D outline in the plane of a board face, with its normals, texture coordinates and
// triangles; base of board outlines, hole outlines and the pieces that holes cut out of a face.
#pragma once

#include "NormalPair.h"
#include "codes/ContourClass.h"

#include <OgreAxisAlignedBox.h>
#include <OgreVector.h>

#include <vector>

class CachedContour;
class Hole;
class TextureSettings;

class Contour
{
  public:
    Contour() = default;
    Contour(const Contour&) = default;
    Contour& operator=(const Contour&) = default;
    virtual ~Contour() = default;

    virtual void getBoundingBox(Ogre::AxisAlignedBox& box) = 0;
    // Rebuilds the points from the owner's inputs when they are dirty.
    virtual void update() = 0;
    virtual bool isBoundary() = 0;
    virtual void clear() {}
    // update, then at least three points.
    virtual bool isValid();
    // Reverses a clockwise outline, keeping point 0 first; false when it already ran counter-clockwise.
    virtual bool makeCounterClockwise(bool pointsOnly);
    // Some side of this outline crosses some side of other.
    virtual bool outlinesCross(Contour& other);
    // Cuts other out of this outline: pieces receives this minus other; with clipOther, other becomes the
    // overlap of both with its on-outline flags set. False when they do not cross in at least two points.
    virtual bool intersects(Contour& other, std::vector<CachedContour>& pieces, bool clipOther);
    // Inserts p before position index (index equal to the count puts it on the closing side).
    virtual void insertPoint(unsigned index, const Ogre::Vector2& p);
    virtual std::vector<Ogre::Vector2>& getTextureCoordinates() { return m_textureCoordinates; }
    virtual const std::vector<Ogre::Vector2>& getPoints() const { return m_points; }
    virtual std::vector<Ogre::Vector2>& getPoints() { return m_points; }
    virtual std::vector<NormalPair>& getNormals() { return m_normals; }
    // Triangles of the outline minus the holes, indexing the points followed by the holes' points;
    // cached until the outline changes (the holes are then ignored).
    virtual const std::vector<int>& getTriangles(const std::vector<Hole*>& holes);
    virtual ContourClass getContourType() = 0;

    // 1 inside, 0 on the outline (within 0.001), -1 outside.
    int pointInPolygon(const Ogre::Vector2& p) const;
    // 1 when other lies inside (strict: no point on the outline), 0 touching from inside, -1 otherwise.
    int containsContour(Contour& other, bool strict);
    // Index of the first point exactly equal to p, -1 if none (updates first).
    int findPointIndex(const Ogre::Vector2& p);
    std::vector<Ogre::Vector2>::const_iterator
    nextPointCyclic(std::vector<Ogre::Vector2>::const_iterator it) const;
    int previousPointIndex(int i) const;
    int nextPointIndex(int i) const;
    void computeSharpNormals();
    void computeSmoothNormals();
    void removeDuplicatePoints();
    void computeTextureCoordinates(const TextureSettings& mapping);

    // Per side: 1 when it lies on the outline that cut this one; hole outlines keep their wall flags here.
    std::vector<int>& getSegmentFlags() { return m_segmentFlags; }
    const std::vector<int>& getSegmentFlags() const { return m_segmentFlags; }
    bool isPointsDirty() const { return m_pointsDirty; }
    void setPointsDirty(bool dirty = true) { m_pointsDirty = dirty; }
    bool isTrianglesDirty() const { return m_trianglesDirty; }
    void setTrianglesDirty(bool dirty = true) { m_trianglesDirty = dirty; }

  protected:
    std::vector<int> m_triangles;
    std::vector<Ogre::Vector2> m_points;
    std::vector<Ogre::Vector2> m_textureCoordinates;
    std::vector<NormalPair> m_normals;
    std::vector<int> m_segmentFlags;
    bool m_pointsDirty = true;
    bool m_trianglesDirty = true;
};
