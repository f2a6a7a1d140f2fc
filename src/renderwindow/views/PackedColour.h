// Colours packed for vertex buffers in the render system's preferred colour format.
#pragma once

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreHardwareVertexBuffer.h>

inline Ogre::VertexElementType packedColourType()
{
    return Ogre::VertexElement::getBestColourVertexElementType();
}

inline Ogre::uint32 packedColour(const Ogre::ColourValue& colour)
{
    return Ogre::VertexElement::convertColourValue(colour, packedColourType());
}
