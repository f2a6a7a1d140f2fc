// The names of the view kinds, the labels of the four screen edges of each kind, and the choice of
// a plane view for a board face.
#pragma once

#include "codes/DimensionNames.h"

#include <OGRE/OgreVector.h>

#include <string>
#include <utility>

// The four side labels, clockwise from the top edge of the screen.
struct ViewTypeInfo
{
    std::string top;
    std::string right;
    std::string bottom;
    std::string left;
};

namespace viewtypes
{
constexpr int Count = 10;
// The name of a view kind 0-9; "None" outside that range.
const std::string& name(int type);
// The side labels of a view kind 0-9; those of "None" outside that range.
const ViewTypeInfo& info(int type);
} // namespace viewtypes

// The plane view that shows a board surface (0 or 1) head-on, by the board's orientation.
std::pair<std::string, const ViewTypeInfo*> viewTypeForOrientation(ThicknessAxis orientation, int surface);
// The plane view that faces a board edge running along direction, by the board's orientation.
std::pair<std::string, const ViewTypeInfo*> viewTypeForDirection(ThicknessAxis orientation,
                                                                 Ogre::Vector2 direction);
