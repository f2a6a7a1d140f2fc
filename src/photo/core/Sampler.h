// Random numbers and sample patterns of the ray tracer: a small per-thread generator, the R2
// low-discrepancy sequence and the per-pixel shifts that keep neighbouring pixels from sharing a
// pattern.
#pragma once

#include <cstdint>

namespace yafaray
{
class Sampler
{
  public:
    explicit Sampler(uint64_t seed = 0x9e3779b97f4a7c15ull) : m_state(seed ? seed : 1) {}

    void reseed(uint64_t seed) { m_state = mix(seed) | 1; }
    // Uniform in [0, 1).
    float next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return float(m_state >> 40) * (1.0f / 16777216.0f);
    }
    // Point n of the two-dimensional R2 sequence shifted by (ox, oy), modulo 1.
    static void r2(uint32_t n, float ox, float oy, float& u, float& v)
    {
        const double a1 = 0.7548776662466927, a2 = 0.5698402909980532;
        u = float(frac(ox + a1 * (n + 1)));
        v = float(frac(oy + a2 * (n + 1)));
    }
    // A pixel's shift of one sample stream: a Kronecker sequence along the pixel's Morton order, so
    // the shifts of neighbouring pixels spread evenly over the unit square and their errors tend
    // to cancel under the pixel filter. The same pixel keeps its shift from pass to pass.
    static void pixelShift(uint32_t x, uint32_t y, uint32_t stream, float& u, float& v)
    {
        const uint32_t n = stream % 2 ? morton(y, x) : morton(x, y);
        const double g1 = 0.6180339887498949, g2 = 0.4142135623730951;
        u = float(frac(0.5 + 0.3183098861837907 * stream + g1 * n));
        v = float(frac(0.5 + 0.2360679774997897 * stream + g2 * n));
    }
    static uint32_t morton(uint32_t x, uint32_t y) { return spread(x) | (spread(y) << 1); }
    static uint64_t mix(uint64_t x)
    {
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdull;
        x ^= x >> 33;
        x *= 0xc4ceb9fe1a85ec53ull;
        x ^= x >> 33;
        return x;
    }

  private:
    static double frac(double v) { return v - double(int64_t(v)); }
    // The low 16 bits of x on the even bit positions.
    static uint32_t spread(uint32_t x)
    {
        x &= 0xffffu;
        x = (x | (x << 8)) & 0x00ff00ffu;
        x = (x | (x << 4)) & 0x0f0f0f0fu;
        x = (x | (x << 2)) & 0x33333333u;
        x = (x | (x << 1)) & 0x55555555u;
        return x;
    }
    uint64_t m_state;
};
} // namespace yafaray
