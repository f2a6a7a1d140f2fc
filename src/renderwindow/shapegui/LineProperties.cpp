// The line record of the shape toolbar.
#include "renderwindow/shapegui/LineProperties.h"

#include <cmath>

void LineProperties::fromEnds()
{
    delta = second - first;
    length = std::sqrt(double(delta.x) * delta.x + double(delta.y) * delta.y);
    angle = std::atan2(double(delta.y), double(delta.x)) * 180.0 / M_PI;
}

void LineProperties::fromLengthAndAngle()
{
    const double a = double(float(angle)) * M_PI / 180.0;
    second = first + Ogre::Vector2(float(length * std::cos(a)), float(length * std::sin(a)));
    delta = second - first;
}

void LineProperties::setEnds(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    first = a;
    second = b;
    fromEnds();
}

void LineProperties::setFirst(const Ogre::Vector2& a)
{
    first = a;
    fromEnds();
}

void LineProperties::setSecond(const Ogre::Vector2& b)
{
    second = b;
    fromEnds();
}

void LineProperties::setDelta(const Ogre::Vector2& d)
{
    second = first + d;
    fromEnds();
}

void LineProperties::setLength(double value)
{
    length = value;
    fromLengthAndAngle();
}

void LineProperties::setAngle(double value)
{
    angle = value;
    fromLengthAndAngle();
}
