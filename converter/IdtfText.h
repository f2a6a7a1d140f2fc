// Text conventions of the IDTF writer: indented lines, numbers, colours and flags.
#pragma once

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreCommon.h>

#include <ostream>
#include <string>

namespace idtf
{
std::ostream& writeIndented(std::ostream& out, const std::string& text, int tabs);
std::string stripQuotes(const std::string& name);
// A single-precision value as C's %g formats it.
std::string realText(float value);
// A vertex coordinate in fixed notation with nine decimals.
std::string positionText(float value);
std::string colourToText(const Ogre::ColourValue& colour);
std::string boolToText(bool value);
std::string compareFunctionToText(Ogre::CompareFunction function);
std::string quoted(const std::string& text);
} // namespace idtf
