// The data of one U3D block, written through the format's arithmetic coder: plain values use the
// fixed 8-bit context (and so stand as their own bytes while nothing compressed precedes them),
// compressed values use static or adaptive contexts.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace u3d
{
// Context numbers of the coder.
enum : uint32_t
{
    contextBaseShadingId = 1,
    contextStaticFull = 0x400,
    contextMaxRange = contextStaticFull + 0x3FFF,
};

class U3dBitStream
{
  public:
    void writeU8(uint8_t value);
    void writeU16(uint16_t value);
    void writeU32(uint32_t value);
    void writeU64(uint64_t value);
    void writeI32(int32_t value);
    void writeF32(float value);
    void writeString(const std::string& text);
    // A value in a static context of the given range (contextStaticFull + range) or in an adaptive one.
    void writeCompressedU32(uint32_t context, uint32_t value);
    // Raw bytes, aligned to a byte first; for image data and nested blocks.
    void writeBytes(const std::vector<uint8_t>& bytes);
    // Pads with zero bytes to a multiple of four bytes from the start of the data.
    void alignTo4();

    // The finished data: the coder is flushed when compressed values were written.
    std::vector<uint8_t> finish();

  private:
    struct Histogram
    {
        std::vector<uint32_t> counts{1}; // symbol 0 is the escape
        uint32_t total = 1;
    };

    void writeSymbol(uint32_t context, uint32_t symbol, bool& escaped);
    void writeBit(uint32_t bit);
    void addSymbol(uint32_t context, uint32_t symbol);
    void frequencies(uint32_t context, uint32_t symbol, uint32_t& cumulative, uint32_t& frequency,
                     uint32_t& total) const;

    std::vector<uint8_t> m_bytes;
    uint64_t m_bitCount = 0;
    uint32_t m_low = 0;
    uint32_t m_high = 0xFFFF;
    uint32_t m_underflow = 0;
    bool m_compressed = false;
    std::map<uint32_t, Histogram> m_histograms;
};
} // namespace u3d
