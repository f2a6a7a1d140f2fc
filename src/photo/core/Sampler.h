// Random numbers and sample patterns of the ray tracer: a small per-thread generator and the R2
// low-discrepancy sequence, rotated per pixel so neighbouring pixels do not share a pattern.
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
    uint64_t m_state;
};
} // namespace yafaray
