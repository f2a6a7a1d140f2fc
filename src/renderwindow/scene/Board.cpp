// A board as a box mesh: faces 0 and 1 are its surfaces, faces 2 to 5 its edges.
#include "renderwindow/scene/Board.h"

#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/scene/SceneMesh.h"

#include <OGRE/Ogre.h>

#include <QString>

namespace
{
constexpr int kSurfaceCount = 2;
constexpr int kEdgeCount = 4;

// Model axis to scene axis: Y and Z are exchanged.
int sceneAxis(int modelAxis)
{
    return modelAxis == 1 ? 2 : (modelAxis == 2 ? 1 : 0);
}

// The axis of the size vector (x width, y depth, z height) that is the thickness, as the board
// shape's orientation (0 height, 1 width, 2 depth).
int shapeOrientation(int sizeAxis)
{
    return sizeAxis == 2 ? 0 : (sizeAxis == 0 ? 1 : 2);
}

std::string colourName(const Ogre::ColourValue& c)
{
    return QStringLiteral("BoardColour_%1_%2_%3_%4").arg(c.r).arg(c.g).arg(c.b).arg(c.a).toStdString();
}
} // namespace

Board::Board(Object* parent, const Ogre::Vector3& position, const Ogre::Vector3& size, int orientation,
             const Ogre::ColourValue& colour)
    : Object(parent, KindBoard), m_orientation(orientation)
{
    m_size = size;
    setPosition(position);
    m_shape.setModelSizeAndOrientation(size, shapeOrientation(orientation), true);
    m_shape.setPosition(position);
    OgreEngine* engine = OgreEngine::getInstance();
    if (!engine || !engine->getSceneManager())
        return;
    m_material = engine->getColourMaterial(colourName(colour), 0, colour, 0.0);
    const std::string name = meshName(0);
    SceneMesh::createBox(name, swapYZ(size), sceneAxis(orientation), m_material->name);
    m_entity = engine->getSceneManager()->createEntity(name);
    attachEntity(m_entity, KindBoard);
}

bool Board::isSlanted(bool includeArc) const
{
    return m_slantAngle != 0.0f || (includeArc && m_arc != 0.0f);
}

void Board::setSlanting(float angle, float arc)
{
    m_slantAngle = angle;
    m_arc = arc;
}

int Board::getEdgeAtTriangle(int position, int subMesh) const
{
    if (subMesh != 0 || position < 0)
        return -1;
    const int face = position / SceneMesh::IndicesPerFace;
    return face >= kSurfaceCount && face < kSurfaceCount + kEdgeCount ? face - kSurfaceCount : -1;
}

int Board::getSurfaceAtTriangle(int position, int subMesh) const
{
    if (subMesh != 0 || position < 0)
        return -1;
    const int face = position / SceneMesh::IndicesPerFace;
    return face < kSurfaceCount ? face : -1;
}

void Board::setEdgeHighlight(int edge, bool on, const Ogre::ColourValue& colour)
{
    if (edge >= 0 && edge < kEdgeCount)
        colourFace(kSurfaceCount + edge, on ? colour : Ogre::ColourValue::White);
}

void Board::setSurfaceHighlight(int surface, bool on, const Ogre::ColourValue& colour)
{
    if (surface >= 0 && surface < kSurfaceCount)
        colourFace(surface, on ? colour : Ogre::ColourValue::White);
}

void Board::colourFace(int face, const Ogre::ColourValue& colour)
{
    if (!isValid())
        return;
    SceneMesh::setVertexColours(m_entity->getMesh(), static_cast<size_t>(face * SceneMesh::VerticesPerFace),
                                SceneMesh::VerticesPerFace, colour);
}
