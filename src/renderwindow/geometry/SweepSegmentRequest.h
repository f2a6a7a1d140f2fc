// What one segment of a profile sweep needs: the segment, its cuts and joins, and the locked mesh
// buffers it writes into.
#pragma once

#include <OgreAxisAlignedBox.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>

class TextureSettings;

struct SweepSegmentRequest
{
    int* vertexCount = nullptr; // first free vertex; advanced on success
    int* indexCount = nullptr;  // indices already written; advanced on success
    void* userData = nullptr;   // passed through, never read
    const TextureSettings* mapping = nullptr;
    Ogre::Vector2 start = Ogre::Vector2::ZERO;
    Ogre::Vector2 end = Ogre::Vector2::ZERO;
    Ogre::Vector2 startNormal = Ogre::Vector2::ZERO; // outward normal of the outline at start and end
    Ogre::Vector2 endNormal = Ogre::Vector2::ZERO;
    Ogre::Vector2 startCut = Ogre::Vector2::ZERO; // directions of the cut lines at both ends
    Ogre::Vector2 endCut = Ogre::Vector2::ZERO;
    int32_t joinStart = 0;     // continues into a neighbour at the start: no cap there
    int32_t joinEnd = 0;       // continues into a neighbour at the end: no cap there
    int32_t interiorStart = 0; // the start ring is the previous segment's end ring, just before base
    float* vertices = nullptr; // 8 floats per vertex: position, normal, texture coordinate
    uint32_t* colours = nullptr;
    uint16_t* indices = nullptr;
    Ogre::AxisAlignedBox* bounds = nullptr; // receives the segment's box
    int32_t flipHeights = 0;
    int32_t yUp = 1; // the profile's height goes to the second component, else to the third
    const Ogre::Vector3* translation = nullptr;
    const Ogre::Quaternion* orientation = nullptr;
};
