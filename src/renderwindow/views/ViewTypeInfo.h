// The names of the view kinds, the labels of the four screen edges of each kind, and the choice of
// a plane view for a board face.
#pragma once

#include "codes/ViewType.h"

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
// The name of a view kind; "None" for a value outside the kinds.
const std::string& name(ViewType type);
// The side labels of a view kind; those of "None" for a value outside the kinds.
const ViewTypeInfo& info(ViewType type);
} // namespace viewtypes

// The plane view that shows a board surface (0 or 1) head-on, by the board's orientation.
std::pair<std::string, const ViewTypeInfo*> viewTypeForOrientation(int orientation, int surface);
// The plane view that faces a board edge running along direction, by the board's orientation.
std::pair<std::string, const ViewTypeInfo*> viewTypeForDirection(int orientation, Ogre::Vector2 direction);
