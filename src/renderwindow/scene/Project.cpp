// The room of a project: floor, mitred room walls and model walls as one sub-mesh each, so a part
// can be hidden, re-materialised or coloured alone; and the outline of the wall tops.
#include "renderwindow/scene/Project.h"

#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/engine/ViewSettings.h"
#include "renderwindow/geometry/GeometryHelpers.h"

#include <OGRE/Ogre.h>

#include <cmath>

namespace
{
const char* const ProjectMaterial = "SystemProjectMaterial";
const char* const TransparentMaterial = "SystemProjectTransparentMaterial";
const char* const HiddenMaterial = "SystemProjectHiddenMaterial";
const char* const ContourMaterial = "SystemProjectContourMaterial";
// The view settings keep no floor thickness of their own; the floor is as thick as the default wall.
constexpr float DefaultFloorThickness = 2.0f;

Ogre::Vector3 rotY(const Ogre::Vector3& v, float a)
{
    return geometry::rotateAboutVertical(v, a);
}

// One slab of 24 vertices and 36 indices: origin, extent, pivot and turn about the vertical axis;
// mitred slabs have 45-degree ends with the short face from c0 to c1.
void appendSlab(const Ogre::Vector3& o, const Ogre::Vector3& e, const Ogre::Vector3& q, float a, bool mitred,
                std::vector<float>& vertices, std::vector<Ogre::uint16>& indices, Ogre::AxisAlignedBox& box)
{
    const float m = mitred ? e.z : 0.0f;
    Ogre::Vector3 c[4] = {o + Ogre::Vector3(m, 0, 0), o + Ogre::Vector3(e.x - m, 0, 0),
                          o + Ogre::Vector3(e.x, 0, e.z), o + Ogre::Vector3(0, 0, e.z)};
    if (!mitred)
        for (Ogre::Vector3& corner : c)
            corner.x -= e.x / 2.0f;
    const Ogre::Vector3 up(0, e.y, 0);
    Ogre::Vector3 n[6] = {Ogre::Vector3(0, -1, 0), Ogre::Vector3(0, 1, 0),  Ogre::Vector3(0, 0, -1),
                          Ogre::Vector3(0, 0, 1),  Ogre::Vector3(-1, 0, 0), Ogre::Vector3(1, 0, 0)};
    if (mitred)
    {
        n[4] = Ogre::Vector3(-1, 0, -1).normalisedCopy();
        n[5] = Ogre::Vector3(1, 0, -1).normalisedCopy();
    }
    for (Ogre::Vector3& corner : c)
    {
        corner = q + rotY(corner - q, a);
        box.merge(corner);
        box.merge(corner + up);
    }
    for (Ogre::Vector3& normal : n)
        normal = rotY(normal, a).normalisedCopy();
    struct V
    {
        Ogre::Vector3 p;
        float u, v;
    };
    const V faces[6][4] = {{{c[0], 0, 0}, {c[1], 1, 0}, {c[2], 1, 1}, {c[3], 0, 1}},
                           {{c[3] + up, 0, 1}, {c[2] + up, 1, 1}, {c[1] + up, 1, 0}, {c[0] + up, 0, 0}},
                           {{c[0] + up, 0, 1}, {c[1] + up, 1, 1}, {c[1], 1, 0}, {c[0], 0, 0}},
                           {{c[3], 0, 0}, {c[2], 1, 0}, {c[2] + up, 1, 1}, {c[3] + up, 0, 1}},
                           {{c[0], 0, 0}, {c[3], 1, 0}, {c[3] + up, 1, 1}, {c[0] + up, 0, 1}},
                           {{c[1] + up, 0, 1}, {c[2] + up, 1, 1}, {c[2], 1, 0}, {c[1], 0, 0}}};
    const auto base = Ogre::uint16(vertices.size() / 8);
    for (int f = 0; f < 6; ++f)
    {
        for (const V& corner : faces[f])
            for (float value :
                 {corner.p.x, corner.p.y, corner.p.z, n[f].x, n[f].y, n[f].z, corner.u, corner.v})
                vertices.push_back(value);
        const auto b = Ogre::uint16(base + 4 * f);
        for (Ogre::uint16 i :
             {b, Ogre::uint16(b + 1), Ogre::uint16(b + 2), b, Ogre::uint16(b + 2), Ogre::uint16(b + 3)})
            indices.push_back(i);
    }
}
// The entered walls are greyer than the floor, so that a wall top seen from above stands out.
uint32_t wallColour()
{
    return Object::packColour(Ogre::ColourValue(0.62f, 0.62f, 0.62f));
}
} // namespace

Project::Project() : Object(nullptr)
{
    const ViewSettings* settings = ViewSettings::getInstance();
    m_wallThickness = settings ? settings->wallThickness : 2.0f;
    m_floorThickness = DefaultFloorThickness;
}

Project::Project(int id) : Object(id, nullptr)
{
    const ViewSettings* settings = ViewSettings::getInstance();
    m_wallThickness = settings ? settings->wallThickness : 2.0f;
    m_floorThickness = DefaultFloorThickness;
}

Project::~Project()
{
    destroySceneParts({m_roomEntity, m_outlineEntity}, {m_roomMesh, m_outlineMesh});
}

const std::string& Project::getTypeName() const
{
    static const std::string name = "Project";
    return name;
}

void Project::addWall(const Ogre::Vector3& start, const Ogre::Vector3& size, float angle)
{
    m_walls.push_back({swapYZ(start), swapYZ(size), angle});
    markChanged(GeometryChanged);
}

void Project::removeWall(int index)
{
    if (index < 0 || index >= int(m_walls.size()))
        return;
    m_walls.erase(m_walls.begin() + index);
    markChanged(GeometryChanged);
}

void Project::clearWalls()
{
    m_walls.clear();
    markChanged(GeometryChanged);
}

void Project::setWallThickness(float thickness)
{
    m_wallThickness = thickness;
    markChanged(GeometryChanged);
}

void Project::rebuild(uint32_t flags)
{
    if (!isValid())
        return;
    const uint32_t argument = flags;
    if (flags == Pending)
        flags = getChangeFlags();
    if (flags & GeometryChanged)
    {
        clearChanged(GeometryChanged);
        rebuildRoom();
        rebuildOutline();
        m_sceneNode->needUpdate();
        if (SelectionManager* selection = SelectionManager::getInstance())
            selection->refreshHighlight(this);
        if (m_outlineEntity)
            m_outlineEntity->setVisible(true);
        setWallsVisible(m_wallsVisible);
        setWallsTransparent(m_wallsTransparent);
        setFloorVisible(m_floorVisible);
    }
    if (flags & PlacementChanged)
    {
        clearChanged(PlacementChanged);
        applyPlacement();
    }
    rebuildChildren(argument);
}

void Project::rebuildRoom()
{
    const int n = int(m_walls.size()) + FixedParts;
    const Ogre::Vector3& p = m_position;
    const Ogre::Vector3& s = m_size;
    const float t = m_wallThickness;
    const float h = m_floorThickness;
    if (m_roomMesh)
    {
        const int before = int(m_roomMesh->getNumSubMeshes());
        while (int(m_roomMesh->getNumSubMeshes()) < n)
            addColouredSubMesh(m_roomMesh);
        for (int k = 0; k < before; ++k)
        {
            m_roomMesh->getSubMesh(uint16_t(k))->vertexData->vertexCount = 0;
            m_roomMesh->getSubMesh(uint16_t(k))->indexData->indexCount = 0;
        }
    }
    m_roomBox.setNull();
    const uint32_t white = packColour(Ogre::ColourValue::White);
    for (int k = 0; k < n; ++k)
    {
        Ogre::HardwareVertexBufferSharedPtr vertices, colours;
        Ogre::HardwareIndexBufferSharedPtr indices;
        prepareColouredMeshBuffers(uint16_t(k), 24, 36, vertices, colours, indices, m_sceneNode, m_roomEntity,
                                   m_roomMesh, getParentSceneNode(), n, 0);
        std::vector<float> v;
        std::vector<Ogre::uint16> i;
        const float pi = Ogre::Math::PI;
        switch (k)
        {
        case FloorPart:
        {
            const Ogre::Vector3 o(p.x + s.x / 2, p.y - h, p.z - t);
            appendSlab(o, Ogre::Vector3(s.x + 2 * t, h, s.z + 2 * t), o, 0.0f, false, v, i, m_roomBox);
            break;
        }
        case NearZWallPart:
        {
            const Ogre::Vector3 o(p.x - t, p.y, p.z - t), e(s.x + 2 * t, s.y, t);
            appendSlab(o, e, o + e / 2, pi, true, v, i, m_roomBox);
            break;
        }
        case LowXWallPart:
        {
            const Ogre::Vector3 o(p.x, p.y, p.z - t);
            appendSlab(o, Ogre::Vector3(s.z + 2 * t, s.y, t), o, pi / 2, true, v, i, m_roomBox);
            break;
        }
        case FarZWallPart:
        {
            const Ogre::Vector3 o(p.x - t, p.y, p.z + s.z);
            appendSlab(o, Ogre::Vector3(s.x + 2 * t, s.y, t), o, 0.0f, true, v, i, m_roomBox);
            break;
        }
        case HighXWallPart:
            appendSlab(Ogre::Vector3(p.x + s.x - s.z - t, p.y, p.z - 2 * t),
                       Ogre::Vector3(s.z + 2 * t, s.y, t), Ogre::Vector3(p.x + s.x + t, p.y, p.z - t),
                       -pi / 2, true, v, i, m_roomBox);
            break;
        default:
        {
            const ModelWall& wall = m_walls[std::size_t(k - FixedParts)];
            appendSlab(wall.start, wall.size, wall.start, wall.angle, false, v, i, m_roomBox);
            break;
        }
        }
        const std::vector<uint32_t> c(24, k < FixedParts ? white : wallColour());
        vertices->writeData(0, v.size() * sizeof(float), v.data(), true);
        colours->writeData(0, c.size() * sizeof(uint32_t), c.data(), true);
        indices->writeData(0, i.size() * sizeof(Ogre::uint16), i.data(), true);
    }
    m_roomMesh->_setBounds(m_roomBox, true);
    m_roomEntity->_initialise(true);

    m_roomParts.clear();
    for (unsigned k = 0; k < m_roomMesh->getNumSubMeshes(); ++k)
    {
        m_roomMesh->getSubMesh(uint16_t(k))->setMaterialName(ProjectMaterial);
        m_roomEntity->getSubEntity(k)->setMaterialName(ProjectMaterial);
        m_roomParts[int(k)] = {m_roomEntity->getSubEntity(k), Ogre::Vector3::ZERO};
    }
    const Ogre::Vector3 normals[4] = {Ogre::Vector3(0, 0, -1), Ogre::Vector3(-1, 0, 0),
                                      Ogre::Vector3(0, 0, 1), Ogre::Vector3(1, 0, 0)};
    for (int k = 1; k < FixedParts; ++k)
        m_roomParts[k].normal = normals[k - 1];
    for (std::size_t w = 0; w < m_walls.size(); ++w)
        m_roomParts[FixedParts + int(w)].normal =
            Ogre::Vector3(std::cos(m_walls[w].angle), 0.0f, std::sin(m_walls[w].angle));
}

void Project::rebuildOutline()
{
    const int r = int(m_walls.size()) + 2;
    Ogre::HardwareVertexBufferSharedPtr vertices;
    Ogre::HardwareIndexBufferSharedPtr indices;
    prepareMeshBuffers(0, uint32_t(4 * r), uint32_t(8 * r), vertices, indices, m_sceneNode, m_outlineEntity,
                       m_outlineMesh, getParentSceneNode(), 1, 1, true, Ogre::RenderOperation::OT_LINE_LIST);
    std::vector<Ogre::Vector3> v;
    const auto rectangle = [&v](const Ogre::Vector3& p, const Ogre::Vector3& s)
    {
        const float top = p.y + s.y;
        v.insert(v.end(), {Ogre::Vector3(p.x, top, p.z), Ogre::Vector3(p.x + s.x, top, p.z),
                           Ogre::Vector3(p.x + s.x, top, p.z + s.z), Ogre::Vector3(p.x, top, p.z + s.z)});
    };
    const float t = m_wallThickness;
    rectangle(m_position, m_size);
    rectangle(m_position - Ogre::Vector3(t, 0, t), m_size + Ogre::Vector3(2 * t, 0, 2 * t));
    for (const ModelWall& wall : m_walls)
    {
        const float T = wall.size.x, H = wall.size.y, L = wall.size.z;
        for (const Ogre::Vector3& corner : {Ogre::Vector3(-T / 2, H, 0), Ogre::Vector3(T / 2, H, 0),
                                            Ogre::Vector3(T / 2, H, L), Ogre::Vector3(-T / 2, H, L)})
            v.push_back(wall.start + rotY(corner, wall.angle));
    }
    std::vector<Ogre::uint16> i;
    for (int k = 0; k < r; ++k)
        for (int j = 0; j < 4; ++j)
        {
            i.push_back(Ogre::uint16(4 * k + j));
            i.push_back(Ogre::uint16(4 * k + (j + 1) % 4));
        }
    vertices->writeData(0, v.size() * sizeof(Ogre::Vector3), v.data(), true);
    indices->writeData(0, i.size() * sizeof(Ogre::uint16), i.data(), true);
    m_outlineMesh->getSubMesh(0)->setMaterialName(ContourMaterial);
    m_outlineEntity->getSubEntity(0)->setMaterialName(ContourMaterial);
    m_outlineMesh->_setBounds(m_roomBox, true);
}

void Project::setPartMaterial(int index, const std::string& material)
{
    auto it = m_roomParts.find(index);
    if (it != m_roomParts.end())
        it->second.subEntity->setMaterialName(material);
}

bool Project::isRoomWallShown(int part) const
{
    // Entered walls stand for the room: the four room walls would only hide what stands inside.
    return part < FixedParts ? m_walls.empty() : true;
}

void Project::setWallsVisible(bool visible)
{
    m_wallsVisible = visible;
    for (auto& part : m_roomParts)
        if (part.first > 0)
        {
            part.second.subEntity->setVisible(visible && isRoomWallShown(part.first));
            setPartMaterial(part.first, visible ? (m_wallsTransparent ? TransparentMaterial : ProjectMaterial)
                                                : HiddenMaterial);
        }
}

void Project::setWallsTransparent(bool transparent)
{
    m_wallsTransparent = transparent;
    for (auto& part : m_roomParts)
        if (part.first > 0)
            setPartMaterial(part.first, transparent ? TransparentMaterial
                                                    : (m_wallsVisible ? ProjectMaterial : HiddenMaterial));
}

void Project::setAutoHideWalls(bool on)
{
    m_autoHideWalls = on;
    setWallsVisible(m_wallsVisible);
    setWallsTransparent(m_wallsTransparent);
}

void Project::setFloorVisible(bool visible)
{
    m_floorVisible = visible;
    auto it = m_roomParts.find(0);
    if (it == m_roomParts.end())
        return;
    it->second.subEntity->setVisible(visible);
    setPartMaterial(0, visible ? ProjectMaterial : HiddenMaterial);
}

void Project::updateMaterials(const Ogre::Camera& camera)
{
    if (!m_autoHideWalls)
        return;
    hideFacingWalls(camera.getDerivedDirection());
}

void Project::hideFacingWalls(const Ogre::Vector3& d)
{
    for (auto& part : m_roomParts)
    {
        const int i = part.first;
        if (i == 0)
            continue;
        part.second.subEntity->setVisible(isRoomWallShown(i));
        const Ogre::Vector3& n = part.second.normal;
        bool hide = n.dotProduct(d) <= -0.2f;
        if (i >= FixedParts)
            hide = hide || Ogre::Vector3(-n.x, 0.0f, -n.z).dotProduct(d) <= -0.2f;
        setPartMaterial(i, hide ? HiddenMaterial : ProjectMaterial);
    }
    m_facingPassApplied = true;
}

void Project::prepareWallsForView(const Ogre::Camera& camera, bool acrossHidden)
{
    if (m_autoHideWalls || (acrossHidden && m_wallsVisible && !m_wallsTransparent))
        hideFacingWalls(camera.getDerivedDirection());
    else if (m_facingPassApplied)
    {
        // Another view's pass changed the shared materials: this view draws the walls as switched.
        m_facingPassApplied = false;
        setWallsVisible(m_wallsVisible);
        setWallsTransparent(m_wallsTransparent);
    }
}

bool Project::isRoomPartDrawn(int part) const
{
    auto it = m_roomParts.find(part);
    if (it == m_roomParts.end() || !it->second.subEntity || !it->second.subEntity->isVisible())
        return false;
    const Ogre::MaterialPtr& material = it->second.subEntity->getMaterial();
    return !material || material->getName() != HiddenMaterial;
}

std::vector<Ogre::Vector3> Project::getWallCorners(int index) const
{
    std::vector<Ogre::Vector3> corners;
    if (index < 0 || index >= int(m_walls.size()))
        return corners;
    const ModelWall& wall = m_walls[std::size_t(index)];
    const float T = wall.size.x, H = wall.size.y, L = wall.size.z;
    const Ogre::Vector3 ring[4] = {Ogre::Vector3(-T / 2, 0, 0), Ogre::Vector3(T / 2, 0, 0),
                                   Ogre::Vector3(T / 2, 0, L), Ogre::Vector3(-T / 2, 0, L)};
    for (float height : {0.0f, H})
        for (const Ogre::Vector3& corner : ring)
            corners.push_back(swapYZ(wall.start + rotY(corner + Ogre::Vector3(0, height, 0), wall.angle)));
    return corners;
}

void Project::setOutlineVisible(bool show)
{
    m_outlineShown = m_wallsVisible && show;
    if (m_outlineEntity)
        m_outlineEntity->setVisible(m_outlineShown);
}

void Project::setWallSelected(int wallIndex, bool selected, const Ogre::ColourValue& colour)
{
    if (!isValid() || !m_sceneNode || !m_roomMesh)
        return;
    const int part = wallIndex + FixedParts;
    if (part < 0 || part >= int(m_roomMesh->getNumSubMeshes()))
        return;
    Ogre::VertexData* data = m_roomMesh->getSubMesh(uint16_t(part))->vertexData;
    if (!data->vertexBufferBinding->isBufferBound(1))
        return;
    Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(1);
    const std::vector<uint32_t> c(std::min<std::size_t>(24, buffer->getNumVertices()),
                                  selected ? packColour(colour) : wallColour());
    buffer->writeData(0, c.size() * sizeof(uint32_t), c.data());
}

int Project::getWallIndex(uint16_t subEntityIndex) const
{
    return int(subEntityIndex) < int(m_roomParts.size()) ? int(subEntityIndex) - FixedParts : -6;
}

std::vector<Ogre::SubEntity*> Project::getRoomSubEntities() const
{
    std::vector<Ogre::SubEntity*> result;
    if (!isValid() || !m_sceneNode)
        return result;
    for (const auto& part : m_roomParts)
        result.push_back(part.second.subEntity);
    return result;
}

void Project::setVisible(bool visible, bool recursive)
{
    if (recursive)
        setChildrenVisible(visible);
    if (m_roomEntity)
        m_roomEntity->setVisible(visible);
    if (m_outlineEntity)
        m_outlineEntity->setVisible(m_outlineShown && visible);
}

void Project::setSolid(bool solid)
{
    m_solid = solid;
    setChildrenSolid(solid);
}

void Project::setEditingMode(bool active, int viewMode)
{
    if (!m_sceneNode)
        return;
    if (Object* parent = getParent())
        parent->setEditingMode(active, viewMode);
    if (active)
    {
        m_sceneNode->resetOrientation();
        m_sceneNode->setPosition(Ogre::Vector3::ZERO);
    }
    else
        rebuild(PlacementChanged);
}
