/*
 * Reads scene parameters by name and expected type. Each getter finds the entry and tests which
 * type it holds; a missing name or an unsuitable type gives the fallback without any error. Only
 * the bool, int and float getters convert, and only from the number types they test for.
 */
#include "paraMap_t.h"

namespace yafaray
{
std::string paraMap_t::getString(const std::string& name, const std::string& fallback) const
{
    auto it = m_values.find(name);
    if (it == m_values.end())
        return fallback;
    if (const auto* s = std::get_if<std::string>(&it->second))
        return *s;
    return fallback;
}

bool paraMap_t::getBool(const std::string& name, bool fallback) const
{
    auto it = m_values.find(name);
    if (it == m_values.end())
        return fallback;
    if (const auto* b = std::get_if<bool>(&it->second))
        return *b;
    // An int counts as true unless it is 0; a double is not accepted, so 1.0 gives the fallback.
    if (const auto* i = std::get_if<int>(&it->second))
        return *i != 0;
    return fallback;
}

int paraMap_t::getInt(const std::string& name, int fallback) const
{
    auto it = m_values.find(name);
    if (it == m_values.end())
        return fallback;
    if (const auto* i = std::get_if<int>(&it->second))
        return *i;
    // The fraction is cut off towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (const auto* d = std::get_if<double>(&it->second))
        return int(*d);
    return fallback;
}

double paraMap_t::getFloat(const std::string& name, double fallback) const
{
    auto it = m_values.find(name);
    if (it == m_values.end())
        return fallback;
    if (const auto* d = std::get_if<double>(&it->second))
        return *d;
    // Whole numbers stored as int are accepted too, so a scene may give 1 where 1.0 is meant.
    if (const auto* i = std::get_if<int>(&it->second))
        return *i;
    return fallback;
}

colorA_t paraMap_t::getColor(const std::string& name, const colorA_t& fallback) const
{
    auto it = m_values.find(name);
    if (it == m_values.end())
        return fallback;
    if (const auto* c = std::get_if<colorA_t>(&it->second))
        return *c;
    return fallback;
}

point3d_t paraMap_t::getPoint(const std::string& name, const point3d_t& fallback) const
{
    auto it = m_values.find(name);
    if (it == m_values.end())
        return fallback;
    if (const auto* p = std::get_if<point3d_t>(&it->second))
        return *p;
    return fallback;
}

// Null can mean a missing name, another type or a stored null pointer; the caller cannot tell them
// apart.
void* paraMap_t::getVoid(const std::string& name) const
{
    auto it = m_values.find(name);
    if (it == m_values.end())
        return nullptr;
    if (auto* const* p = std::get_if<void*>(&it->second))
        return *p;
    return nullptr;
}
} // namespace yafaray
