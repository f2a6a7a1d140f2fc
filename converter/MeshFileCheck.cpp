#include "MeshFileCheck.h"

#include <OGRE/OgreHardwareVertexBuffer.h>
#include <OGRE/OgreMeshFileFormat.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <vector>

namespace meshcheck
{
const char* const kMeshVersion = "[MeshSerializer_v1.100]";

namespace
{
using Ogre::MeshChunkID;

// Chunk id and length; the length counts these six bytes too.
constexpr std::size_t kChunkHeader = 6;
constexpr std::size_t kEdgeTriangleSize = 8 * 4 + 4 * 4;
constexpr std::size_t kEdgeSize = 6 * 4 + 1;
constexpr std::size_t kEdgeGroupHeader = 4 * 4;
constexpr std::size_t kValueAlignment = 4;

struct Fault : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

std::string chunkName(unsigned id)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", id);
    return text;
}

std::string at(std::size_t offset)
{
    return " at byte " + std::to_string(offset);
}

// Reads little-endian values from one chunk's bytes; nothing past its end.
class Reader
{
  public:
    Reader(const unsigned char* data, std::size_t begin, std::size_t end) : m_data(data), m_pos(begin), m_end(end)
    {
    }

    std::size_t position() const { return m_pos; }
    std::size_t remaining() const { return m_end - m_pos; }

    void need(std::size_t bytes, const std::string& what) const
    {
        if (bytes > remaining())
            throw Fault(what + at(m_pos) + " runs past the end of its chunk");
    }
    void skip(std::size_t bytes, const std::string& what)
    {
        need(bytes, what);
        m_pos += bytes;
    }
    std::uint16_t u16(const std::string& what)
    {
        need(2, what);
        std::uint16_t value;
        std::memcpy(&value, m_data + m_pos, 2);
        m_pos += 2;
        return value;
    }
    std::uint32_t u32(const std::string& what)
    {
        need(4, what);
        std::uint32_t value;
        std::memcpy(&value, m_data + m_pos, 4);
        m_pos += 4;
        return value;
    }
    float f32(const std::string& what)
    {
        need(4, what);
        float value;
        std::memcpy(&value, m_data + m_pos, 4);
        m_pos += 4;
        return value;
    }
    bool flag(const std::string& what)
    {
        need(1, what);
        const unsigned char value = m_data[m_pos];
        if (value > 1)
            throw Fault(what + at(m_pos) + " is neither 0 nor 1");
        ++m_pos;
        return value == 1;
    }
    // A text ended by a line feed, as the engine writes names.
    std::string text(const std::string& what)
    {
        const void* found = std::memchr(m_data + m_pos, '\n', remaining());
        if (!found)
            throw Fault(what + at(m_pos) + " has no end within its chunk");
        const std::size_t length = static_cast<const unsigned char*>(found) - (m_data + m_pos);
        // The engine's line reader stops at a NUL byte and reads on past the line's end.
        if (std::memchr(m_data + m_pos, '\0', length))
            throw Fault(what + at(m_pos) + " holds a NUL byte");
        std::string value(reinterpret_cast<const char*>(m_data + m_pos), length);
        m_pos += length + 1;
        return value;
    }

    struct Chunk
    {
        std::uint16_t id;
        std::size_t start; // of the header
        std::size_t begin; // of the content
        std::size_t end;
    };
    // The next chunk's header; its content is skipped and must lie within this reader's bytes.
    Chunk chunk(const std::string& within)
    {
        Chunk c;
        c.start = m_pos;
        if (remaining() < kChunkHeader)
            throw Fault("a chunk header" + at(m_pos) + " is cut short");
        c.id = u16("chunk id");
        const std::uint32_t length = u32("chunk length");
        if (length < kChunkHeader || length - kChunkHeader > remaining())
            throw Fault("chunk " + chunkName(c.id) + at(c.start) + " with length " + std::to_string(length) +
                        " does not fit in " + within);
        c.begin = m_pos;
        c.end = m_pos + (length - kChunkHeader);
        m_pos = c.end;
        return c;
    }
    // The next chunk, which must be of the given id.
    Chunk chunk(std::uint16_t id, const std::string& within, const std::string& what)
    {
        const Chunk c = chunk(within);
        if (c.id != id)
            throw Fault("chunk " + chunkName(c.id) + at(c.start) + " is no " + what);
        return c;
    }
    Reader inside(const Chunk& c) const { return Reader(m_data, c.begin, c.end); }

    // The engine reads on from where a chunk's fields end: bytes left over would be taken for the
    // next chunk.
    void expectEnd(const Chunk& c) const
    {
        if (remaining() != 0)
            throw Fault("chunk " + chunkName(c.id) + at(c.start) + " holds " + std::to_string(remaining()) +
                        " bytes more than its fields");
    }

    const unsigned char* bytes() const { return m_data; }

  private:
    const unsigned char* m_data;
    std::size_t m_pos;
    std::size_t m_end;
};

struct Element
{
    std::uint16_t source, type, semantic, offset, index;
};

bool isFloatType(std::uint16_t type)
{
    return type <= Ogre::VET_FLOAT4;
}

bool isColourType(std::uint16_t type)
{
    return type == Ogre::VET_COLOUR || type == Ogre::VET_UBYTE4 || type == Ogre::VET_COLOUR_ARGB ||
           type == Ogre::VET_COLOUR_ABGR || type == Ogre::VET_UBYTE4_NORM;
}

std::string semanticName(std::uint16_t semantic)
{
    switch (semantic)
    {
    case Ogre::VES_POSITION:
        return "position";
    case Ogre::VES_NORMAL:
        return "normal";
    case Ogre::VES_TEXTURE_COORDINATES:
        return "texture coordinate";
    default:
        return "vertex value";
    }
}

// The largest magnitude of a vertex value: a coordinate within a hundred kilometres (in millimetres),
// a normal or tangent component of a unit vector, with room for rounding and scaling. Beyond these
// the page picture's products and pixel positions overflow.
float valueLimit(std::uint16_t semantic)
{
    switch (semantic)
    {
    case Ogre::VES_NORMAL:
    case Ogre::VES_BINORMAL:
    case Ogre::VES_TANGENT:
        return 1e3f;
    default:
        return 1e8f;
    }
}

Element readElement(Reader& r)
{
    Element e;
    e.source = r.u16("vertex element");
    e.type = r.u16("vertex element");
    e.semantic = r.u16("vertex element");
    e.offset = r.u16("vertex element");
    e.index = r.u16("vertex element");
    if (e.type > Ogre::VET_USHORT4_NORM || Ogre::VertexElement::getTypeSize(Ogre::VertexElementType(e.type)) == 0)
        throw Fault("vertex element type " + std::to_string(e.type) + " is not known");
    if (e.semantic < Ogre::VES_POSITION || e.semantic > Ogre::VES_TANGENT)
        throw Fault("vertex element semantic " + std::to_string(e.semantic) + " is not known");
    // What the IDTF writer reads for each semantic.
    const bool fits = e.semantic == Ogre::VES_POSITION || e.semantic == Ogre::VES_NORMAL
                          ? e.type == Ogre::VET_FLOAT3
                      : e.semantic == Ogre::VES_DIFFUSE || e.semantic == Ogre::VES_SPECULAR ? isColourType(e.type)
                      : e.semantic == Ogre::VES_TEXTURE_COORDINATES                       ? isFloatType(e.type)
                                                                                          : true;
    if (!fits)
        throw Fault("a " + semanticName(e.semantic) + " element of type " + std::to_string(e.type) +
                    " is not supported");
    // The engine finds a position, normal or colour under index 0 and texture coordinates under their
    // set number: an element under another index is never found, and the edge lists and the writer
    // then read vertex data that is not there.
    const unsigned maxIndex = e.semantic == Ogre::VES_TEXTURE_COORDINATES ? OGRE_MAX_TEXTURE_COORD_SETS - 1 : 0;
    if (e.index > maxIndex)
        throw Fault("a " + semanticName(e.semantic) + " element has the index " + std::to_string(e.index) +
                    " (at most " + std::to_string(maxIndex) + ")");
    return e;
}

// The vertex data of one sub-mesh; returns its vertex count.
std::uint32_t checkGeometry(Reader& r, const std::string& owner)
{
    const std::uint32_t count = r.u32(owner + ": the vertex count");
    if (count == 0)
        throw Fault(owner + " has no vertices");
    std::vector<Element> elements;
    bool declared = false;
    struct Buffer
    {
        std::size_t begin;
        std::uint16_t vertexSize;
    };
    std::map<std::uint16_t, Buffer> buffers;
    while (r.remaining() > 0)
    {
        const Reader::Chunk c = r.chunk(owner + "'s vertex data");
        Reader content = r.inside(c);
        if (c.id == Ogre::M_GEOMETRY_VERTEX_DECLARATION && !declared && buffers.empty())
        {
            declared = true;
            while (content.remaining() > 0)
            {
                const Reader::Chunk e =
                    content.chunk(Ogre::M_GEOMETRY_VERTEX_ELEMENT, owner + "'s vertex declaration", "vertex element");
                Reader fields = content.inside(e);
                const Element element = readElement(fields);
                fields.expectEnd(e);
                for (const Element& other : elements)
                    if (other.semantic == element.semantic && other.index == element.index)
                        throw Fault(owner + " has two " + semanticName(element.semantic) + " elements of index " +
                                    std::to_string(element.index));
                elements.push_back(element);
            }
        }
        else if (c.id == Ogre::M_GEOMETRY_VERTEX_BUFFER && declared)
        {
            const std::uint16_t bind = content.u16(owner + ": the buffer's binding");
            const std::uint16_t vertexSize = content.u16(owner + ": the buffer's vertex size");
            const Reader::Chunk d =
                content.chunk(Ogre::M_GEOMETRY_VERTEX_BUFFER_DATA, owner + "'s vertex buffer", "vertex buffer data");
            content.expectEnd(c);
            std::size_t declaredSize = 0;
            for (const Element& e : elements)
                if (e.source == bind)
                    declaredSize += Ogre::VertexElement::getTypeSize(Ogre::VertexElementType(e.type));
            if (declaredSize == 0 || declaredSize != vertexSize)
                throw Fault(owner + ": the vertex buffer of binding " + std::to_string(bind) + " has " +
                            std::to_string(vertexSize) + "-byte vertices, its elements take " +
                            std::to_string(declaredSize));
            const std::uint64_t needed = std::uint64_t(count) * vertexSize;
            if (needed != d.end - d.begin)
                throw Fault(owner + ": " + std::to_string(count) + " vertices of " + std::to_string(vertexSize) +
                            " bytes need " + std::to_string(needed) + " bytes, the vertex buffer holds " +
                            std::to_string(d.end - d.begin));
            if (!buffers.emplace(bind, Buffer{d.begin, vertexSize}).second)
                throw Fault(owner + " has two vertex buffers of binding " + std::to_string(bind));
        }
        else
        {
            throw Fault(owner + ": chunk " + chunkName(c.id) + at(c.start) + " is not expected in vertex data");
        }
    }

    bool hasPosition = false;
    for (const Element& e : elements)
    {
        const auto buffer = buffers.find(e.source);
        if (buffer == buffers.end())
            throw Fault(owner + ": a " + semanticName(e.semantic) + " element has no vertex buffer");
        const std::size_t size = Ogre::VertexElement::getTypeSize(Ogre::VertexElementType(e.type));
        if (std::size_t(e.offset) + size > buffer->second.vertexSize)
            throw Fault(owner + ": a " + semanticName(e.semantic) + " element lies beyond its vertex");
        // The writer reads the values in place: every vertex and element starts on a 4-byte boundary.
        if ((isFloatType(e.type) || isColourType(e.type)) &&
            (e.offset % kValueAlignment != 0 || buffer->second.vertexSize % kValueAlignment != 0))
            throw Fault(owner + ": a " + semanticName(e.semantic) + " element at offset " +
                        std::to_string(e.offset) + " of a " + std::to_string(buffer->second.vertexSize) +
                        "-byte vertex is not aligned to 4 bytes");
        hasPosition = hasPosition || e.semantic == Ogre::VES_POSITION;
        if (!isFloatType(e.type))
            continue;
        const std::size_t floats = size / sizeof(float);
        const float limit = valueLimit(e.semantic);
        const std::string limitText = std::to_string(static_cast<long long>(limit));
        for (std::uint32_t v = 0; v < count; ++v)
        {
            const unsigned char* vertex =
                r.bytes() + buffer->second.begin + std::size_t(v) * buffer->second.vertexSize + e.offset;
            for (std::size_t k = 0; k < floats; ++k)
            {
                float value;
                std::memcpy(&value, vertex + k * sizeof(float), sizeof value);
                if (!std::isfinite(value))
                    throw Fault(owner + ": the " + semanticName(e.semantic) + " of vertex " + std::to_string(v) +
                                " is not a finite number");
                if (std::fabs(value) > limit)
                    throw Fault(owner + ": the " + semanticName(e.semantic) + " of vertex " + std::to_string(v) +
                                " lies beyond " + limitText);
            }
        }
    }
    if (!hasPosition)
        throw Fault(owner + " has no vertex positions");
    return count;
}

void checkSubMesh(Reader& r, int number)
{
    const std::string owner = "sub-mesh " + std::to_string(number);
    r.text(owner + "'s material name");
    if (r.flag(owner + "'s shared-vertices flag"))
        throw Fault(owner + " uses shared vertex data, which is not supported");
    const std::uint32_t indexCount = r.u32(owner + "'s index count");
    const std::size_t indexSize = r.flag(owner + "'s index size flag") ? 4 : 2;
    if (indexCount > r.remaining() / indexSize)
        throw Fault(owner + ": " + std::to_string(indexCount) + " indices do not fit in the " +
                    std::to_string(r.remaining()) + " bytes left of its chunk");
    std::uint32_t largest = 0;
    std::uint32_t largestAt = 0;
    for (std::uint32_t i = 0; i < indexCount; ++i)
    {
        const std::uint32_t index = indexSize == 4 ? r.u32("an index") : r.u16("an index");
        if (index > largest || i == 0)
        {
            largest = index;
            largestAt = i;
        }
    }
    if (r.remaining() == 0)
        throw Fault(owner + " has no vertex data");
    const Reader::Chunk g = r.chunk(owner + "'s chunk");
    if (g.id != Ogre::M_GEOMETRY)
        throw Fault(owner + " has no vertex data (chunk " + chunkName(g.id) + at(g.start) + ")");
    Reader geometry = r.inside(g);
    const std::uint32_t vertices = checkGeometry(geometry, owner);
    if (indexCount > 0 && largest >= vertices)
        throw Fault(owner + ": index " + std::to_string(largest) + " (number " + std::to_string(largestAt) +
                    ") is beyond its " + std::to_string(vertices) + " vertices");
    while (r.remaining() > 0)
    {
        const Reader::Chunk c = r.chunk(Ogre::M_SUBMESH_OPERATION, owner + "'s chunk", "operation of " + owner);
        Reader fields = r.inside(c);
        const std::uint16_t operation = fields.u16(owner + "'s operation");
        fields.expectEnd(c);
        if (operation < 1 || operation > 6)
            throw Fault(owner + ": operation type " + std::to_string(operation) + " is not known");
    }
}

void checkBounds(Reader& r)
{
    float values[7];
    for (float& value : values)
    {
        value = r.f32("the mesh bounds");
        if (!std::isfinite(value))
            throw Fault("the mesh bounds are not finite numbers");
        if (std::fabs(value) > 2 * valueLimit(Ogre::VES_POSITION))
            throw Fault("the mesh bounds lie beyond " +
                        std::to_string(static_cast<long long>(2 * valueLimit(Ogre::VES_POSITION))));
    }
    for (int axis = 0; axis < 3; ++axis)
        if (values[axis] > values[axis + 3])
            throw Fault("the mesh bounds' minimum lies above their maximum");
    if (values[6] < 0)
        throw Fault("the mesh's bounding radius is negative");
}

void checkNameTable(Reader& r, int subMeshes)
{
    while (r.remaining() > 0)
    {
        const Reader::Chunk c = r.chunk(Ogre::M_SUBMESH_NAME_TABLE_ELEMENT, "the sub-mesh name table", "sub-mesh name");
        Reader fields = r.inside(c);
        const std::uint16_t index = fields.u16("a sub-mesh name's index");
        if (index >= subMeshes)
            throw Fault("a name is given to sub-mesh " + std::to_string(index) + ", which does not exist");
        fields.text("a sub-mesh name");
        fields.expectEnd(c);
    }
}

void checkEdgeLists(Reader& r, int subMeshes)
{
    while (r.remaining() > 0)
    {
        const Reader::Chunk c = r.chunk(Ogre::M_EDGE_LIST_LOD, "the edge lists", "edge list");
        Reader list = r.inside(c);
        if (list.u16("an edge list's level") != 0)
            throw Fault("an edge list" + at(c.start) + " belongs to a level of detail the mesh does not have");
        if (!list.flag("an edge list's manual flag"))
        {
            list.flag("an edge list's closed flag");
            const std::uint32_t triangles = list.u32("an edge list's triangle count");
            const std::uint32_t groups = list.u32("an edge list's group count");
            if (triangles > list.remaining() / kEdgeTriangleSize)
                throw Fault("an edge list" + at(c.start) + " counts " + std::to_string(triangles) +
                            " triangles, more than its chunk holds");
            list.skip(triangles * kEdgeTriangleSize, "the edge list's triangles");
            if (groups > list.remaining() / (kChunkHeader + kEdgeGroupHeader))
                throw Fault("an edge list" + at(c.start) + " counts " + std::to_string(groups) +
                            " edge groups, more than its chunk holds");
            for (std::uint32_t g = 0; g < groups; ++g)
            {
                const Reader::Chunk e = list.chunk(Ogre::M_EDGE_GROUP, "an edge list", "edge group");
                Reader group = list.inside(e);
                if (group.u32("an edge group's vertex set") >= std::uint32_t(subMeshes))
                    throw Fault("an edge group" + at(e.start) + " refers to a sub-mesh that does not exist");
                group.u32("an edge group's first triangle");
                group.u32("an edge group's triangle count");
                const std::uint32_t edges = group.u32("an edge group's edge count");
                if (edges > group.remaining() / kEdgeSize)
                    throw Fault("an edge group" + at(e.start) + " counts " + std::to_string(edges) +
                                " edges, more than its chunk holds");
                group.skip(edges * kEdgeSize, "an edge group's edges");
                group.expectEnd(e);
            }
        }
        list.expectEnd(c);
    }
}

void checkMeshChunk(Reader& r)
{
    r.flag("the skeleton flag");
    int subMeshes = 0;
    while (r.remaining() > 0)
    {
        const Reader::Chunk c = r.chunk("the mesh");
        Reader content = r.inside(c);
        switch (c.id)
        {
        case Ogre::M_SUBMESH:
            checkSubMesh(content, subMeshes++);
            break;
        case Ogre::M_GEOMETRY:
            throw Fault("the mesh uses shared vertex data, which is not supported");
        case Ogre::M_MESH_BOUNDS:
            checkBounds(content);
            break;
        case Ogre::M_SUBMESH_NAME_TABLE:
            checkNameTable(content, subMeshes);
            break;
        case Ogre::M_EDGE_LISTS:
            checkEdgeLists(content, subMeshes);
            break;
        default:
            throw Fault("chunk " + chunkName(c.id) + at(c.start) + " is not supported in a mesh");
        }
        content.expectEnd(c);
    }
    if (subMeshes == 0)
        throw Fault("the mesh has no sub-meshes");
}
} // namespace

std::string checkMesh(const unsigned char* data, std::size_t size)
{
    try
    {
        if (size == 0)
            throw Fault("the file is empty");
        Reader file(data, 0, size);
        if (size < 2 || file.u16("the file header") != Ogre::M_HEADER)
            throw Fault("the file is not an engine mesh");
        const std::string version = file.text("the version");
        if (version != kMeshVersion)
            throw Fault("mesh version " + version.substr(0, 40) + " is not supported");
        bool mesh = false;
        while (file.remaining() > 0)
        {
            const Reader::Chunk c = file.chunk("the file");
            if (c.id != Ogre::M_MESH || mesh)
                throw Fault("chunk " + chunkName(c.id) + at(c.start) + " is not expected at the top of the file");
            mesh = true;
            Reader content = file.inside(c);
            checkMeshChunk(content);
        }
        if (!mesh)
            throw Fault("the file holds no mesh");
    }
    catch (const Fault& fault)
    {
        return fault.what();
    }
    return std::string();
}
} // namespace meshcheck
