/*
 * Gathers RGBA floats in memory and writes them as one OpenEXR file on flush. Pixels may arrive in
 * any order, and those never set stay 0 in all four channels. The buffer is kept after a flush, so
 * a later flush writes the whole image again.
 */
#include "outEXR_t.h"

#include <OpenEXR/ImfChannelList.h>
#include <OpenEXR/ImfFrameBuffer.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfOutputFile.h>
#include <OpenEXR/ImfRgbaFile.h>

#include <Imath/half.h>

#include <cstdio>
#include <exception>

namespace yafaray
{
// A negative size becomes 0 and a null name becomes empty, and flush then writes nothing. m_pixels
// is sized from the clamped members, so it has to stay declared after them.
outEXR_t::outEXR_t(int width, int height, const char* fileName, const std::string& flags)
    : m_width(std::max(0, width)), m_height(std::max(0, height)), m_fileName(fileName ? fileName : ""),
      m_float(flags.find("float") != std::string::npos),
      m_pixels(size_t(m_width) * size_t(m_height) * 4, 0.0f)
{
}

bool outEXR_t::putPixel(int x, int y, const float* c, int channels)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    float* p = &m_pixels[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
    p[0] = c[0];
    p[1] = c[1];
    p[2] = c[2];
    // A pixel without alpha counts as opaque.
    p[3] = channels > 3 ? c[3] : 1.0f;
    return true;
}

void outEXR_t::flush()
{
    // Reset first, so that an early return or an exception leaves written() false.
    m_written = false;
    if (m_width == 0 || m_height == 0 || m_fileName.empty())
        return;
    try
    {
        Imf::Header header(m_width, m_height);
        const Imf::PixelType type = m_float ? Imf::FLOAT : Imf::HALF;
        const char* names[4] = {"R", "G", "B", "A"};
        for (const char* name : names)
            header.channels().insert(name, Imf::Channel(type));
        Imf::OutputFile file(m_fileName.c_str(), header);
        Imf::FrameBuffer frame;
        // Declared outside the branch because the frame buffer keeps plain pointers into it until
        // writePixels is done.
        std::vector<half> halves;
        if (m_float)
        {
            // The channels are interleaved: each slice starts c floats in and steps four floats
            // per pixel, so at width 100 a row spans 1600 bytes.
            for (int c = 0; c < 4; ++c)
                frame.insert(names[c], Imf::Slice(Imf::FLOAT, reinterpret_cast<char*>(m_pixels.data() + c),
                                                  sizeof(float) * 4, sizeof(float) * 4 * size_t(m_width)));
        }
        else
        {
            halves.resize(m_pixels.size());
            for (size_t i = 0; i < m_pixels.size(); ++i)
                halves[i] = half(m_pixels[i]);
            for (int c = 0; c < 4; ++c)
                frame.insert(names[c], Imf::Slice(Imf::HALF, reinterpret_cast<char*>(halves.data() + c),
                                                  sizeof(half) * 4, sizeof(half) * 4 * size_t(m_width)));
        }
        file.setFrameBuffer(frame);
        file.writePixels(m_height);
        m_written = true;
    }
    catch (const std::exception& e)
    {
        // The failure ends here; callers learn of it through written().
        std::fprintf(stderr, "Renderer: cannot write %s: %s\n", m_fileName.c_str(), e.what());
    }
}
} // namespace yafaray
