#include "IdtfText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace idtf
{
std::ostream& writeIndented(std::ostream& out, const std::string& text, int tabs)
{
    for (int i = 0; i < tabs; ++i)
        out << '\t';
    out << text << '\n';
    return out;
}

std::string stripQuotes(const std::string& name)
{
    std::string result = name;
    result.erase(std::remove(result.begin(), result.end(), '"'), result.end());
    return result;
}

std::string realText(float value)
{
    // A value too small for a normal float (a denormal) reads back as an underflow: written as 0.
    if (std::fpclassify(value) == FP_SUBNORMAL)
        value = 0.0f;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

std::string positionText(float value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9f", static_cast<double>(value));
    return buffer;
}

std::string colourToText(const Ogre::ColourValue& colour)
{
    return realText(colour.r) + " " + realText(colour.g) + " " + realText(colour.b) + " " +
           realText(colour.a);
}

std::string boolToText(bool value)
{
    return value ? "TRUE" : "FALSE";
}

std::string compareFunctionToText(Ogre::CompareFunction function)
{
    switch (function)
    {
    case Ogre::CMPF_ALWAYS_FAIL:
        return "NEVER";
    case Ogre::CMPF_ALWAYS_PASS:
        return "ALWAYS";
    case Ogre::CMPF_LESS:
        return "LESS";
    case Ogre::CMPF_LESS_EQUAL:
        return "LEQUAL";
    case Ogre::CMPF_EQUAL:
        return "EQUAL";
    case Ogre::CMPF_NOT_EQUAL:
        return "NOT_EQUAL";
    case Ogre::CMPF_GREATER_EQUAL:
        return "GEQUAL";
    case Ogre::CMPF_GREATER:
        return "GREATER";
    }
    return "ALWAYS";
}

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}
} // namespace idtf
