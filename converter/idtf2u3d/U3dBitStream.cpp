#include "U3dBitStream.h"

#include <algorithm>
#include <cstring>

namespace u3d
{
namespace
{
const uint32_t halfMask = 0x8000;
const uint32_t quarterMask = 0x4000;
// The fixed context of plain bytes: 256 symbols of equal frequency.
const uint32_t context8 = 0;
// Frequencies are halved once a histogram's total reaches this.
const uint32_t histogramLimit = 0x1FFF;
const uint32_t maximumHistogramSymbol = 0xFFFF;

uint32_t swapBits8(uint32_t value)
{
    uint32_t result = 0;
    for (int i = 0; i < 8; ++i)
        if (value & (1u << i))
            result |= 1u << (7 - i);
    return result;
}
} // namespace

void U3dBitStream::writeBit(uint32_t bit)
{
    const uint64_t byte = m_bitCount / 8;
    if (byte >= m_bytes.size())
        m_bytes.push_back(0);
    if (bit & 1)
        m_bytes[byte] |= static_cast<uint8_t>(1u << (m_bitCount % 8));
    ++m_bitCount;
}

void U3dBitStream::frequencies(uint32_t context, uint32_t symbol, uint32_t& cumulative, uint32_t& frequency,
                               uint32_t& total) const
{
    if (context == context8 || context >= contextStaticFull)
    {
        total = context == context8 ? 256 : context - contextStaticFull;
        cumulative = symbol - 1;
        frequency = 1;
        return;
    }
    auto found = m_histograms.find(context);
    static const Histogram fresh;
    const Histogram& histogram = found == m_histograms.end() ? fresh : found->second;
    total = histogram.total;
    cumulative = 0;
    frequency = symbol < histogram.counts.size() ? histogram.counts[symbol] : 0;
    for (uint32_t i = 0; i < symbol && i < histogram.counts.size(); ++i)
        cumulative += histogram.counts[i];
}

void U3dBitStream::addSymbol(uint32_t context, uint32_t symbol)
{
    if (context == context8 || context >= contextStaticFull || symbol >= maximumHistogramSymbol)
        return;
    Histogram& histogram = m_histograms[context];
    if (histogram.total >= histogramLimit)
    {
        histogram.total = 0;
        for (uint32_t& count : histogram.counts)
        {
            count >>= 1;
            histogram.total += count;
        }
        // The escape keeps a frequency of at least one.
        ++histogram.counts[0];
        ++histogram.total;
    }
    if (symbol >= histogram.counts.size())
        histogram.counts.resize(symbol + 1, 0);
    ++histogram.counts[symbol];
    ++histogram.total;
}

void U3dBitStream::writeSymbol(uint32_t context, uint32_t symbol, bool& escaped)
{
    uint32_t cumulative = 0, frequency = 0, total = 0;
    frequencies(context, symbol, cumulative, frequency, total);
    if (frequency == 0)
    {
        symbol = 0;
        frequencies(context, symbol, cumulative, frequency, total);
    }
    escaped = symbol == 0;

    const uint64_t range = m_high + 1 - m_low;
    m_high = static_cast<uint32_t>(m_low + range * (cumulative + frequency) / total - 1);
    m_low = static_cast<uint32_t>(m_low + range * cumulative / total);
    addSymbol(context, symbol);

    while ((m_high & halfMask) == (m_low & halfMask))
    {
        const uint32_t bit = m_low >> 15;
        writeBit(bit);
        for (; m_underflow > 0; --m_underflow)
            writeBit(bit ^ 1);
        m_low = (m_low << 1) & 0xFFFF;
        m_high = ((m_high << 1) | 1) & 0xFFFF;
    }
    while ((m_low & quarterMask) && !(m_high & quarterMask))
    {
        m_low = (m_low & 0x3FFF) << 1;
        m_high = ((m_high & 0x3FFF) << 1) | halfMask | 1;
        ++m_underflow;
    }
}

void U3dBitStream::writeU8(uint8_t value)
{
    bool escaped = false;
    writeSymbol(context8, swapBits8(value) + 1, escaped);
}

void U3dBitStream::writeU16(uint16_t value)
{
    writeU8(static_cast<uint8_t>(value & 0xFF));
    writeU8(static_cast<uint8_t>(value >> 8));
}

void U3dBitStream::writeU32(uint32_t value)
{
    writeU16(static_cast<uint16_t>(value & 0xFFFF));
    writeU16(static_cast<uint16_t>(value >> 16));
}

void U3dBitStream::writeU64(uint64_t value)
{
    writeU32(static_cast<uint32_t>(value & 0xFFFFFFFFu));
    writeU32(static_cast<uint32_t>(value >> 32));
}

void U3dBitStream::writeI32(int32_t value)
{
    writeU32(static_cast<uint32_t>(value));
}

void U3dBitStream::writeF32(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeU32(bits);
}

void U3dBitStream::writeString(const std::string& text)
{
    // A string's length is 16 bits; longer names are cut.
    const size_t length = std::min<size_t>(text.size(), 0xFFFF);
    writeU16(static_cast<uint16_t>(length));
    for (size_t i = 0; i < length; ++i)
        writeU8(static_cast<uint8_t>(text[i]));
}

void U3dBitStream::writeCompressedU32(uint32_t context, uint32_t value)
{
    m_compressed = true;
    if (context == 0 || context >= contextMaxRange)
    {
        writeU32(value);
        return;
    }
    bool escaped = false;
    writeSymbol(context, value + 1, escaped);
    if (escaped)
    {
        writeU32(value);
        addSymbol(context, value + 1);
    }
}

void U3dBitStream::writeBytes(const std::vector<uint8_t>& bytes)
{
    for (uint8_t byte : bytes)
        writeU8(byte);
}

void U3dBitStream::alignTo4()
{
    // Only used between plain values, where the coder stands on a byte boundary.
    while ((m_bitCount + 7) / 8 % 4 != 0)
        writeU8(0);
}

std::vector<uint8_t> U3dBitStream::finish()
{
    if (m_compressed)
        writeU32(0);
    std::vector<uint8_t> data = m_bytes;
    data.resize((m_bitCount + 7) / 8);
    return data;
}
} // namespace u3d
