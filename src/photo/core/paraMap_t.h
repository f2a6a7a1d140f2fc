// A named parameter list as the renderer's scene calls set it: strings, flags, numbers, colours,
// points and raw pointers, looked up by name with a default.
#pragma once

#include "RenderMath.h"

#include <map>
#include <string>
#include <variant>

namespace yafaray
{
struct colorA_t
{
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
    Vec3 rgb() const { return {r, g, b}; }
};

struct point3d_t
{
    double x = 0.0, y = 0.0, z = 0.0;
    Vec3 vec() const { return {float(x), float(y), float(z)}; }
};

class paraMap_t
{
  public:
    using Value = std::variant<std::string, bool, int, double, colorA_t, point3d_t, void*>;

    void clear() { m_values.clear(); }
    void set(const std::string& name, Value value) { m_values[name] = std::move(value); }
    bool has(const std::string& name) const { return m_values.count(name) != 0; }

    std::string getString(const std::string& name, const std::string& fallback = std::string()) const;
    bool getBool(const std::string& name, bool fallback) const;
    int getInt(const std::string& name, int fallback) const;
    // Ints are accepted where a float is asked for and the other way round (truncated).
    double getFloat(const std::string& name, double fallback) const;
    colorA_t getColor(const std::string& name, const colorA_t& fallback) const;
    point3d_t getPoint(const std::string& name, const point3d_t& fallback) const;
    void* getVoid(const std::string& name) const;

  private:
    std::map<std::string, Value> m_values;
};
} // namespace yafaray
