// One dimension line of a shop drawing as the view shows it, and the line being picked.
#pragma once

#include <OGRE/OgrePolygon.h>
#include <OGRE/OgreVector.h>

#include <QMetaType>

#include <cstdint>

class Hole;
class Object;

struct DimensionItem
{
    enum LineOrientation : int32_t
    {
        Horizontal = 0,
        Vertical = 1,
        Aligned = 2
    };

    // What a reference point was snapped to.
    enum ReferenceKind : int32_t
    {
        ObjectPoint = 0,
        HoleCorner = 1,
        HoleCentre = 2,
        EdgeProfilePoint = 3
    };

    LineOrientation orientation = Horizontal;
    // Measured points in model axes, in the frame of the focused object's parent.
    Ogre::Vector3 firstPoint = Ogre::Vector3::ZERO;
    Ogre::Vector3 secondPoint = Ogre::Vector3::ZERO;
    // Distance of the dimension line from the points along the extension lines, model units.
    float offset = 0.0f;
    // Screen band around the dimension line (pixels, y up), refilled in every render.
    Ogre::Polygon hitBand;
    // Drawn highlighted (selected).
    uint8_t displayFlag = 0;
    // The two references: the scene object, what on it was snapped to, the hole of a hole reference,
    // the board edge of an edge hole or edge profile point (-1 otherwise), and the index of the point
    // in the object's candidate list (-1 for a hole centre).
    Object* objects[2] = {nullptr, nullptr};
    ReferenceKind kinds[2] = {ObjectPoint, ObjectPoint};
    Hole* holes[2] = {nullptr, nullptr};
    int edges[2] = {-1, -1};
    int pointIndices[2] = {-1, -1};
    // The distance between the points when the line was made.
    float length = 0.0f;
};
Q_DECLARE_METATYPE(DimensionItem)

// The points picked so far, in scene axes.
struct DimensionPendingLine
{
    Ogre::Vector3 firstPoint = Ogre::Vector3::ZERO;
    Ogre::Vector3 secondPoint = Ogre::Vector3::ZERO;
    // A complete pair was picked with a size tool (the segment is drawn).
    uint8_t pairPicked = 1;
    // The last pick was accepted.
    uint8_t accepted = 0;
    // A single point was picked with a location tool.
    uint8_t locationPicked = 0;
};
