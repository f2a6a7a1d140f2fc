// Pixels handed to the renderer with a texture: 8-bit R, G, B, A per pixel, rows top to bottom.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct ImageBuffer
{
    ImageBuffer(int w, int h)
        : data(size_t(w > 0 ? w : 0) * size_t(h > 0 ? h : 0) * 4, 0), width(w), height(h)
    {
    }

    uint8_t* pixel(int x, int y) { return data.data() + (size_t(x) + size_t(y) * size_t(width)) * 4; }
    const uint8_t* pixel(int x, int y) const
    {
        return data.data() + (size_t(x) + size_t(y) * size_t(width)) * 4;
    }

    std::vector<uint8_t> data;
    int width;
    int height;
};
