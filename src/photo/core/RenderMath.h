// Small vector and colour maths of the ray tracer: three floats with the usual operators.
#pragma once

#include <algorithm>
#include <cmath>

namespace yafaray
{
// Products of two vectors are taken per component, as colour filtering needs; the geometric
// products are the free functions dot and cross.
struct Vec3
{
    float x = 0.0f, y = 0.0f, z = 0.0f;

    Vec3() = default;
    constexpr Vec3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
    explicit constexpr Vec3(float v) : x(v), y(v), z(v) {}

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(const Vec3& o) const { return {x * o.x, y * o.y, z * o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(const Vec3& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float maxComponent() const { return std::max(x, std::max(y, z)); }
    // Components below zero count as black too, so a slightly negative colour is treated like
    // zero.
    bool isBlack() const { return x <= 0.0f && y <= 0.0f && z <= 0.0f; }
};

inline Vec3 operator*(float s, const Vec3& v)
{
    return v * s;
}
inline float dot(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(const Vec3& v)
{
    return std::sqrt(dot(v, v));
}
// A zero-length vector gives +z instead of dividing by zero.
inline Vec3 normalize(const Vec3& v)
{
    const float l = length(v);
    return l > 0.0f ? v / l : Vec3(0.0f, 0.0f, 1.0f);
}
// n has to have unit length: dir (1, -1, 0) on n (0, 1, 0) has dot -1 and becomes (1, 1, 0).
inline Vec3 reflect(const Vec3& dir, const Vec3& n)
{
    return dir - n * (2.0f * dot(dir, n));
}

// Two unit vectors that make an orthonormal frame with n.
inline void makeFrame(const Vec3& n, Vec3& u, Vec3& v)
{
    // For a unit n, taking the sign of n.z keeps sign + n.z at a magnitude of at least 1, so the
    // division below holds even at n = (0, 0, -1).
    const float sign = std::copysign(1.0f, n.z);
    const float a = -1.0f / (sign + n.z);
    const float b = n.x * n.y * a;
    u = Vec3(1.0f + sign * n.x * n.x * a, sign * b, -sign * n.x);
    v = Vec3(b, sign + n.y * n.y * a, -n.y);
}

// Unpolarised Fresnel reflectance for a ray meeting a surface with cosine cosI, going from a medium
// of index etaI into one of index etaT.
inline float fresnel(float cosI, float etaI, float etaT)
{
    cosI = std::clamp(cosI, 0.0f, 1.0f);
    // Snell's law. From index 1.5 into 1 at cosI 0.6, sinT is 1.5 * 0.8 = 1.2: no refracted ray
    // exists and all light is reflected.
    const float sinT = etaI / etaT * std::sqrt(std::max(0.0f, 1.0f - cosI * cosI));
    if (sinT >= 1.0f)
        return 1.0f;
    const float cosT = std::sqrt(std::max(0.0f, 1.0f - sinT * sinT));
    const float rs = (etaI * cosI - etaT * cosT) / (etaI * cosI + etaT * cosT);
    const float rp = (etaT * cosI - etaI * cosT) / (etaT * cosI + etaI * cosT);
    // The mean of both polarisations; head-on from index 1 into 1.5, rs is -0.2 and rp 0.2, which
    // gives 0.04.
    return 0.5f * (rs * rs + rp * rp);
}

constexpr float Pi = 3.14159265358979323846f;
} // namespace yafaray
