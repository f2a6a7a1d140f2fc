// Board node: geometry setters, materials and colour override, visibility, selection colouring,
// picking ranges and the two-pass rebuild of its meshes.
#include "renderwindow/scene/Board.h"

#include "renderwindow/engine/EngineMaterial.h"
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/scene/BoardBatches.h"
#include "renderwindow/scene/BoardEdgeMesh.h"

#include "GeometrySettings.h"
#include "Hole.h"

#include <OGRE/Ogre.h>

#include <QtConcurrent/QtConcurrentMap>

#include <cstring>
#include <numeric>
#include <set>
#include <unordered_map>

namespace
{
// setEditingMode compares its view mode with this value: a match keeps the board at its own
// placement during editing, any other mode moves its node to the origin.
constexpr int BoardViewMode = 5;
const char* const DefaultBoardMaterial = "Board Default Auto-generated BasicWhite Material";

// While a board's meshes are built its hole circles and profile arcs are cut at the display
// tolerance; afterwards the holes take their exact outlines again, which the checks read.
class DisplayTessellation
{
  public:
    // The tolerance is switched before the holes are cut again, here and in the destructor,
    // because update() is what cuts an outline at the tolerance then in force. In the other order
    // the holes would keep their previous cut.
    explicit DisplayTessellation(BoardShape& shape) : m_shape(shape)
    {
        GeometrySettings::beginDisplayTessellation();
        updateHoles();
    }
    ~DisplayTessellation()
    {
        GeometrySettings::endDisplayTessellation();
        updateHoles();
    }
    // A copy would end the display tolerance a second time for a single begin.
    DisplayTessellation(const DisplayTessellation&) = delete;
    DisplayTessellation& operator=(const DisplayTessellation&) = delete;

  private:
    // Covers the holes in the two faces and those held by the edge profiles. An edge without a
    // profile gives null and is passed over.
    void updateHoles()
    {
        for (const auto& entry : m_shape.getSurfaceHoles())
            entry.second->update();
        OuterContour& outline = m_shape.getOuterContour();
        for (int k = 0; k < outline.getControlPointCount(); ++k)
            if (EdgeProfile* edge = outline.getEdge(k))
                for (const auto& entry : edge->getHoles())
                    entry.second->update();
    }

    BoardShape& m_shape;
};

// The meshes of pass drawings by their keys, with the boards that draw them.
struct SharedBoardMesh
{
    Ogre::MeshPtr mesh;
    // The manager that created the mesh. A different current manager tells that the engine was
    // replaced and that the mesh must no longer be handed to it.
    const Ogre::MeshManager* manager = nullptr;
    // Counts the board passes holding the mesh: writeSharedPass raises it, dropPassMesh lowers it
    // and erases the entry at zero.
    int users = 0;
};

// Keyed by drawingKey. The map has no lock: rebuildAll computes the keys in parallel but reaches
// the map only in its sequential loop afterwards.
std::unordered_map<uint64_t, SharedBoardMesh>& sharedMeshes()
{
    // Never destroyed: a mesh still listed at exit would go after the engine.
    static auto* meshes = new std::unordered_map<uint64_t, SharedBoardMesh>;
    return *meshes;
}

// Runs on and is not reset, so a new mesh or clone cannot collide with the name of one still
// registered.
int g_sharedMeshCounter = 0;

std::string sharedMeshName(int pass)
{
    return "BoardShared_" + std::to_string(++g_sharedMeshCounter) + "_" + std::to_string(pass);
}

// Hashes eight bytes at a time and the rest singly: 20 bytes give two words (k = 0 and 8), then
// bytes 16 to 19. memcpy reads the words without needing aligned data.
uint64_t mix(uint64_t hash, const void* data, size_t size)
{
    constexpr uint64_t prime = 0x100000001b3ull;
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t k = 0;
    for (; k + 8 <= size; k += 8)
    {
        uint64_t word;
        std::memcpy(&word, bytes + k, 8);
        hash = (hash ^ word) * prime;
        // Multiplication carries differences only towards the high bits; the shift brings them
        // back down so that they also affect the low ones.
        hash ^= hash >> 29;
    }
    for (; k < size; ++k)
        hash = (hash ^ bytes[k]) * prime;
    // Mixing in the length keeps neighbouring fields apart: the name "ab" followed by "c" must not
    // hash like "a" followed by "bc".
    return (hash ^ size) * prime;
}

// The key of a pass drawing: its sub-meshes (names, materials, vertices, colours, indices) and bounds.
uint64_t drawingKey(const BoardPassDrawing& drawing, int pass)
{
    // Zero means the drawing cannot be shared, and writeSharedPass then declines it. With a null
    // box writeMesh takes the bounds from the board size, which is not part of the key, so boards
    // of different sizes would otherwise meet in one mesh.
    if (drawing.box.isNull() || drawing.subMeshes.empty())
        return 0;
    uint64_t hash = 0xcbf29ce484222325ull;
    hash = mix(hash, &pass, sizeof pass);
    for (const BoardSubMeshData& sub : drawing.subMeshes)
    {
        hash = mix(hash, sub.name.data(), sub.name.size());
        hash = mix(hash, sub.material.data(), sub.material.size());
        hash = mix(hash, sub.data.vertices.data(), sub.data.vertices.size() * sizeof(float));
        hash = mix(hash, sub.data.colours.data(), sub.data.colours.size() * sizeof(uint32_t));
        hash = mix(hash, sub.data.indices.data(), sub.data.indices.size() * sizeof(uint32_t));
    }
    const Ogre::Vector3 corners[2] = {drawing.box.getMinimum(), drawing.box.getMaximum()};
    hash = mix(hash, corners, sizeof corners);
    // A real hash of zero is moved to one, as zero is taken to mean "no key".
    return hash == 0 ? 1 : hash;
}

// Writes the sub-meshes and bounds of a pass drawing into a mesh; the sub-meshes without a usable
// material show the default board colour. Returns whether any sub-mesh took the default.
bool writeMesh(const Ogre::MeshPtr& mesh, const BoardPassDrawing& drawing, const Ogre::Vector3& size)
{
    // The names are copied out first because unnameSubMesh changes the map being walked.
    std::vector<std::string> names;
    for (const auto& entry : mesh->getSubMeshNameMap())
        names.push_back(entry.first);
    for (const std::string& name : names)
        mesh->unnameSubMesh(name);
    // Every build writes its sub-meshes from the first on and drops the surplus of an earlier build,
    // so a rebuild leaves the same mesh as a fresh build.
    const auto count = uint16_t(drawing.subMeshes.size());
    for (uint16_t s = 0; s < count; ++s)
    {
        const BoardSubMeshData& sub = drawing.subMeshes[s];
        sub.data.upload(mesh, s, sub.name, sub.material);
    }
    // Surplus sub-meshes go from the end, so the indices of those just written do not shift.
    while (mesh->getNumSubMeshes() > count)
        mesh->destroySubMesh(uint16_t(mesh->getNumSubMeshes() - 1));
    // A drawing without bounds gets the box from the origin to the board size, so the mesh still
    // has an extent.
    Ogre::AxisAlignedBox box = drawing.box;
    if (box.isNull())
        box = Ogre::AxisAlignedBox(Ogre::Vector3::ZERO, size);
    mesh->_setBounds(box, true);
    bool defaulted = false;
    for (unsigned short s = 0; s < mesh->getNumSubMeshes(); ++s)
    {
        Ogre::SubMesh* sub = mesh->getSubMesh(s);
        // A name alone is not enough: a material that has since been removed, or was not yet
        // created, also leads to the default.
        if (sub->getMaterialName().empty() ||
            !Ogre::MaterialManager::getSingleton().resourceExists(sub->getMaterialName()))
        {
            // The default material is requested at the moment it is needed. Without an engine the
            // sub-mesh still gets the name, but nothing is created for it.
            if (OgreEngine* engine = OgreEngine::getInstance())
                engine->getColourMaterial(DefaultBoardMaterial, EngineMaterialKind::Default, Ogre::ColourValue::White,
                                          0.0);
            sub->setMaterialName(DefaultBoardMaterial);
            defaulted = true;
        }
    }
    return defaulted;
}
} // namespace

Board::Board(Object* parent) : Object(parent)
{
    BoardBatches::getInstance().addBoard(this);
}

Board::Board(int id, Object* parent) : Object(id, parent)
{
    BoardBatches::getInstance().addBoard(this);
}

Board::~Board()
{
    // The shared passes are given up one by one before destroySceneParts, because other boards may
    // still draw those meshes. dropPassMesh leaves null pointers for them, so destroySceneParts
    // receives only what this board owns itself.
    BoardBatches::getInstance().removeBoard(this);
    m_shape.clearHoles();
    for (int pass = 0; pass < 2; ++pass)
        if (m_sharedKeys[pass])
            dropPassMesh(pass);
    destroySceneParts({m_entities[0], m_entities[1], m_holeOutlineEntity, m_selectedHoleOutlineEntity},
                      {m_meshes[0], m_meshes[1], m_holeOutlineMesh, m_selectedHoleOutlineMesh});
}

const std::string& Board::getTypeName() const
{
    static const std::string name = "Board";
    return name;
}

Ogre::Vector3 Board::getSize() const
{
    return m_shape.getModelSize();
}

bool Board::isValid() const
{
    // The outline must be valid and so must each surface hole; holes held by edge profiles are not
    // looked at here. An invalid board is hidden by rebuild instead of drawn.
    auto& outline = const_cast<OuterContour&>(m_shape.getOuterContour());
    if (!outline.isValid())
        return false;
    for (const auto& entry : m_shape.getSurfaceHoles())
        if (!entry.second->isValid())
            return false;
    return true;
}

void Board::markDrawingChanged()
{
    // One counter for all boards: a board made where a deleted one was never repeats its versions.
    static uint64_t counter = 0;
    // Takes the next number of a plain static counter without a lock, so it belongs to the
    // sequential part of a rebuild; prepareDrawing does not call it.
    m_drawingVersion = ++counter;
}

void Board::pullShapeChanges()
{
    // Moves the shape's own change flags over to the node. They are cleared afterwards so that the
    // same change is not reported again at the next call.
    markChanged(uint32_t(m_shape.getChangeFlags()) & (GeometryChanged | PlacementChanged));
    m_shape.clearChangeFlags();
}

void Board::setModelSize(const Ogre::Vector3& size, bool resetOutline)
{
    m_shape.setModelSize(size, resetOutline);
    // The node keeps the shape's local size, read back after the call, not the model size passed
    // in.
    m_size = m_shape.getLocalSize();
    setSizeSet();
    markChanged(GeometryChanged);
}

void Board::setModelSizeAndOrientation(const Ogre::Vector3& size, ThicknessAxis orientation,
                                       bool resetOutline)
{
    m_shape.setModelSizeAndOrientation(size, orientation, resetOutline);
    m_size = m_shape.getLocalSize();
    setSizeSet();
    // Placement is marked as well because rebuild derives the node's rotation and shift from the
    // orientation.
    markChanged(GeometryChanged | PlacementChanged);
}

void Board::setOrientation(ThicknessAxis orientation, bool resetOutline)
{
    if (orientation == m_shape.getOrientation())
        return;
    m_shape.setOrientation(orientation, resetOutline);
    m_size = m_shape.getLocalSize();
    // A shape without geometry has no outline to redraw, so only its placement is marked.
    markChanged(m_shape.isGeometrySet() ? uint32_t(PlacementChanged | GeometryChanged)
                                        : uint32_t(PlacementChanged));
}

void Board::resetGeometry()
{
    m_shape.resetGeometry();
    markChanged(GeometryChanged);
}

void Board::reset()
{
    resetGeometry();
    m_shape.clearHoles();
}

const TextureSettings& Board::mainMapping() const
{
    return m_materials.getMainMapping();
}

void Board::setMaterial(const std::string& name, float textureSize, Ogre::Radian rotation,
                        const Ogre::Vector2& offset)
{
    // Material names and texture mapping are written into the meshes, so a change of material
    // counts as a geometry change. Setting the same values again reports no change and costs no
    // rebuild.
    if (m_materials.setMaterial(name, textureSize, rotation, offset))
        markChanged(GeometryChanged);
}

void Board::setSurfaceMaterial(int surface, const std::string& name, float textureSize, Ogre::Radian rotation,
                               const Ogre::Vector2& offset)
{
    if (m_materials.setSurfaceMaterial(surface, name, textureSize, rotation, offset))
        markChanged(GeometryChanged);
}

const TextureSettings& Board::getSurfaceMapping(int surface, bool fallBack) const
{
    return m_materials.getSurfaceMapping(surface, fallBack);
}

void Board::setColour(const QColor& colour)
{
    if (m_materials.setColour({colour.red(), colour.green(), colour.blue(), colour.alpha()}))
        markChanged(GeometryChanged);
}

QColor Board::getOverrideColour() const
{
    const BoardMaterials::Colour& c = m_materials.getOverrideColour();
    return QColor(c.red, c.green, c.blue, c.alpha);
}

void Board::overrideMaterial(const std::string& name, float textureSize, Ogre::Radian rotation,
                             const Ogre::Vector2& offset)
{
    m_materials.overrideMaterial(name, textureSize, rotation, offset);
    // Marks the geometry without asking whether anything changed, unlike setMaterial.
    markChanged(GeometryChanged);
}

void Board::resetColour()
{
    if (m_materials.resetColour())
        markChanged(GeometryChanged);
}

void Board::setHidden(bool hidden)
{
    if (hidden == m_hidden)
        return;
    // The flag is set before the call because setVisible refuses to show a board that is still
    // marked hidden.
    m_hidden = hidden;
    setVisible(!hidden, true);
}

void Board::setVisible(bool visible, bool recursive)
{
    // Showing a hidden board stops here, before the children are reached; hiding goes through in
    // either state.
    if (m_hidden && visible)
        return;
    if (recursive)
        setChildrenVisible(visible);
    // Pass 0 and the hole outlines belong to the solid look, pass 1 to the other, so at most one
    // of the two pass entities is shown.
    const bool detailed = visible && m_solid;
    if (m_entities[0])
        m_entities[0]->setVisible(detailed);
    if (m_entities[1])
        m_entities[1]->setVisible(visible && !m_solid);
    if (m_holeOutlineEntity)
        m_holeOutlineEntity->setVisible(detailed);
}

void Board::setSolid(bool solid)
{
    if (m_hidden && solid)
        return;
    // Besides choosing the entity shown, the flag decides which pass's ranges findSurfaceAt and
    // findEdgeAt search.
    m_solid = solid;
    if (m_entities[0])
        m_entities[0]->setVisible(solid);
    if (m_entities[1])
        m_entities[1]->setVisible(!solid);
    if (m_holeOutlineEntity)
        m_holeOutlineEntity->setVisible(solid);
    setChildrenSolid(solid);
}

void Board::setOverlayVisible(bool show)
{
    if (m_hidden && show)
        return;
    // The hole outlines go with the solid look; asking for them in the other look leaves them off.
    if (m_holeOutlineEntity)
        m_holeOutlineEntity->setVisible(m_solid && show);
}

void Board::setSelected(bool selected, const Ogre::ColourValue& colour)
{
    // The flag is kept even when there is nothing to colour yet, and the children are told below
    // in that case too.
    m_selected = selected;
    if (isValid() && m_sceneNode)
    {
        markDrawingChanged();
        // White is the plain state: deselecting writes white over the whole vertex colour buffer,
        // not an earlier colour.
        const uint32_t packed = packColour(selected ? colour : Ogre::ColourValue::White);
        for (int pass = 0; pass < 2; ++pass)
        {
            // A shared mesh holds the plain colours.
            if (!m_meshes[pass] || (m_sharedKeys[pass] && !selected))
                continue;
            // Must come before the buffers are fetched, as writing into a shared mesh would colour
            // every board that draws it. After deselection the pass keeps its own mesh until the
            // next geometry rebuild lets it share again.
            takeOwnMesh(pass);
            const Ogre::MeshPtr& mesh = m_meshes[pass];
            for (unsigned short s = 0; s < mesh->getNumSubMeshes(); ++s)
            {
                Ogre::VertexData* data = mesh->getSubMesh(s)->vertexData;
                // Buffer 1 holds the colours, one packed value per vertex. A sub-mesh without it
                // has nothing to recolour.
                if (data->vertexBufferBinding->getBufferCount() < 2 || data->vertexCount == 0)
                    continue;
                const std::vector<uint32_t> colours(data->vertexCount, packed);
                data->vertexBufferBinding->getBuffer(1)->writeData(0, colours.size() * sizeof(uint32_t),
                                                                   colours.data());
            }
        }
    }
    for (Object* child : getChildren())
        child->setSelected(selected, colour);
}

void Board::colourRange(const EdgeMeshRange& range, int pass, const Ogre::ColourValue& colour)
{
    // A shared mesh is already plain, so resetting a range to white needs no copy.
    if (m_sharedKeys[pass] && colour == Ogre::ColourValue::White)
        return;
    // An empty range is kept from costing the board its shared mesh.
    if (range.vertexCount > 0)
        takeOwnMesh(pass);
    const Ogre::MeshPtr& mesh = m_meshes[pass];
    if (!mesh || range.vertexCount <= 0 || range.subMesh < 0 || range.subMesh >= int(mesh->getNumSubMeshes()))
        return;
    Ogre::VertexData* data = mesh->getSubMesh(uint16_t(range.subMesh))->vertexData;
    // The range must lie inside the colour buffer, since stale or foreign numbers would write past
    // its end. With vertexStart 8 and vertexCount 4 the write below covers 16 bytes from byte 32.
    if (data->vertexBufferBinding->getBufferCount() < 2 ||
        size_t(range.vertexStart + range.vertexCount) >
            data->vertexBufferBinding->getBuffer(1)->getNumVertices())
        return;
    markDrawingChanged();
    const std::vector<uint32_t> colours(size_t(range.vertexCount), packColour(colour));
    data->vertexBufferBinding->getBuffer(1)->writeData(size_t(range.vertexStart) * sizeof(uint32_t),
                                                       colours.size() * sizeof(uint32_t), colours.data());
}

void Board::colourSurface(int surface, bool selected, const Ogre::ColourValue& colour)
{
    if (!isValid() || !m_sceneNode || surface < 0 || surface > 1)
        return;
    // Both passes are coloured, so the highlight stays when the board switches between its two
    // looks.
    for (int pass = 0; pass < 2; ++pass)
        colourRange(m_surfaceRanges[pass][surface], pass, selected ? colour : Ogre::ColourValue::White);
}

void Board::colourEdge(int edge, bool selected, const Ogre::ColourValue& colour)
{
    if (!isValid() || !m_sceneNode || edge < 0)
        return;
    // The bound is tested for each pass because each keeps its own list of edge ranges.
    for (int pass = 0; pass < 2; ++pass)
        if (edge < int(m_edgeRanges[pass].size()))
            colourRange(m_edgeRanges[pass][size_t(edge)], pass, selected ? colour : Ogre::ColourValue::White);
}

// Translates a picked index position within a sub-mesh into surface 0 or 1, or -1 when neither
// holds it. The upper end is exclusive: a range starting at 6 with 6 indices covers 6 to 11, and
// 12 belongs to the next one.
int Board::findSurfaceAt(int position, int16_t subMesh) const
{
    const int pass = m_solid ? 0 : 1;
    for (int k = 0; k < 2; ++k)
    {
        const SurfaceRange& r = m_surfaceRanges[pass][k];
        if (r.subMesh == subMesh && r.indexStart <= position && position < r.indexStart + r.indexCount)
            return k;
    }
    return -1;
}

int Board::findEdgeAt(int position, int16_t subMesh) const
{
    // The ranges must come from the pass on screen, as a position counted in one mesh means
    // nothing in the other.
    const int pass = m_solid ? 0 : 1;
    const std::vector<EdgeMeshRange>& ranges = m_edgeRanges[pass];
    for (size_t k = 0; k < ranges.size(); ++k)
        if (ranges[k].subMesh == subMesh && ranges[k].indexStart <= position &&
            position < ranges[k].indexStart + ranges[k].indexCount)
            return int(k);
    return -1;
}

void Board::setEditingMode(bool active, int viewMode)
{
    if (!m_sceneNode)
        return;
    m_editingActive = active;
    markDrawingChanged();
    if (Object* parent = getParent())
        parent->setEditingMode(active, viewMode);
    // Only the scene node moves to the origin; m_position and m_rotation stay as they are. That is
    // what lets the other branch restore the placement by a rebuild, with no saved copy.
    if (active && viewMode != BoardViewMode)
    {
        m_sceneNode->resetOrientation();
        m_sceneNode->setPosition(Ogre::Vector3::ZERO);
    }
    else
        rebuild(PlacementChanged);
}

void Board::setEdgeProfile(int edge, ProfileType type, const float* R, int countR, const float* V, int countV,
                           const float* A, int countA, bool mirrorHorizontal, bool mirrorVertical)
{
    markChanged(GeometryChanged);
    OuterContour& outline = m_shape.getOuterContour();
    outline.setEdgeContouring(edge, type, R, countR, V, countV, A, countA, mirrorHorizontal, mirrorVertical);
    // The outline is brought up to date before the hole offsets are read from the shape, because
    // those follow from the new profile.
    outline.update();
    refreshEdgeHoleOffsets(edge);
}

void Board::setEdgeProfileExtent(int edge, float offset, float length)
{
    markChanged(GeometryChanged);
    OuterContour& outline = m_shape.getOuterContour();
    outline.setEdgeProfileRange(edge, offset, length);
    outline.update();
    refreshEdgeHoleOffsets(edge);
}

void Board::setEdgeJoinery(JoineryRecord joinery)
{
    markChanged(GeometryChanged);
    OuterContour& outline = m_shape.getOuterContour();
    // The record is unpacked into the profile's parameter arrays: depth alone in the first, height
    // and vertical position in the second, the angle in the third. No update() follows as in
    // setEdgeProfile; prepareDrawing makes that call before it builds the passes.
    const float first[1] = {joinery.depth};
    const float second[2] = {joinery.height, joinery.verticalPosition};
    const float angles[1] = {joinery.angle};
    outline.setEdgeJoinery(joinery.edge, joinery.joineryType, first, 1, second, 2, angles, 1);
    // The record's two flags are the profile's mirror flags.
    if (EdgeProfile* edge = outline.getEdge(joinery.edge))
        edge->setParameters(first, 1, second, 2, angles, 1, joinery.mirrorHorizontal, joinery.mirrorVertical);
}

void Board::setEdgeJoineryExtent(int edge, float offset, float length)
{
    markChanged(GeometryChanged);
    m_shape.getOuterContour().setEdgeProfileRange(edge, offset, length);
}

void Board::refreshEdgeHoleOffsets(int edge)
{
    OuterContour& outline = m_shape.getOuterContour();
    // Tested before an index is computed, as an outline without control points has no next edge.
    if (outline.getControlPointCount() == 0)
        return;
    // The holes refreshed are those of the edge after the one passed in, not of that edge itself.
    const int next = outline.nextEdgeIndex(edge);
    EdgeProfile* profile = outline.getEdge(next);
    if (!profile)
        return;
    const Ogre::Vector2 offset = m_shape.getEdgeHoleOffset(next);
    for (const auto& entry : profile->getHoles())
    {
        entry.second->setOffset(offset);
        entry.second->update();
    }
}

// The computing half of a rebuild: it reads and recuts the shape and fills plain data, leaving
// entities and meshes to rebuild(flags, drawing). This split is what allows rebuildAll to run it
// on worker threads, one board per call.
BoardDrawing Board::prepareDrawing(uint32_t flags)
{
    BoardDrawing drawing;
    OuterContour& outline = m_shape.getOuterContour();
    outline.setProfilesSuppressed(false);
    // The shape's changes are fetched before the flags are read below, otherwise Pending would
    // miss a change made directly on the shape.
    pullShapeChanges();
    drawing.valid = isValid();
    if (!drawing.valid)
        return drawing;
    // Pending stands for whatever has been marked so far; other flags are taken literally, even if
    // nothing was marked.
    if (flags == Pending)
        flags = getChangeFlags();
    drawing.geometry = (flags & GeometryChanged) != 0;
    if (!drawing.geometry)
        return drawing;
    // The hole checks read the exact outlines; the meshes of both passes are cut for display.
    std::map<Hole*, int> holeFlags;
    outline.update();
    m_shape.markInvalidHoles();
    // The classification comes by hole id; it is turned into a map by pointer for the surface
    // builder.
    for (const auto& entry : m_shape.classifySurfaceHoles())
        holeFlags[m_shape.getSurfaceHoles().at(entry.first)] = entry.second;
    {
        const DisplayTessellation display(m_shape);
        // Pass 1 gets an empty map, so the hole classification affects only the detailed drawing.
        for (int pass = 0; pass < 2; ++pass)
            buildPass(pass, pass == 0 ? holeFlags : std::map<Hole*, int>(), drawing);
    }
    // Hashing all vertices is the costly part of sharing, so it is done here, where rebuildAll
    // runs in parallel.
    for (int pass = 0; pass < 2; ++pass)
        drawing.passes[pass].key = drawingKey(drawing.passes[pass], pass);
    // Pass 1 left the profiles suppressed. They are switched on again and the outline is updated
    // after the display tolerance has ended, so later readers find the full, exact outline.
    outline.setProfilesSuppressed(false);
    outline.update();
    return drawing;
}

void Board::rebuild(uint32_t flags)
{
    BoardDrawing drawing = prepareDrawing(flags);
    rebuild(flags, drawing);
}

void Board::rebuildAll(const std::vector<Board*>& boards, uint32_t flags)
{
    // Nulls and repeats are dropped, keeping the first occurrence: A, null, B, A becomes A, B. A
    // board listed twice would have two workers changing one shape at the same time.
    std::vector<Board*> unique;
    unique.reserve(boards.size());
    std::set<const Board*> seen;
    for (Board* board : boards)
        if (board && seen.insert(board).second)
            unique.push_back(board);
    // Sized in advance so that each worker writes its own element and the vector does not move
    // meanwhile.
    std::vector<BoardDrawing> drawings(unique.size());
    std::vector<size_t> order(unique.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Blocks until the last drawing is ready; the loop after it then writes meshes and scene nodes
    // on the calling thread alone.
    QtConcurrent::blockingMap(order, [&](size_t k) { drawings[k] = unique[k]->prepareDrawing(flags); });
    for (size_t k = 0; k < unique.size(); ++k)
        unique[k]->rebuild(flags, drawings[k]);
}

void Board::rebuild(uint32_t flags, BoardDrawing& drawing)
{
    // The change flags are not cleared here, so the pending work is still due once the board
    // becomes valid.
    if (!drawing.valid)
    {
        setVisible(false, true);
        return;
    }
    // The children receive the original argument: Pending must be resolved by each child against
    // its own flags, not replaced by this board's.
    const uint32_t argument = flags;
    if (flags == Pending)
        flags = getChangeFlags();
    if (drawing.geometry)
    {
        clearChanged(GeometryChanged);
        // Set before the passes are written, as writeMesh falls back on this size for the bounds.
        m_size = m_shape.getLocalSize();
        writePass(0, drawing.passes[0]);
        writeHoleContourLines(drawing.holeLines, {});
        writePass(1, drawing.passes[1]);
        markDrawingChanged();
        if (m_sceneNode)
            m_sceneNode->needUpdate();
        // The passes may have new entities, so the visible one is chosen again; the children are
        // left alone.
        setVisible(!m_hidden, false);
        // The new meshes do not carry the highlight of the old ones, so the selection manager is
        // asked to apply it again.
        if (SelectionManager* selection = SelectionManager::getInstance())
            selection->refreshHighlight(this);
    }
    if (flags & PlacementChanged)
    {
        clearChanged(PlacementChanged);
        m_shape.setPosition(getPosition());
        if (m_sceneNode)
        {
            const ThicknessAxis orientation = m_shape.getOrientation();
            m_sceneNode->setPosition(m_position);
            // The rotation is built from zero each time, otherwise repeated rebuilds would add up.
            // Each turn is made in the node's local space and so about axes already turned, which
            // makes the order yaw, pitch, roll part of the result. A Flat board with no rotation
            // of its own is pitched by minus 90 degrees, a Vertical one rolled by plus 90.
            m_sceneNode->resetOrientation();
            m_sceneNode->yaw(Ogre::Radian(m_rotation.x), Ogre::Node::TS_LOCAL);
            m_sceneNode->pitch(
                Ogre::Radian(m_rotation.y -
                             (orientation == ThicknessAxis::Flat ? Ogre::Math::HALF_PI : 0.0f)),
                Ogre::Node::TS_LOCAL);
            m_sceneNode->roll(
                Ogre::Radian(m_rotation.z +
                             (orientation == ThicknessAxis::Vertical ? Ogre::Math::HALF_PI : 0.0f)),
                Ogre::Node::TS_LOCAL);
            // Shifts the turned board by its thickness along its own negative y axis, so it must
            // follow the rotations. With a thickness of 18, a Flat or Vertical board moves by 18
            // and a Horizontal one stays.
            if (orientation != ThicknessAxis::Horizontal)
                m_sceneNode->translate(Ogre::Vector3(0.0f, -m_shape.getThickness(), 0.0f),
                                       Ogre::Node::TS_LOCAL);
        }
    }
    rebuildChildren(argument);
}

void Board::rebuildMeshes()
{
    Ogre::Entity* const entities[] = {m_entities[0], m_entities[1], m_holeOutlineEntity};
    bool shown[3] = {false, false, false};
    // Read before the rebuild, which sets the visibility from m_hidden and would show a board
    // switched off through setVisible.
    for (int k = 0; k < 3; ++k)
        shown[k] = entities[k] && entities[k]->getVisible();
    markChanged(GeometryChanged);
    rebuild(Pending);
    // A new drawing may be drawn through other entities (another shared mesh).
    Ogre::Entity* const rebuilt[] = {m_entities[0], m_entities[1], m_holeOutlineEntity};
    // The old pointers are only compared with null here; the entities behind them may have been
    // destroyed by the rebuild.
    for (int k = 0; k < 3; ++k)
        if (entities[k] && rebuilt[k])
            rebuilt[k]->setVisible(shown[k]);
}

void Board::buildPass(int pass, const std::map<Hole*, int>& holeFlags, BoardDrawing& drawing)
{
    OuterContour& outline = m_shape.getOuterContour();
    // Pass 1 is drawn with the edge profiles suppressed. The switch takes effect with the update
    // that follows, so both must precede the building of surfaces and edges.
    outline.setProfilesSuppressed(pass == 1);
    outline.update();
    BoardPassDrawing& out = drawing.passes[pass];
    buildSurfaces(out, holeFlags);

    TrimSide trim = m_shape.getTrimSide();
    const bool flipped = m_shape.getOrientation() != ThicknessAxis::Horizontal;
    Ogre::Vector2 first = m_shape.getTrimOffset(0), second = m_shape.getTrimOffset(1);
    if (flipped)
    {
        // Sides 0 and 1 change places on a flipped board, and the two offsets are swapped with
        // them. A negative side names neither and stays as it is.
        if (trim.side >= 0)
            trim.side = 1 - trim.side;
        std::swap(first, second);
    }
    outline.setTransform(m_shape.isLocalTransformUsed(), m_shape.getLocalTransform());
    const TextureSettings& mapping = mainMapping().hasMaterial() ? mainMapping() : TextureSettings();
    BoardEdgeMesh::build(outline, mapping, out, flipped, first, second, trim);
    // The hole lines are collected once, from the detailed pass, while the holes still have their
    // display cut.
    if (pass == 0)
        drawing.holeLines = collectHoleContourLines(flipped, {});
}

// Records where surfaces and edges lie in the mesh now in use, for picking and colouring. The edge
// ranges are moved out, so a pass drawing can be consumed once.
void Board::keepRanges(int pass, BoardPassDrawing& drawing)
{
    m_surfaceRanges[pass][0] = drawing.surfaceRanges[0];
    m_surfaceRanges[pass][1] = drawing.surfaceRanges[1];
    m_edgeRanges[pass] = std::move(drawing.edgeRanges);
}

void Board::writePass(int pass, BoardPassDrawing& drawing)
{
    if (writeSharedPass(pass, drawing))
        return;
    // A pass that can no longer share lets go of the shared mesh first, otherwise the board's own
    // drawing would be written into a mesh others draw.
    if (m_sharedKeys[pass])
        dropPassMesh(pass);
    prepareColouredMesh(m_sceneNode, m_entities[pass], m_meshes[pass], getParentSceneNode(), pass);
    const Ogre::MeshPtr& mesh = m_meshes[pass];
    const bool defaulted = writeMesh(mesh, drawing, m_size);
    keepRanges(pass, drawing);
    // The sub-mesh count may have changed, so the entity is made to rebuild its sub-entities. The
    // material names below are set after this because they go to the new ones.
    m_entities[pass]->_initialise(true);
    if (defaulted)
        for (unsigned short s = 0; s < mesh->getNumSubMeshes(); ++s)
            if (mesh->getSubMesh(s)->getMaterialName() == DefaultBoardMaterial)
                m_entities[pass]->getSubEntity(s)->setMaterialName(DefaultBoardMaterial);
}

// Returns false before changing anything when the drawing has no key or there is no engine or
// scene to draw in; writePass then gives the board its own mesh.
bool Board::writeSharedPass(int pass, BoardPassDrawing& drawing)
{
    Ogre::MeshManager* manager = Ogre::MeshManager::getSingletonPtr();
    if (drawing.key == 0 || !manager || !OgreEngine::getInstance() ||
        !OgreEngine::getInstance()->getSceneManager())
        return false;
    // With an unchanged key and a live entity the mesh is already right, and only the ranges are
    // taken over.
    if (m_sharedKeys[pass] != drawing.key || !m_entities[pass])
    {
        // Dropped before the lookup: when the key is the same but the entity is missing, this may
        // erase the very entry that find would return.
        dropPassMesh(pass);
        auto& meshes = sharedMeshes();
        auto found = meshes.find(drawing.key);
        // Moving the pointer to a heap object that is not deleted keeps the mesh's release from
        // running after its manager is gone. The entry is then made anew.
        if (found != meshes.end() && found->second.manager != manager)
        {
            // A mesh of an engine gone: its manager has taken it.
            new Ogre::MeshPtr(std::move(found->second.mesh));
            meshes.erase(found);
            found = meshes.end();
        }
        if (found == meshes.end())
        {
            Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
            if (!groups.resourceGroupExists(getTypeName()))
                groups.createResourceGroup(getTypeName());
            Ogre::MeshPtr mesh = manager->createManual(sharedMeshName(pass), getTypeName());
            // The result is not needed here: the entity is created afterwards and takes its
            // materials from the finished mesh.
            writeMesh(mesh, drawing, m_size);
            // Starts with no users; the increment below counts this board in the same way for a
            // new and for a found mesh.
            found = meshes.emplace(drawing.key, SharedBoardMesh{mesh, manager, 0}).first;
        }
        ++found->second.users;
        m_meshes[pass] = found->second.mesh;
        m_sharedKeys[pass] = drawing.key;
        m_entities[pass] = createPassEntity(m_meshes[pass]);
    }
    keepRanges(pass, drawing);
    return true;
}

// Expects an engine with a scene manager, which writeSharedPass has checked. The board's node is
// made on first use, under the parent's node or, without one, under the root.
Ogre::Entity* Board::createPassEntity(const Ogre::MeshPtr& mesh)
{
    Ogre::SceneManager* scene = OgreEngine::getInstance()->getSceneManager();
    if (!m_sceneNode)
    {
        Ogre::SceneNode* parent = getParentSceneNode();
        m_sceneNode = (parent ? parent : scene->getRootSceneNode())->createChildSceneNode();
    }
    // Named by the scene manager: several boards draw one mesh.
    Ogre::Entity* entity = scene->createEntity(mesh);
    entity->setQueryFlags(objectKindBits(getObjectKind()));
    bindMovable(entity, this);
    m_sceneNode->attachObject(entity);
    return entity;
}

// Gives up one pass, shared or owned, and leaves entity, key and mesh empty. The entity goes first
// because it draws the mesh.
void Board::dropPassMesh(int pass)
{
    if (m_entities[pass])
    {
        OgreEngine* engine = OgreEngine::getInstance();
        if (Ogre::SceneManager* scene = engine ? engine->getSceneManager() : nullptr)
            scene->destroyEntity(m_entities[pass]);
        m_entities[pass] = nullptr;
    }
    Ogre::MeshManager* manager = Ogre::MeshManager::getSingletonPtr();
    if (m_sharedKeys[pass])
    {
        auto& meshes = sharedMeshes();
        const auto found = meshes.find(m_sharedKeys[pass]);
        // The count is lowered only after the entry is found to hold this very mesh. With three
        // users it falls to two and the mesh stays; at zero it is removed along with the entry.
        if (found != meshes.end() && found->second.mesh == m_meshes[pass] && --found->second.users <= 0)
        {
            if (manager && found->second.manager == manager)
                manager->remove(found->second.mesh);
            else
                new Ogre::MeshPtr(std::move(found->second.mesh));
            meshes.erase(found);
        }
        m_sharedKeys[pass] = 0;
    }
    else if (m_meshes[pass] && manager)
        manager->remove(m_meshes[pass]);
    m_meshes[pass].reset();
}

// Copies on first write: a board about to colour a shared pass gets a mesh of its own. If three
// boards share and one is selected, that one draws a clone and the count falls to two. The clone
// has the same layout, so the stored ranges still fit.
void Board::takeOwnMesh(int pass)
{
    if (!m_sharedKeys[pass] || !m_meshes[pass] || !m_entities[pass])
        return;
    auto& meshes = sharedMeshes();
    const auto found = meshes.find(m_sharedKeys[pass]);
    if (found != meshes.end() && found->second.mesh == m_meshes[pass] && found->second.users == 1)
    {
        // No other board draws it: it becomes this board's own.
        meshes.erase(found);
        m_sharedKeys[pass] = 0;
        return;
    }
    // Visibility is read now because dropPassMesh destroys the entity; the new one would otherwise
    // appear with default settings.
    const bool visible = m_entities[pass]->getVisible();
    const uint32_t flags = m_entities[pass]->getVisibilityFlags();
    // Cloned before the drop, which releases this board's hold on the source. The drop also clears
    // the key, and that marks the copy as the board's own.
    Ogre::MeshPtr copy = m_meshes[pass]->clone(sharedMeshName(pass));
    dropPassMesh(pass);
    m_meshes[pass] = copy;
    m_entities[pass] = createPassEntity(copy);
    m_entities[pass]->setVisible(visible);
    m_entities[pass]->setVisibilityFlags(flags);
    markDrawingChanged();
}
