// Box, contour and stretch plane of assembly nodes, their materials by state and the marker scale.
#include "renderwindow/scene/Assembly.h"

#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/engine/SelectionManager.h"

#include <OGRE/Ogre.h>

namespace
{
const char* const AssemblyMaterial = "SystemAssemblyMaterial";
// The two selected names also carry state: showsSelected compares the meshes' current material
// names with them, so a selected look under another name would not be recognised.
const char* const SelectedAssemblyMaterial = "SystemSelectedAssemblyMaterial";
const char* const ContourMaterial = "SystemProjectContourMaterial";
const char* const SelectedContourMaterial = "SystemSelectedProjectContourMaterial";
const char* const HiddenMaterial = "SystemProjectHiddenMaterial";
} // namespace

Assembly::Assembly(Object* parent, ObjectKind kind) : Object(parent), m_kind(kind) {}

Assembly::Assembly(int id, Object* parent, ObjectKind kind) : Object(id, parent), m_kind(kind) {}

Assembly::~Assembly()
{
    destroySceneParts({m_boxEntity, m_contourEntity}, {m_boxMesh, m_contourMesh});
}

const std::string& Assembly::getTypeName() const
{
    // Static because the caller gets a reference, which must outlive the call.
    static const std::string name = "Assembly";
    return name;
}

// Brings the scene parts up to date for the given change flags, then passes the request to the
// children. Pending stands for whatever this node has recorded as changed; other flags are carried
// out even when nothing was marked.
void Assembly::rebuild(uint32_t flags)
{
    if (m_sceneNode)
        createOriginMarker();
    if (!isValid())
        return;
    // Children get the flags as they came in, so that under Pending they are not handed this
    // node's own changes.
    const uint32_t argument = flags;
    if (flags == Pending)
        flags = getChangeFlags();
    if (flags & GeometryChanged)
    {
        clearChanged(GeometryChanged);
        writeBox(0, Ogre::Vector3::ZERO, m_size);
        writeBox(1, m_stretchPlanePosition, m_stretchPlanePosition + m_stretchPlaneSize);
        const Ogre::AxisAlignedBox bounds(Ogre::Vector3::ZERO, m_size);
        // Writing vertex buffers does not move a mesh's bounds, and culling relies on them, so
        // they are set by hand after each write.
        m_boxMesh->_setBounds(bounds, true);
        m_contourMesh->_setBounds(bounds, true);
        m_sceneNode->needUpdate();
        setBoxMaterial(0, AssemblyMaterial);
        m_boxMesh->getSubMesh(1)->setMaterialName("SystemProjectTransparentMaterial");
        if (OgreEngine* engine = OgreEngine::getInstance())
            engine->getColourMaterial("StretchPlaneTransparentMaterial", EngineMaterialKind::Glass,
                                      Ogre::ColourValue::Red, 0.0);
        // The sub-entity's own material is the one drawn, so this name replaces the sub-mesh's for
        // the plane. The engine is asked for the material first, so that the name can resolve.
        m_boxEntity->getSubEntity(1)->setMaterialName("StretchPlaneTransparentMaterial");
        setContourMaterial(0, ContourMaterial);
        setContourMaterial(1, ContourMaterial);
        // A plane of no size covers no pixel: it is left out of the drawing.
        const bool plane = m_stretchPlaneSize != Ogre::Vector3::ZERO;
        m_boxEntity->getSubEntity(1)->setVisible(plane);
        m_contourEntity->getSubEntity(1)->setVisible(plane);
        // The lines above put back the unselected materials, so the highlight has to be refreshed
        // after them.
        if (SelectionManager* selection = SelectionManager::getInstance())
            selection->refreshHighlight(this);
    }
    if (flags & PlacementChanged)
    {
        clearChanged(PlacementChanged);
        applyPlacement();
    }
    rebuildChildren(argument);
}

// Fills one sub-mesh of both meshes with the box from lo to hi: 0 is the assembly itself, 1 the
// stretch plane. The winding faces outwards only while no component of hi is below that of lo;
// equal components give a flat box.
void Assembly::writeBox(int subMesh, const Ogre::Vector3& lo, const Ogre::Vector3& hi)
{
    Ogre::HardwareVertexBufferSharedPtr vertices;
    Ogre::HardwareIndexBufferSharedPtr indices;
    // 24 vertices rather than 8, because a corner shared by three faces needs a separate normal
    // and texture coordinate for each; 36 indices are six faces of two triangles.
    prepareMeshBuffers(uint16_t(subMesh), 24, 36, vertices, indices, m_sceneNode, m_boxEntity, m_boxMesh,
                       getParentSceneNode(), 2, 0, false, Ogre::RenderOperation::OT_TRIANGLE_LIST);
    struct Corner
    {
        float x, y, z, u, v;
    };
    // Four corners a face with the face normal: bottom, top, back, front, left, right.
    const Corner faces[6][4] = {{{lo.x, lo.y, lo.z, 0, 0},
                                 {hi.x, lo.y, lo.z, 1, 0},
                                 {hi.x, lo.y, hi.z, 1, 1},
                                 {lo.x, lo.y, hi.z, 0, 1}},
                                {{lo.x, hi.y, hi.z, 0, 1},
                                 {hi.x, hi.y, hi.z, 1, 1},
                                 {hi.x, hi.y, lo.z, 1, 0},
                                 {lo.x, hi.y, lo.z, 0, 0}},
                                {{lo.x, hi.y, lo.z, 0, 1},
                                 {hi.x, hi.y, lo.z, 1, 1},
                                 {hi.x, lo.y, lo.z, 1, 0},
                                 {lo.x, lo.y, lo.z, 0, 0}},
                                {{lo.x, lo.y, hi.z, 0, 0},
                                 {hi.x, lo.y, hi.z, 1, 0},
                                 {hi.x, hi.y, hi.z, 1, 1},
                                 {lo.x, hi.y, hi.z, 0, 1}},
                                {{lo.x, lo.y, lo.z, 0, 0},
                                 {lo.x, lo.y, hi.z, 1, 0},
                                 {lo.x, hi.y, hi.z, 1, 1},
                                 {lo.x, hi.y, lo.z, 0, 1}},
                                {{hi.x, hi.y, lo.z, 0, 1},
                                 {hi.x, hi.y, hi.z, 1, 1},
                                 {hi.x, lo.y, hi.z, 1, 0},
                                 {hi.x, lo.y, lo.z, 0, 0}}};
    const float normals[6][3] = {{0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}};
    // Eight floats a vertex, in the order position, normal, texture coordinates; the buffer is
    // filled as raw bytes, so this order must match its vertex layout.
    float data[24 * 8];
    float* out = data;
    for (int f = 0; f < 6; ++f)
        for (const Corner& c : faces[f])
            for (float value : {c.x, c.y, c.z, normals[f][0], normals[f][1], normals[f][2], c.u, c.v})
                *out++ = value;
    vertices->writeData(0, sizeof(data), data, true);
    Ogre::uint16 index[36];
    for (int f = 0; f < 6; ++f)
    {
        // Face f owns vertices 4f to 4f + 3 and is split along its first diagonal: face 2 gives 8,
        // 9, 10 and 8, 10, 11.
        const auto b = Ogre::uint16(4 * f);
        const Ogre::uint16 face[6] = {b, Ogre::uint16(b + 1), Ogre::uint16(b + 2),
                                      b, Ogre::uint16(b + 2), Ogre::uint16(b + 3)};
        std::copy(face, face + 6, index + 6 * f);
    }
    indices->writeData(0, sizeof(index), index, true);

    prepareMeshBuffers(uint16_t(subMesh), 8, 24, vertices, indices, m_sceneNode, m_contourEntity,
                       m_contourMesh, getParentSceneNode(), 2, 1, true, Ogre::RenderOperation::OT_LINE_LIST);
    // The upper four corners come first, then the lower four in the same order, so corner j + 4
    // lies straight below corner j. The edge loops below depend on this.
    const float corners[8][3] = {{hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z},
                                 {hi.x, hi.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
                                 {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}};
    vertices->writeData(0, sizeof(corners), corners, true);
    Ogre::uint16 lines[24];
    int k = 0;
    for (int r = 0; r < 2; ++r)
        for (int j = 0; j < 4; ++j)
        {
            lines[k++] = Ogre::uint16(4 * r + j);
            // The modulo closes each loop: the upper one runs 0-1, 1-2, 2-3, 3-0, the lower one
            // 4-5 to 7-4. With the four uprights that makes 12 edges, 24 indices.
            lines[k++] = Ogre::uint16(4 * r + (j + 1) % 4);
        }
    for (int j = 0; j < 4; ++j)
    {
        lines[k++] = Ogre::uint16(j);
        lines[k++] = Ogre::uint16(j + 4);
    }
    indices->writeData(0, sizeof(lines), lines, true);
}

void Assembly::setBoxMaterial(int subMesh, const std::string& material)
{
    if (!m_boxMesh)
        return;
    // Both are set because an existing sub-entity keeps its own material and does not follow the
    // sub-mesh, while showsSelected reads the sub-mesh.
    m_boxMesh->getSubMesh(uint16_t(subMesh))->setMaterialName(material);
    m_boxEntity->getSubEntity(size_t(subMesh))->setMaterialName(material);
}

void Assembly::setContourMaterial(int subMesh, const std::string& material)
{
    if (!m_contourMesh)
        return;
    m_contourMesh->getSubMesh(uint16_t(subMesh))->setMaterialName(material);
    m_contourEntity->getSubEntity(size_t(subMesh))->setMaterialName(material);
}

// Selection has no field here; it is read back from sub-mesh 0. Either mesh may carry it,
// depending on the contour highlight mode in which it was set.
bool Assembly::showsSelected() const
{
    return m_boxMesh && (m_boxMesh->getSubMesh(0)->getMaterialName() == SelectedAssemblyMaterial ||
                         m_contourMesh->getSubMesh(0)->getMaterialName() == SelectedContourMaterial);
}

void Assembly::setStretchPlanePosition(const Ogre::Vector3& position)
{
    // Stored after swapYZ, the form in which rebuild uses it. The buffers stay as they are until a
    // rebuild handles the geometry change.
    m_stretchPlanePosition = swapYZ(position);
    markChanged(GeometryChanged);
}

void Assembly::setStretchPlaneSize(const Ogre::Vector3& size)
{
    m_stretchPlaneSize = swapYZ(size);
    markChanged(GeometryChanged);
}

void Assembly::setContourHighlight(bool on)
{
    if (on == m_contourHighlight)
        return;
    // Stored before setSelected runs, since that chooses between box and contour by this flag.
    m_contourHighlight = on;
    if (showsSelected())
        setSelected(true, Ogre::ColourValue::Red);
}

// The colour is ignored. Each branch sets both box and contour, so changing the highlight mode
// leaves no selected material on the other part; the stretch plane is not touched.
void Assembly::setSelected(bool selected, const Ogre::ColourValue&)
{
    if (!isValid() || !m_boxMesh)
        return;
    if (!selected)
    {
        setBoxMaterial(0, AssemblyMaterial);
        setContourMaterial(0, ContourMaterial);
    }
    else if (m_contourHighlight)
    {
        setBoxMaterial(0, AssemblyMaterial);
        setContourMaterial(0, SelectedContourMaterial);
    }
    else
    {
        setBoxMaterial(0, SelectedAssemblyMaterial);
        setContourMaterial(0, ContourMaterial);
    }
}

// Also ends a selected look, since both materials are overwritten. It goes by the argument, not by
// m_hidden.
void Assembly::updateMaterials(bool hidden)
{
    if (!isValid() || !m_boxMesh)
        return;
    setBoxMaterial(0, hidden ? HiddenMaterial : AssemblyMaterial);
    setContourMaterial(0, ContourMaterial);
}

void Assembly::setHidden(bool hidden)
{
    if (hidden == m_hidden)
        return;
    m_hidden = hidden;
    setVisible(!hidden, true);
}

void Assembly::setVisible(bool visible, bool recursive)
{
    setShowOrigin(m_showOrigin);
    if (recursive)
        setChildrenVisible(visible);
    // This switches the whole entity; a stretch plane left out by rebuild stays out, as its
    // sub-entity has a separate flag.
    if (m_boxEntity)
        m_boxEntity->setVisible(visible);
    if (m_contourEntity)
        m_contourEntity->setVisible(visible);
}

void Assembly::setSolid(bool solid)
{
    setShowOrigin(m_showOrigin);
    m_solid = solid;
    setChildrenSolid(solid);
}

void Assembly::setExploded(bool exploded)
{
    // The entities are touched only when the state changes, so repeating the same value does not
    // undo a visibility set elsewhere.
    if (exploded != m_exploded)
    {
        if (m_boxEntity)
            m_boxEntity->setVisible(!exploded);
        if (m_contourEntity)
            m_contourEntity->setVisible(!exploded);
    }
    Object::setExploded(exploded);
}

void Assembly::setEditingMode(bool active, int viewMode)
{
    if (!m_sceneNode)
        return;
    // The parent goes first, so the call climbs the tree before this node is moved.
    if (Object* parent = getParent())
        parent->setEditingMode(active, viewMode);
    if (active)
    {
        // Only the scene node is reset, so leaving the mode can restore it through applyPlacement.
        // PlacementChanged is passed explicitly there because nothing has been marked as changed.
        m_sceneNode->resetOrientation();
        m_sceneNode->setPosition(Ogre::Vector3::ZERO);
    }
    else
        rebuild(PlacementChanged);
}

// Keeps the origin marker at a constant size on screen by measuring how long a fixed number of
// pixels is at the marker's depth.
void Assembly::updateMarkerScale(Ogre::Camera& camera)
{
    Ogre::SceneNode* origin = getOriginNode();
    if (!origin || !m_showOrigin || !camera.getViewport())
        return;
    const Ogre::Matrix4 m = camera.getProjectionMatrix() * camera.getViewMatrix(true);
    const Ogre::Matrix4 inverse = m.inverse();
    const float width = float(camera.getViewport()->getActualWidth());
    if (width <= 0.0f)
        return;
    const Ogre::Vector3 p = origin->_getDerivedPosition();
    // Multiplying by a Matrix4 divides by w, so q is in normalised device coordinates, where the
    // viewport is 2 wide. A step of 10 / width is therefore 5 pixels: 0.01 at a width of 1000.
    Ogre::Vector3 q = m * p;
    q.x += 10.0f / width;
    // q keeps its depth, so the way back gives a point beside p at the same depth. One marker unit
    // then covers a third of the step, about 1.7 pixels.
    const Ogre::Vector3 p2 = inverse * q;
    const float s = p.distance(p2) / 3.0f;
    origin->setScale(s, s, s);
}
