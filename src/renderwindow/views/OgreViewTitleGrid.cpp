// The view grid and the outline editor's grid: line-list meshes in the plane of the view.
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/engine/ViewSettings.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewTitle.h"
#include "renderwindow/views/PackedColour.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSubMesh.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureUnitState.h>
#include <OGRE/OgreViewport.h>

#include <algorithm>

namespace
{
// Numbers the grid meshes of both kinds for the whole process.
unsigned g_gridCounter = 0;
constexpr int kGridLines = 8001;
constexpr int kGridVertices = kGridLines * 4;
constexpr int kGridQueryFlags = 256;
constexpr Ogre::uint8 kGridRenderQueue = 40;
// The outline grid covers +-4000 units whatever its spacing; its lines stay at least 1/4 pixel
// apart on a 4000-pixel viewport's worth of units, far below what eye or snapping can tell apart.
constexpr double kMinContourSpacing = 1.0 / 64.0;
// Finer outline spacings would mean millions of vertices; the grid then shows every k-th line so that
// no more than this many lines run in each direction (the snapping spacing itself is unchanged).
constexpr int kMaxContourLines = 32000;

void ensureGridMaterial(const char* name)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    if (materials.getByName(name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME))
        return;
    Ogre::MaterialPtr material =
        materials.create(name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    pass->setDepthWriteEnabled(false);
    Ogre::TextureUnitState* unit = pass->createTextureUnitState();
    unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_DIFFUSE, Ogre::LBS_CURRENT);
    unit->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_DIFFUSE, Ogre::LBS_CURRENT);
    material->load();
}

void ensureGroup(const char* group)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!groups.resourceGroupExists(group))
        groups.createResourceGroup(group, true);
}

struct GridVertex
{
    float x, y, z;
    uint32_t colour;
};

// Two segments through t across the plane, e either side, at the height above the plane.
void writeCross(GridVertex*& out, int plane, float t, float e, float height, uint32_t colour,
                Ogre::AxisAlignedBox& box)
{
    Ogre::Vector3 points[4];
    switch (plane)
    {
    case OgreViewTitle::PlaneXZ:
        points[0] = {t, height, -e}, points[1] = {t, height, e}, points[2] = {-e, height, t},
        points[3] = {e, height, t};
        break;
    case OgreViewTitle::PlaneYZ:
        points[0] = {height, t, -e}, points[1] = {height, t, e}, points[2] = {height, -e, t},
        points[3] = {height, e, t};
        break;
    default:
        points[0] = {t, -e, height}, points[1] = {t, e, height}, points[2] = {-e, t, height},
        points[3] = {e, t, height};
    }
    for (const Ogre::Vector3& p : points)
    {
        *out++ = {p.x, p.y, p.z, colour};
        box.merge(p);
    }
}

// A line-list mesh with its own vertex data (position, packed colour), its node and entity.
Ogre::MeshPtr makeGridMesh(const std::string& name, const char* group, const char* material, size_t vertices,
                           int queryFlags, Ogre::SceneNode*& node, Ogre::Entity*& entity)
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, group);
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;
    sub->operationType = Ogre::RenderOperation::OT_LINE_LIST;
    sub->setMaterialName(material);
    sub->vertexData = new Ogre::VertexData();
    Ogre::VertexDeclaration* declaration = sub->vertexData->vertexDeclaration;
    declaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    declaration->addElement(0, 12, packedColourType(), Ogre::VES_DIFFUSE);
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    sub->vertexData->vertexBufferBinding->setBinding(
        0, buffers.createVertexBuffer(16, vertices, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false));
    sub->vertexData->vertexStart = 0;
    sub->vertexData->vertexCount = vertices;
    const bool wide = vertices > 65535;
    sub->indexData->indexBuffer = buffers.createIndexBuffer(
        wide ? Ogre::HardwareIndexBuffer::IT_32BIT : Ogre::HardwareIndexBuffer::IT_16BIT, vertices,
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
    void* indices = sub->indexData->indexBuffer->lock(Ogre::HardwareBuffer::HBL_DISCARD);
    for (size_t i = 0; i < vertices; ++i)
    {
        if (wide)
            static_cast<uint32_t*>(indices)[i] = uint32_t(i);
        else
            static_cast<uint16_t*>(indices)[i] = uint16_t(i);
    }
    sub->indexData->indexBuffer->unlock();
    sub->indexData->indexStart = 0;
    sub->indexData->indexCount = vertices;

    Ogre::SceneManager* scene = OgreEngine::getInstance()->getSceneManager();
    node = scene->getRootSceneNode()->createChildSceneNode();
    entity = scene->createEntity(name, name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    entity->setQueryFlags(Ogre::uint32(queryFlags));
    entity->setRenderQueueGroup(kGridRenderQueue);
    node->attachObject(entity);
    return mesh;
}
} // namespace

void OgreViewTitle::buildGrid(int plane)
{
    OgreEngine* engine = OgreEngine::getInstance();
    if (!engine || !engine->getSceneManager())
        return;
    Ogre::HardwareVertexBufferSharedPtr buffer;
    if (!m_gridMesh)
    {
        ensureGridMaterial("GridMaterial");
        const std::string name = "Grid_" + std::to_string(g_gridCounter++);
        ensureGroup("Grid");
        m_gridMesh = makeGridMesh(name, "Grid", "GridMaterial", kGridVertices, kGridQueryFlags, m_gridNode,
                                  m_gridEntity);
    }
    buffer = m_gridMesh->getSubMesh(0)->vertexData->vertexBufferBinding->getBuffer(0);
    const uint32_t colours[4] = {packedColour(Ogre::ColourValue(0.6f, 0.6f, 0.6f, 1.0f)),
                                 packedColour(Ogre::ColourValue(0.7f, 0.65f, 0.7f, 1.0f)),
                                 packedColour(Ogre::ColourValue(0.75f, 0.75f, 0.75f, 1.0f)),
                                 packedColour(Ogre::ColourValue(0.85f, 0.85f, 0.85f, 1.0f))};
    const float g = m_recordedGridSpacing > 0.0f ? m_recordedGridSpacing : 1.0f;
    const float e = 4000.0f * g;
    Ogre::AxisAlignedBox box;
    auto* out = static_cast<GridVertex*>(buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    auto levelOf = [](int b) { return b % 1000 == 0 ? 0 : b % 100 == 0 ? 1 : b % 10 == 0 ? 2 : 3; };
    // Lighter levels first, so that the darker lines are drawn over them.
    for (int level = 3; level >= 0; --level)
        for (int b = 0; b < kGridLines; ++b)
            if (levelOf(b) == level)
                writeCross(out, plane, float(b - 4000) * g, e, 0.0f, colours[level], box);
    buffer->unlock();
    m_gridMesh->_setBounds(box, true);
    m_gridNode->_updateBounds();
}

void OgreViewTitle::removeContourGrid()
{
    if (m_contourGridNode)
    {
        Ogre::SceneManager* scene = m_contourGridNode->getCreator();
        m_contourGridNode->detachAllObjects();
        if (m_contourGridNode->getParent())
            m_contourGridNode->getParent()->removeChild(m_contourGridNode);
        scene->destroyEntity(m_contourGridEntity);
        scene->destroySceneNode(m_contourGridNode);
        m_contourGridNode = nullptr;
        m_contourGridEntity = nullptr;
    }
    if (m_contourGridMesh)
    {
        Ogre::MeshManager::getSingleton().remove(m_contourGridMesh);
        m_contourGridMesh.reset();
    }
}

void OgreViewTitle::buildContourEditorGrid(int plane)
{
    OgreEngine* engine = OgreEngine::getInstance();
    if (!engine || !engine->getSceneManager())
        return;
    double g = std::max(double(m_view->getContourGridSpacing()), kMinContourSpacing);
    int lines = int(8000.0 / g);
    const int v = lines / 2;
    // Every k-th line only when the spacing would make more lines than the cap; the origin line stays.
    const int step = std::max(1, (lines + kMaxContourLines - 1) / kMaxContourLines);
    removeContourGrid();
    ensureGridMaterial("ContourEditorGridMaterial");
    const std::string name = "ContourEditorGrid_" + std::to_string(g_gridCounter++);
    ensureGroup("ContourEditorGrid");
    std::vector<int> shown;
    shown.reserve(size_t(lines / step + 2));
    for (int b = v % step; b < lines; b += step)
        shown.push_back(b);
    const size_t vertices = shown.size() * 4;
    m_contourGridMesh = makeGridMesh(name, "ContourEditorGrid", "ContourEditorGridMaterial", vertices, 0,
                                     m_contourGridNode, m_contourGridEntity);
    Ogre::HardwareVertexBufferSharedPtr buffer =
        m_contourGridMesh->getSubMesh(0)->vertexData->vertexBufferBinding->getBuffer(0);
    const uint32_t origin = packedColour(Ogre::ColourValue(0.7f, 0.0f, 0.0f, 1.0f));
    const uint32_t other = packedColour(Ogre::ColourValue(1.0f, 0.6f, 0.6f, 1.0f));
    Ogre::AxisAlignedBox box;
    auto* out = static_cast<GridVertex*>(buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    for (int b : shown)
        writeCross(out, plane, float(double(b - v) * g), 4000.0f, 1.0f, b == v ? origin : other, box);
    buffer->unlock();
    m_contourGridMesh->_setBounds(box, true);
    m_contourGridNode->_updateBounds();
}

float OgreViewTitle::gridScaleFor(float p, float g)
{
    float s = 1.0f;
    while (g * 20.0f < p * g * s && s >= 1.0f / (10.0f * g))
        s *= 0.1f;
    while (p * g * s < 2.0f || s < 0.1f)
        s *= 10.0f;
    return s;
}

void OgreViewTitle::applyGridScale()
{
    const Ogre::Camera* camera = m_view->getCamera();
    if (!camera || !m_gridNode)
        return;
    const float orthoWidth = camera->getOrthoWindowWidth();
    if (orthoWidth <= 0.0f)
        return;
    const float p = float(m_viewportWidth) / orthoWidth;
    const float s = gridScaleFor(p, m_recordedGridSpacing);
    m_view->setGridScale(s);
    m_gridNode->setScale(s, s, s);
    m_gridNode->setVisible(m_view->isShowGrid(), true);
}
