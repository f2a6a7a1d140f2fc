#include "U3dTestReader.h"

#include <cstring>

namespace convertertest
{
namespace
{
std::runtime_error bad(const std::string& what)
{
    return std::runtime_error("U3D: " + what);
}

// Reads one block's data: every value goes through the range decoder (plain values in the fixed
// 256-symbol context, their bits least significant first), as the format defines.
class BlockDecoder
{
  public:
    explicit BlockDecoder(const std::vector<uint8_t>& data) : m_data(data)
    {
        for (int i = 0; i < 16; ++i)
            m_code = (m_code << 1) | nextBit();
    }

    uint8_t u8()
    {
        const uint32_t symbol = decode(0);
        uint32_t reversed = 0;
        for (int i = 0; i < 8; ++i)
            if ((symbol - 1) & (1u << i))
                reversed |= 1u << (7 - i);
        return static_cast<uint8_t>(reversed);
    }
    uint16_t u16()
    {
        const uint16_t low = u8();
        return static_cast<uint16_t>(low | (u8() << 8));
    }
    uint32_t u32()
    {
        const uint32_t low = u16();
        return low | (static_cast<uint32_t>(u16()) << 16);
    }
    uint64_t u64()
    {
        const uint64_t low = u32();
        return low | (static_cast<uint64_t>(u32()) << 32);
    }
    float f32()
    {
        const uint32_t bits = u32();
        float value;
        std::memcpy(&value, &bits, 4);
        return value;
    }
    std::string text()
    {
        const uint16_t length = u16();
        std::string result;
        for (uint16_t i = 0; i < length; ++i)
            result.push_back(static_cast<char>(u8()));
        return result;
    }
    uint32_t compressed(uint32_t context)
    {
        if (context == 0 || context >= 0x400 + 0x3FFF)
            return u32();
        const uint32_t symbol = decode(context);
        if (symbol != 0)
            return symbol - 1;
        const uint32_t value = u32();
        count(context, value + 1);
        return value;
    }

  private:
    uint32_t nextBit()
    {
        // The decoder looks ahead 16 bits and a flush adds 32; reading further means a count was wrong.
        if (m_position > m_data.size() * 8 + 64)
            throw bad("read beyond the block");
        const uint64_t byte = m_position / 8;
        const uint32_t bit = byte < m_data.size() ? (m_data[byte] >> (m_position % 8)) & 1 : 0;
        ++m_position;
        return bit;
    }

    void count(uint32_t context, uint32_t symbol)
    {
        if (context == 0 || context >= 0x400 || symbol >= 0xFFFF)
            return;
        std::map<uint32_t, uint32_t>& histogram = histogramOf(context);
        uint32_t total = 0;
        for (const auto& entry : histogram)
            total += entry.second;
        if (total >= 0x1FFF)
        {
            for (auto& entry : histogram)
                entry.second /= 2;
            histogram[0] += 1;
        }
        histogram[symbol] += 1;
    }

    std::map<uint32_t, uint32_t>& histogramOf(uint32_t context)
    {
        auto found = m_histograms.find(context);
        if (found == m_histograms.end())
            found = m_histograms.emplace(context, std::map<uint32_t, uint32_t>{{0, 1}}).first;
        return found->second;
    }

    uint32_t decode(uint32_t context)
    {
        const bool fixed = context == 0 || context >= 0x400;
        const uint32_t total = context == 0 ? 256 : context >= 0x400 ? context - 0x400 : 0;
        const uint64_t range = static_cast<uint64_t>(m_high) - m_low + 1;
        uint32_t symbol = 0, below = 0, frequency = 0;
        if (fixed)
        {
            if (total == 0)
                throw bad("empty static context");
            const uint64_t target = ((static_cast<uint64_t>(m_code) - m_low + 1) * total - 1) / range;
            if (target >= total)
                throw bad("code outside its interval");
            symbol = static_cast<uint32_t>(target) + 1;
            below = symbol - 1;
            frequency = 1;
            finishSymbol(range, below, frequency, total);
            return symbol;
        }
        std::map<uint32_t, uint32_t>& histogram = histogramOf(context);
        uint32_t sum = 0;
        for (const auto& entry : histogram)
            sum += entry.second;
        const uint64_t target = ((static_cast<uint64_t>(m_code) - m_low + 1) * sum - 1) / range;
        bool found = false;
        for (const auto& entry : histogram)
        {
            if (entry.second != 0 && target < below + entry.second)
            {
                symbol = entry.first;
                frequency = entry.second;
                found = true;
                break;
            }
            below += entry.second;
        }
        if (!found)
            throw bad("code outside its interval");
        finishSymbol(range, below, frequency, sum);
        count(context, symbol);
        return symbol;
    }

    void finishSymbol(uint64_t range, uint32_t below, uint32_t frequency, uint32_t total)
    {
        m_high = static_cast<uint32_t>(m_low + range * (below + frequency) / total - 1);
        m_low = static_cast<uint32_t>(m_low + range * below / total);
        for (;;)
        {
            if (((m_high ^ m_low) & 0x8000) == 0)
            {
                m_low = (m_low << 1) & 0xFFFF;
                m_high = ((m_high << 1) | 1) & 0xFFFF;
                m_code = ((m_code << 1) | nextBit()) & 0xFFFF;
            }
            else if ((m_low & 0x4000) && !(m_high & 0x4000))
            {
                m_low = (m_low - 0x4000) << 1;
                m_high = ((m_high - 0x4000) << 1) | 1;
                m_code = (((m_code - 0x4000) << 1) | nextBit()) & 0xFFFF;
            }
            else
                break;
        }
    }

    const std::vector<uint8_t>& m_data;
    uint64_t m_position = 0;
    uint32_t m_low = 0, m_high = 0xFFFF, m_code = 0;
    std::map<uint32_t, std::map<uint32_t, uint32_t>> m_histograms;
};

struct Block
{
    uint32_t type = 0;
    std::vector<uint8_t> data;
};

uint32_t le32(const std::vector<uint8_t>& bytes, size_t at)
{
    if (at + 4 > bytes.size())
        throw bad("truncated");
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

// The blocks from offset on, up to end.
std::vector<Block> blocksOf(const std::vector<uint8_t>& bytes, size_t offset, size_t end,
                            size_t limit = SIZE_MAX)
{
    std::vector<Block> blocks;
    while (offset < end && blocks.size() < limit)
    {
        Block block;
        block.type = le32(bytes, offset);
        const uint32_t dataSize = le32(bytes, offset + 4);
        const uint32_t metaSize = le32(bytes, offset + 8);
        const size_t dataStart = offset + 12;
        if (dataStart + dataSize > end)
            throw bad("block beyond its container");
        block.data.assign(bytes.begin() + dataStart, bytes.begin() + dataStart + dataSize);
        const size_t metaStart = dataStart + (dataSize + 3) / 4 * 4;
        offset = metaStart + (metaSize + 3) / 4 * 4;
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::vector<std::string> readParents(BlockDecoder& data)
{
    std::vector<std::string> parents;
    const uint32_t count = data.u32();
    for (uint32_t i = 0; i < count; ++i)
    {
        parents.push_back(data.text());
        for (int j = 0; j < 16; ++j)
            data.f32();
    }
    return parents;
}

void readNodeChain(const std::vector<Block>& blocks, U3dContent& content)
{
    U3dNode node;
    for (const Block& block : blocks)
    {
        BlockDecoder data(block.data);
        switch (block.type)
        {
        case 0xFFFFFF21:
        case 0xFFFFFF22:
        case 0xFFFFFF23:
            node.blockType = block.type;
            node.name = data.text();
            node.parents = readParents(data);
            if (block.type != 0xFFFFFF21)
                node.resource = data.text();
            break;
        case 0xFFFFFF45:
        {
            data.text();
            data.u32();
            data.u32();
            const uint32_t lists = data.u32();
            for (uint32_t l = 0; l < lists; ++l)
            {
                const uint32_t count = data.u32();
                for (uint32_t s = 0; s < count; ++s)
                    node.shaders.push_back(data.text());
            }
            break;
        }
        default:
            throw bad("unexpected block in a node chain");
        }
    }
    content.nodes.push_back(node);
}

void readMeshDeclaration(const Block& block, U3dContent& content)
{
    BlockDecoder data(block.data);
    U3dMesh mesh;
    mesh.name = data.text();
    data.u32();
    data.u32();
    mesh.faceCount = data.u32();
    mesh.positionCount = data.u32();
    mesh.normalCount = data.u32();
    mesh.diffuseCount = data.u32();
    data.u32();
    mesh.texCoordCount = data.u32();
    content.meshes.push_back(mesh);
}

U3dMesh* meshNamed(U3dContent& content, const std::string& name)
{
    for (U3dMesh& mesh : content.meshes)
        if (mesh.name == name)
            return &mesh;
    return nullptr;
}

// The shading of one mesh as its declaration gives it: attributes and texture layer count per shading.
struct ShadingInfo
{
    uint32_t attributes = 0;
    uint32_t layers = 0;
};

std::vector<ShadingInfo> shadingsOf(const Block& declaration)
{
    BlockDecoder data(declaration.data);
    data.text();
    data.u32();
    data.u32();
    for (int i = 0; i < 6; ++i)
        data.u32();
    const uint32_t count = data.u32();
    if (count > declaration.data.size())
        throw bad("more shadings than the block can hold");
    std::vector<ShadingInfo> shadings(count);
    for (ShadingInfo& shading : shadings)
    {
        shading.attributes = data.u32();
        shading.layers = data.u32();
        for (uint32_t l = 0; l < shading.layers; ++l)
            data.u32();
        data.u32();
    }
    return shadings;
}

void readBaseMesh(const Block& block, const std::map<std::string, Block>& declarations, U3dContent& content)
{
    BlockDecoder data(block.data);
    const std::string name = data.text();
    U3dMesh* mesh = meshNamed(content, name);
    if (!mesh || !declarations.count(name))
        throw bad("base mesh without declaration: " + name);
    const std::vector<ShadingInfo> shadings = shadingsOf(declarations.at(name));
    data.u32();
    const uint32_t faces = data.u32(), positions = data.u32(), normals = data.u32(), diffuse = data.u32(),
                   specular = data.u32(), coords = data.u32();
    for (uint32_t i = 0; i < positions; ++i)
        mesh->positions.push_back({data.f32(), data.f32(), data.f32()});
    for (uint32_t i = 0; i < normals * 3 + diffuse * 4 + specular * 4 + coords * 4; ++i)
        data.f32();
    for (uint32_t f = 0; f < faces; ++f)
    {
        const uint32_t shading = data.compressed(1);
        if (shading >= shadings.size())
            throw bad("face shading beyond the declaration");
        std::array<uint32_t, 3> corners{};
        for (uint32_t& corner : corners)
        {
            corner = data.compressed(0x400 + positions);
            if (corner >= positions)
                throw bad("position index beyond the mesh");
            if (mesh->normalCount > 0)
                data.compressed(0x400 + normals);
            if (shadings[shading].attributes & 1)
                data.compressed(0x400 + diffuse);
            if (shadings[shading].attributes & 2)
                data.compressed(0x400 + specular);
            for (uint32_t l = 0; l < shadings[shading].layers; ++l)
                if (data.compressed(0x400 + coords) >= coords)
                    throw bad("texture coordinate index beyond the mesh");
        }
        mesh->facePositions.push_back(corners);
        mesh->faceShading.push_back(shading);
    }
}
} // namespace

U3dContent readU3d(const std::vector<uint8_t>& bytes)
{
    const std::vector<Block> header = blocksOf(bytes, 0, bytes.size(), 1);
    if (header.empty() || header.front().type != 0x00443355)
        throw bad("no file header");
    BlockDecoder head(header.front().data);
    head.u16();
    head.u16();
    head.u32();
    const uint32_t declarationSize = head.u32();
    const uint64_t fileSize = head.u64();
    if (fileSize != bytes.size() || declarationSize > bytes.size())
        throw bad("sizes in the header do not match the file");

    U3dContent content;
    std::map<std::string, Block> meshDeclarations;
    std::map<std::string, U3dTexture*> textures;
    for (const Block& block : blocksOf(bytes, 0, bytes.size()))
    {
        BlockDecoder data(block.data);
        switch (block.type)
        {
        case 0x00443355:
            break;
        case 0xFFFFFF14:
        {
            const std::string name = data.text();
            const uint32_t type = data.u32();
            data.u32();
            // The data so far is plain bytes: name, type and attributes, then padding to four.
            size_t offset = (2 + name.size() + 8 + 3) / 4 * 4;
            const uint32_t count = le32(block.data, offset);
            const std::vector<Block> nested = blocksOf(block.data, offset + 4, block.data.size(), count);
            if (nested.size() != count || nested.empty())
                throw bad("modifier chain holds fewer blocks than it names");
            if (type == 0)
                readNodeChain(nested, content);
            else if (type == 1 && nested.front().type == 0xFFFFFF31)
            {
                readMeshDeclaration(nested.front(), content);
                meshDeclarations[content.meshes.back().name] = nested.front();
            }
            else if (type == 2 && nested.front().type == 0xFFFFFF55)
            {
                BlockDecoder texture(nested.front().data);
                U3dTexture entry;
                entry.name = texture.text();
                entry.height = texture.u32();
                entry.width = texture.u32();
                content.textures.push_back(entry);
            }
            else
                throw bad("unexpected modifier chain");
            break;
        }
        case 0xFFFFFF51:
            content.lights.push_back(data.text());
            break;
        case 0xFFFFFF53:
        {
            U3dShader shader;
            shader.name = data.text();
            data.u32();
            data.f32();
            data.u32();
            data.u32();
            data.u32();
            const uint32_t channels = data.u32();
            data.u32();
            shader.material = data.text();
            for (uint32_t c = 0; c < 8; ++c)
                if (channels & (1u << c))
                {
                    shader.textures.push_back(data.text());
                    data.f32();
                    data.u8();
                    data.u8();
                    data.f32();
                    data.u8();
                    for (int i = 0; i < 32; ++i)
                        data.f32();
                    data.u8();
                }
            content.shaders.push_back(shader);
            break;
        }
        case 0xFFFFFF54:
            content.materials.push_back(data.text());
            break;
        case 0xFFFFFF3B:
            readBaseMesh(block, meshDeclarations, content);
            break;
        case 0xFFFFFF5C:
        {
            const std::string name = data.text();
            data.u32();
            const size_t start = 2 + name.size() + 4;
            if (start > block.data.size())
                throw bad("truncated texture continuation");
            for (U3dTexture& texture : content.textures)
                if (texture.name == name)
                    texture.image.assign(block.data.begin() + start, block.data.end());
            break;
        }
        default:
            throw bad("unknown block type");
        }
    }
    return content;
}
} // namespace convertertest
