// The outline editor's drawing: a line mesh (outline, curve-handle lines, measure line, angle guide)
// and a handle mesh (one screen-aligned square per point and curve handle, the drag-start marker)
// under a scene node of the editor's own, rebuilt from the board's outline after every frame.
#include "renderwindow/shapegui/ContourEditor.h"

#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/views/PackedColour.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreGpuProgramParams.h>
#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreHighLevelGpuProgram.h>
#include <OGRE/OgreHighLevelGpuProgramManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSubMesh.h>
#include <OGRE/OgreTechnique.h>

namespace
{
// The resource group of the meshes only; the materials and programs below are made in Ogre's
// default group.
const char* const Group = "ContourEditor";
const char* const LinesMaterial = "ContourEditorMaterial";
// A GLSL program widens each handle's four coincident vertices into a screen-aligned square.
const char* const PointsMaterial = "ContourEditorPointsMaterial";
// Clip space is 2 units across the viewport, and viewportSize.zw holds 1/width and 1/height, so
// halfSize * 2 * zw turns pixels into clip units: 4.5 pixels on a width of 900 give 0.01.
// Multiplying by position.w cancels the later perspective division, which keeps the square the
// same size at every distance.
const char* const PointsVertexSource = R"(#version 120
uniform mat4 worldViewProj;
uniform vec4 viewportSize;
uniform float halfSize;
void main()
{
    vec4 position = worldViewProj * gl_Vertex;
    vec2 corner = gl_MultiTexCoord0.xy * 2.0 - 1.0;
    position.xy += corner * halfSize * 2.0 * viewportSize.zw * position.w;
    gl_Position = position;
    gl_FrontColor = gl_Color;
}
)";
const char* const PointsFragmentSource = R"(#version 120
void main()
{
    gl_FragColor = gl_Color;
}
)";
// Half the side of a handle square, in pixels.
constexpr float HandleHalfSize = 4.5f;
// Ogre draws queue groups in ascending order and puts entities into group 50 by default, so the
// editor comes after those. With the depth check off in its materials, it then lies on top of the
// board.
constexpr Ogre::uint8 RenderQueue = 60;
// Set as query flags on both entities: a scene query finds them only if its mask shares this bit.
constexpr Ogre::uint32 SceneFlags = 256;

const Ogre::ColourValue Blue(0, 0, 1);
const Ogre::ColourValue Red(1, 0, 0);
const Ogre::ColourValue Olive(0.6f, 0.6f, 0);
const Ogre::ColourValue Black(0, 0, 0);

// Shared by the meshes of every editor.
int g_meshCounter = 0;

struct Colour
{
    Ogre::uint32 value;
};

void ensureGroup()
{
    // Creating a group that already exists is an error in Ogre, and several editors can get here
    // in one run, hence the test first.
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!groups.resourceGroupExists(Group))
        groups.createResourceGroup(Group, true);
}

// Materials are shared by name, so the first editor creates one and later ones return early. The
// depth argument switches depth writing and checking together; the callers here pass false so that
// the board does not cover the editor.
void ensureVertexColourMaterial(const char* name, bool depth)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    if (materials.getByName(name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME))
        return;
    Ogre::MaterialPtr material =
        materials.create(name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    pass->setDepthWriteEnabled(depth);
    pass->setDepthCheckEnabled(depth);
    pass->setCullingMode(Ogre::CULL_NONE);
    // The unit has no texture. It only passes the vertex colour through, and with lighting off
    // that colour reaches the screen unchanged.
    Ogre::TextureUnitState* unit = pass->createTextureUnitState();
    unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_DIFFUSE, Ogre::LBS_DIFFUSE);
    unit->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_DIFFUSE, Ogre::LBS_DIFFUSE);
    material->load();
}

// The handles' material: the GLSL squares where the render system runs GLSL; without one (no display)
// plain vertex colours, which is all that picking and the tests need.
void ensurePointsMaterial()
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    // Guards the two programs below as well: their names are fixed, and creating them a second
    // time would fail.
    if (materials.getByName(PointsMaterial, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME))
        return;
    Ogre::HighLevelGpuProgramManager* programs = Ogre::HighLevelGpuProgramManager::getSingletonPtr();
    if (!programs || !programs->isLanguageSupported("glsl"))
    {
        // Registered under the same name as the GLSL version, so the mesh code need not know which
        // of the two it gets.
        ensureVertexColourMaterial(PointsMaterial, false);
        return;
    }
    const std::string group = Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
    Ogre::HighLevelGpuProgramPtr vertex =
        programs->createProgram("ContourEditorPointsVertex", group, "glsl", Ogre::GPT_VERTEX_PROGRAM);
    vertex->setSource(PointsVertexSource);
    Ogre::HighLevelGpuProgramPtr fragment =
        programs->createProgram("ContourEditorPointsFragment", group, "glsl", Ogre::GPT_FRAGMENT_PROGRAM);
    fragment->setSource(PointsFragmentSource);
    vertex->load();
    fragment->load();
    Ogre::MaterialPtr material = materials.create(PointsMaterial, group);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    pass->setDepthWriteEnabled(false);
    pass->setDepthCheckEnabled(false);
    // Culling has to be off because the scene node may be mirrored, which reverses the winding of
    // the triangles and would make the squares vanish.
    pass->setCullingMode(Ogre::CULL_NONE);
    pass->setVertexProgram(vertex->getName());
    pass->setFragmentProgram(fragment->getName());
    // The parameters belong to the program assigned to the pass, so they can be named only after
    // setVertexProgram.
    Ogre::GpuProgramParametersSharedPtr parameters = pass->getVertexProgramParameters();
    // Ogre refreshes the two automatic values for rendering, so camera moves and viewport resizes
    // need no code here. The half size is a constant and is set once.
    parameters->setNamedAutoConstant("worldViewProj", Ogre::GpuProgramParameters::ACT_WORLDVIEWPROJ_MATRIX);
    parameters->setNamedAutoConstant("viewportSize", Ogre::GpuProgramParameters::ACT_VIEWPORT_SIZE);
    parameters->setNamedConstant("halfSize", HandleHalfSize);
    material->load();
}

// A manual mesh with one sub-mesh of its own vertex data: source 0 the position (and texture
// coordinates), source 1 the packed colour.
Ogre::MeshPtr makeMesh(const std::string& name, const char* material,
                       Ogre::RenderOperation::OperationType type, bool textureCoordinates)
{
    // The group must exist by now. Only prepareLinesMesh calls ensureGroup, which is one reason
    // why the line mesh is prepared before the handle mesh.
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, Group);
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;
    sub->operationType = type;
    sub->setMaterialName(material);
    // The sub-mesh owns this object and deletes it with itself.
    sub->vertexData = new Ogre::VertexData();
    Ogre::VertexDeclaration* declaration = sub->vertexData->vertexDeclaration;
    // Offsets and strides must agree with the writers below: three floats are 12 bytes, and with
    // the two texture coordinates a vertex takes 20. The colour has a source of its own so that
    // highlightHandle can repaint a handle without touching positions.
    declaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    if (textureCoordinates)
        declaration->addElement(0, 12, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    declaration->addElement(1, 0, packedColourType(), Ogre::VES_DIFFUSE);
    return mesh;
}

// Makes sure the sub-mesh's buffers hold the counts; an existing buffer stays while large enough.
void ensureBuffers(Ogre::SubMesh* sub, size_t vertexCount, size_t indexCount, size_t positionSize)
{
    // A replaced buffer starts without the old content, so callers must write all vertices and
    // indices after growing it. Buffers do not shrink; the counts set in updateDragMarker and
    // updateMeasureLine decide how much of them is drawn.
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    Ogre::VertexBufferBinding* binding = sub->vertexData->vertexBufferBinding;
    const size_t sizes[2] = {positionSize, sizeof(Ogre::uint32)};
    // Both sources have to hold the same number of vertices, since one index reads from both. The
    // minimum of one avoids asking for a buffer of size zero.
    for (unsigned short source = 0; source < 2; ++source)
        if (!binding->isBufferBound(source) || binding->getBuffer(source)->getNumVertices() < vertexCount)
            binding->setBinding(
                source, buffers.createVertexBuffer(sizes[source], std::max<size_t>(1, vertexCount),
                                                   Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY, false));
    // Indices are 16 bits wide and reach vertex 65535. At four vertices each, that is room for
    // 16384 squares, the drag marker included.
    if (!sub->indexData->indexBuffer || sub->indexData->indexBuffer->getNumIndexes() < indexCount)
        sub->indexData->indexBuffer =
            buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_16BIT, std::max<size_t>(1, indexCount),
                                      Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY, false);
}

// The outline lies in the plane y = 0 of the node: its second coordinate becomes z, so (30, 10)
// turns into (30, 0, 10).
Ogre::Vector3 at(const Ogre::Vector2& p)
{
    return Ogre::Vector3(p.x, 0.0f, p.y);
}
} // namespace

// Marks the points dirty first, so the update works them out again even if nobody reported a
// change to the records.
void ContourEditor::refreshOutline()
{
    OuterContour& outline = m_board->getOuterContour();
    outline.setPointsDirty();
    outline.update();
}

// The first call builds the mesh, the editor's scene node and the entity; later calls only enlarge
// the buffers. It must run before preparePointsMesh, which hangs its entity on the same node.
void ContourEditor::prepareLinesMesh(size_t vertexCount, size_t indexCount)
{
    OgreEngine* engine = OgreEngine::getInstance();
    if (!m_linesMesh)
    {
        ensureGroup();
        ensureVertexColourMaterial(LinesMaterial, false);
        // Mesh and entity names must be unique in Ogre, so all editors draw from one counter: the
        // first editor takes 0 for its lines and 1 for its handles, the next one 2 and 3.
        const std::string name = "ContourEditor_" + std::to_string(g_meshCounter++);
        m_linesMesh = makeMesh(name, LinesMaterial, Ogre::RenderOperation::OT_LINE_LIST, false);
        ensureBuffers(m_linesMesh->getSubMesh(0), vertexCount, indexCount, 12);
        // A placeholder, replaced by rebuildEditorMeshes once the real positions are known.
        m_linesMesh->_setBounds(Ogre::AxisAlignedBox(Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_SCALE));
        m_linesMesh->load();
        Ogre::SceneManager* scene = engine->getSceneManager();
        m_sceneNode = scene->getRootSceneNode()->createChildSceneNode();
        m_linesEntity = scene->createEntity(name, m_linesMesh);
        m_linesEntity->setRenderQueueGroup(RenderQueue);
        m_linesEntity->setQueryFlags(SceneFlags);
        m_sceneNode->attachObject(m_linesEntity);
        // Inside the creation block so that it happens once per node built: yaw and scale add to
        // what the node already has, and a second mirroring would cancel the first.
        if (m_board->getOrientation() == ThicknessAxis::Vertical)
        {
            // The outline of a board standing left-right is drawn turned and mirrored, the board too.
            for (Ogre::SceneNode* node : {m_sceneNode, m_board->getSceneNode()})
                if (node)
                {
                    // Ogre applies the scale before the rotation, so on the editor's fresh node
                    // the two together swap x and z: (30, 0, 10) is mirrored to (-30, 0, 10) and
                    // turned to (10, 0, 30).
                    node->yaw(Ogre::Degree(90));
                    node->scale(-1.0f, 1.0f, 1.0f);
                }
        }
    }
    ensureBuffers(m_linesMesh->getSubMesh(0), vertexCount, indexCount, 12);
}

// Same scheme as for the lines: created once, then only enlarged. The stride of 20 bytes covers
// the position and the corner coordinates that the vertex program reads.
void ContourEditor::preparePointsMesh(size_t vertexCount, size_t indexCount)
{
    if (!m_pointsMesh)
    {
        ensurePointsMaterial();
        const std::string name = "ContourEditor_" + std::to_string(g_meshCounter++);
        m_pointsMesh = makeMesh(name, PointsMaterial, Ogre::RenderOperation::OT_TRIANGLE_LIST, true);
        ensureBuffers(m_pointsMesh->getSubMesh(0), vertexCount, indexCount, 20);
        m_pointsMesh->_setBounds(Ogre::AxisAlignedBox(Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_SCALE));
        m_pointsMesh->load();
        m_pointsEntity = OgreEngine::getInstance()->getSceneManager()->createEntity(name, m_pointsMesh);
        m_pointsEntity->setRenderQueueGroup(RenderQueue);
        m_pointsEntity->setQueryFlags(SceneFlags);
        // Attached to the node made in prepareLinesMesh, so the turn and mirroring done there
        // apply to the handles too.
        m_sceneNode->attachObject(m_pointsEntity);
    }
    ensureBuffers(m_pointsMesh->getSubMesh(0), vertexCount, indexCount, 20);
}

// Collects the outline and the handle lines, returns if they match what was last drawn, and
// otherwise refills both meshes in full. The last two calls then set how much of the buffers is
// drawn.
void ContourEditor::rebuildEditorMeshes()
{
    OgreEngine* engine = OgreEngine::getInstance();
    // Without a board, an engine or a scene there is nothing to draw into, and the call does
    // nothing.
    if (!m_board || !engine || !engine->getSceneManager())
        return;
    refreshOutline();
    OuterContour& outline = m_board->getOuterContour();
    const std::vector<Ogre::Vector2>& polygon = outline.getPoints();
    const int n = int(polygon.size());
    // Handle pairs (position, tangent), tangent 1 before tangent 2, points in list order.
    std::vector<std::pair<Ogre::Vector2, Ogre::Vector2>> pairs;
    const std::vector<ShapePoint*>& points = outline.getControlPoints();
    // Each set bit adds one line from the point to its tangent, so a point with both bits gives
    // two pairs and a corner point none.
    for (const ShapePoint* point : points)
    {
        if (point->hasFlagBit0())
            pairs.emplace_back(point->point, point->tangent1);
        if (point->hasFlagBit1())
            pairs.emplace_back(point->point, point->tangent2);
    }
    const int pairCount = int(pairs.size());
    // Rebuilt when the outline changed, also when an undo moved its points without changing their count.
    if (n == m_builtVertexCount && polygon == m_builtPolygon && pairs == m_builtPairs)
        return;
    m_builtPolygon = polygon;
    m_builtPairs = pairs;

    // Lines: the outline in blue, then the handle lines in red; room for the guide and measure lines.
    const size_t lineVertices = size_t(2 * n + 2 * pairCount + 4);
    prepareLinesMesh(lineVertices, lineVertices);
    // Leaves out the spare vertices, so twice this count is where updateMeasureLine starts
    // writing: with 4 + 2 segments, at vertex 12.
    m_lineSegmentCount = n + pairCount;
    Ogre::SubMesh* lines = m_linesMesh->getSubMesh(0);
    Ogre::AxisAlignedBox box;
    {
        Ogre::VertexBufferBinding* binding = lines->vertexData->vertexBufferBinding;
        // Discarding drops the whole old content, so everything that is drawn must be written
        // again. The spare vertices stay undefined here and are not drawn until updateMeasureLine
        // has filled them.
        auto* positions = static_cast<float*>(binding->getBuffer(0)->lock(Ogre::HardwareBuffer::HBL_DISCARD));
        auto* colours =
            static_cast<Ogre::uint32*>(binding->getBuffer(1)->lock(Ogre::HardwareBuffer::HBL_DISCARD));
        auto put = [&](const Ogre::Vector2& p, Ogre::uint32 colour)
        {
            const Ogre::Vector3 v = at(p);
            *positions++ = v.x;
            *positions++ = v.y;
            *positions++ = v.z;
            *colours++ = colour;
            box.merge(v);
        };
        const Ogre::uint32 blue = packedColour(Blue), red = packedColour(Red);
        // A line list shares no vertices between segments, so each inner point is written twice.
        // The modulo joins the last point to the first.
        for (int i = 0; i < n; ++i)
        {
            put(polygon[i], blue);
            put(polygon[(i + 1) % n], blue);
        }
        for (const auto& pair : pairs)
        {
            put(pair.first, red);
            put(pair.second, red);
        }
        binding->getBuffer(1)->unlock();
        binding->getBuffer(0)->unlock();
        auto* indices = static_cast<Ogre::uint16*>(
            lines->indexData->indexBuffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
        // Each vertex is its own index. The spare vertices are included, so the measure line later
        // needs no index written.
        for (size_t i = 0; i < lineVertices; ++i)
            indices[i] = Ogre::uint16(i);
        lines->indexData->indexBuffer->unlock();
    }
    m_builtVertexCount = n;

    // Handles: four vertices per point or tangent handle, room for the drag-start marker.
    m_handleCount = int(points.size()) + pairCount;
    const size_t quadVertices = size_t(4 * m_handleCount + 4);
    const size_t quadIndices = size_t(6 * m_handleCount + 6);
    preparePointsMesh(quadVertices, quadIndices);
    Ogre::SubMesh* quads = m_pointsMesh->getSubMesh(0);
    {
        Ogre::VertexBufferBinding* binding = quads->vertexData->vertexBufferBinding;
        auto* positions = static_cast<float*>(binding->getBuffer(0)->lock(Ogre::HardwareBuffer::HBL_DISCARD));
        auto* colours =
            static_cast<Ogre::uint32*>(binding->getBuffer(1)->lock(Ogre::HardwareBuffer::HBL_DISCARD));
        // Counts the squares in drawing order: point, tangent 1, tangent 2, then the next point.
        // This is the handle numbering that m_selectedHandle and highlightHandle use, so all of
        // them must change together.
        int number = 0;
        auto quad = [&](const Ogre::Vector2& p, const Ogre::ColourValue& normal)
        {
            const Ogre::uint32 colour = packedColour(number == m_selectedHandle ? Olive : normal);
            const Ogre::Vector3 v = at(p);
            // All four vertices sit at the same position; these corner values are what the vertex
            // program uses to pull them apart.
            const float uv[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
            for (const auto& t : uv)
            {
                *positions++ = v.x;
                *positions++ = v.y;
                *positions++ = v.z;
                *positions++ = t[0];
                *positions++ = t[1];
                *colours++ = colour;
            }
            // The box already holds the lines from the pass above, and the drag start of the
            // marker joins it as well.
            box.merge(v);
            ++number;
        };
        for (const ShapePoint* point : points)
        {
            quad(point->point, Blue);
            if (point->hasFlagBit0())
                quad(point->tangent1, Red);
            if (point->hasFlagBit1())
                quad(point->tangent2, Red);
        }
        // The marker's quad, filled when measuring.
        quad(m_dragStart, Olive);
        binding->getBuffer(1)->unlock();
        binding->getBuffer(0)->unlock();
        auto* indices = static_cast<Ogre::uint16*>(
            quads->indexData->indexBuffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
        // Runs up to and including m_handleCount, because the marker is the square after the last
        // handle. Square 1 gets the indices 4, 5, 6 and 6, 5, 7, two triangles sharing the edge
        // from 5 to 6.
        for (int q = 0; q <= m_handleCount; ++q)
        {
            const Ogre::uint16 b = Ogre::uint16(4 * q);
            const Ogre::uint16 order[6] = {b,
                                           Ogre::uint16(b + 1),
                                           Ogre::uint16(b + 2),
                                           Ogre::uint16(b + 2),
                                           Ogre::uint16(b + 1),
                                           Ogre::uint16(b + 3)};
            for (Ogre::uint16 index : order)
                *indices++ = index;
        }
        quads->indexData->indexBuffer->unlock();
    }
    if (!box.isNull())
    {
        // Room for the guide line, which runs far beyond the outline.
        m_linesMesh->_setBounds(
            Ogre::AxisAlignedBox(box.getMinimum() - 100000.0f, box.getMaximum() + 100000.0f));
        m_pointsMesh->_setBounds(box);
    }
    // The mesh bounds have changed, so the node must work out its own again; otherwise the editor
    // could be culled by the old ones.
    m_sceneNode->needUpdate();
    // Both calls must come after the refill: they write into the spare places behind the new
    // handles and segments and set the drawn counts to the new sizes.
    updateDragMarker();
    updateMeasureLine();
}

// Repaints one handle in the existing colour buffer, which spares a full rebuild. The number is
// that of the last build, and m_selectedHandle is not changed.
void ContourEditor::highlightHandle(int handle, bool on)
{
    if (handle < 0 || handle >= m_handleCount || !m_pointsMesh || !m_board)
        return;
    // Points are blue, tangent handles red.
    int number = 0;
    bool isPoint = true;
    for (const ShapePoint* point : m_board->getOuterContour().getControlPoints())
    {
        // Walks the points by their handle counts. With one handle on the first point and three on
        // the second, handle 2 falls into the range 1 to 3 of the second; it is not the first
        // there, so it is a tangent.
        const int handles = 1 + (point->hasFlagBit0() ? 1 : 0) + (point->hasFlagBit1() ? 1 : 0);
        if (handle < number + handles)
        {
            isPoint = handle == number;
            break;
        }
        number += handles;
    }
    const Ogre::uint32 colour = packedColour(on ? Olive : (isPoint ? Blue : Red));
    Ogre::HardwareVertexBufferSharedPtr buffer =
        m_pointsMesh->getSubMesh(0)->vertexData->vertexBufferBinding->getBuffer(1);
    Ogre::uint32 values[4] = {colour, colour, colour, colour};
    // Overwrites the four vertices of this handle alone: handle 2 begins at vertex 8, which is
    // byte 32, and takes 16 bytes.
    buffer->writeData(size_t(4 * handle) * sizeof(Ogre::uint32), sizeof values, values);
}

// Shows or hides the square at the drag start. Its place behind the last handle always exists, so
// showing it means writing that place and drawing one square more.
void ContourEditor::updateDragMarker()
{
    if (!m_pointsMesh)
        return;
    Ogre::SubMesh* quads = m_pointsMesh->getSubMesh(0);
    const int count = m_handleCount + (m_measuring ? 1 : 0);
    if (m_measuring)
    {
        const Ogre::Vector3 v = at(m_dragStart);
        float data[20];
        const float uv[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        for (int i = 0; i < 4; ++i)
        {
            data[5 * i] = v.x;
            data[5 * i + 1] = v.y;
            data[5 * i + 2] = v.z;
            data[5 * i + 3] = uv[i][0];
            data[5 * i + 4] = uv[i][1];
        }
        Ogre::VertexBufferBinding* binding = quads->vertexData->vertexBufferBinding;
        // Source 0 has 20 bytes per vertex, so with 6 handles the marker begins at vertex 24, byte
        // 480. The offset in the colour source uses 4 bytes per vertex instead.
        binding->getBuffer(0)->writeData(size_t(4 * m_handleCount) * 20, sizeof data, data);
        const Ogre::uint32 olive = packedColour(Olive);
        const Ogre::uint32 colours[4] = {olive, olive, olive, olive};
        binding->getBuffer(1)->writeData(size_t(4 * m_handleCount) * 4, sizeof colours, colours);
    }
    quads->vertexData->vertexStart = 0;
    // The counts alone hide the marker when nothing is measured: 6 handles draw 24 vertices and 36
    // indices, with the marker 28 and 42.
    quads->vertexData->vertexCount = size_t(4 * count);
    quads->indexData->indexStart = 0;
    quads->indexData->indexCount = size_t(6 * count);
}

// Writes the measure line, and the angle guide if it is on, behind the outline and handle lines,
// then sets how many segments are drawn. It can be called on its own during a drag, since the
// outline part of the buffer is left alone.
void ContourEditor::updateMeasureLine()
{
    if (!m_linesMesh)
        return;
    Ogre::SubMesh* lines = m_linesMesh->getSubMesh(0);
    int segments = m_lineSegmentCount;
    if (m_measuring)
    {
        std::vector<std::pair<Ogre::Vector2, Ogre::ColourValue>> ends;
        // The guide goes first when shown, which moves the measure line from the first spare pair
        // to the second. At most four vertices are written, exactly the room reserved in
        // rebuildEditorMeshes.
        if (m_angleGuide)
        {
            // m_guideAngle is in degrees and is turned into a unit vector; the guide runs 100000
            // units to either side of the drag start. The bounds of the line mesh are widened by
            // the same amount, so the two numbers belong together.
            const Ogre::Radian a = Ogre::Degree(m_guideAngle);
            const Ogre::Vector2 d(std::cos(a.valueRadians()), std::sin(a.valueRadians()));
            ends.emplace_back(m_dragStart - 100000.0f * d, Black);
            ends.emplace_back(m_dragStart + 100000.0f * d, Black);
        }
        ends.emplace_back(m_dragStart, Olive);
        ends.emplace_back(m_dragCurrent, Olive);
        Ogre::VertexBufferBinding* binding = lines->vertexData->vertexBufferBinding;
        std::vector<float> positions;
        std::vector<Ogre::uint32> colours;
        for (const auto& end : ends)
        {
            const Ogre::Vector3 v = at(end.first);
            positions.insert(positions.end(), {v.x, v.y, v.z});
            colours.push_back(packedColour(end.second));
        }
        // Starts right behind the fixed segments: 6 of them take 12 vertices, so the positions go
        // to byte 144 and the colours to byte 48.
        binding->getBuffer(0)->writeData(size_t(2 * m_lineSegmentCount) * 12,
                                         positions.size() * sizeof(float), positions.data());
        binding->getBuffer(1)->writeData(size_t(2 * m_lineSegmentCount) * 4,
                                         colours.size() * sizeof(Ogre::uint32), colours.data());
        // Two ends make a segment, so this adds 1 for the measure line alone and 2 with the guide.
        segments += int(ends.size()) / 2;
    }
    lines->vertexData->vertexStart = 0;
    // Without a measurement this is just the outline and the handle lines, so whatever an earlier
    // drag left in the spare vertices is not drawn.
    lines->vertexData->vertexCount = size_t(2 * segments);
    lines->indexData->indexStart = 0;
    lines->indexData->indexCount = size_t(2 * segments);
}

void ContourEditor::setVisible(bool visible)
{
    // The node exists only after the first build. A call before that has no effect and is not
    // remembered. The second argument passes the setting on to child nodes.
    if (m_sceneNode)
        m_sceneNode->setVisible(visible, true);
}

// Takes the scene objects down before the meshes they show: first the entities, then the node they
// hang on, then the meshes. It can be called when nothing was built, because each pointer is
// tested.
void ContourEditor::destroyGeometry()
{
    OgreEngine* engine = OgreEngine::getInstance();
    // At exit the engine or its scene may already be gone, and the entities and the node with it.
    // The pointers are then only cleared.
    Ogre::SceneManager* scene = engine ? engine->getSceneManager() : nullptr;
    if (scene)
    {
        if (m_linesEntity)
            scene->destroyEntity(m_linesEntity);
        if (m_pointsEntity)
            scene->destroyEntity(m_pointsEntity);
        if (m_sceneNode)
            scene->destroySceneNode(m_sceneNode);
    }
    // Cleared whether or not there was a scene, so nothing keeps pointing at destroyed objects and
    // a second call finds nothing to destroy.
    m_linesEntity = m_pointsEntity = nullptr;
    m_sceneNode = nullptr;
    Ogre::MeshManager* meshes = Ogre::MeshManager::getSingletonPtr();
    for (Ogre::MeshPtr* mesh : {&m_linesMesh, &m_pointsMesh})
        if (*mesh)
        {
            // The mesh manager holds a reference of its own, so resetting ours alone would leave
            // the mesh registered under its name. The reset also makes the prepare methods build a
            // new mesh next time.
            if (meshes)
                meshes->remove(*mesh);
            mesh->reset();
        }
}
