// Small manual meshes of the scene objects: boxes whose faces can be told apart by their index
// range, with vertex colours for selection highlights, readable for picking.
#pragma once

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreVector.h>

#include <string>

class SceneMesh
{
  public:
    // Vertices and indices of one box face: faces are quads of 4 vertices and 6 indices.
    static constexpr int VerticesPerFace = 4;
    static constexpr int IndicesPerFace = 6;

    // A box from the origin to size (scene axes) in one sub-mesh. The two faces across
    // firstAxis come first (min side, then max side), then the min and max faces of the next
    // axis and of the one after it.
    static Ogre::MeshPtr createBox(const std::string& name, const Ogre::Vector3& size, int firstAxis,
                                   const std::string& material);
    // Writes a colour into count vertex colours from first, in the render system's format.
    static void setVertexColours(const Ogre::MeshPtr& mesh, size_t first, size_t count,
                                 const Ogre::ColourValue& colour);
    static void destroy(const std::string& name);
};
