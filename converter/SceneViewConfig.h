// The scene view configuration written beside the exported mesh: camera, light and hierarchy.
#pragma once

#include <OGRE/OgreColourValue.h>

#include <ostream>
#include <string>
#include <vector>

struct CameraSettings
{
    double TargetX = 0, TargetY = 0, TargetZ = 0;
    double CamVectorX = 0, CamVectorY = 0, CamVectorZ = 0;
    double Orbit = 0;
    double Roll = 0; // radians
    double FOV = 0;  // radians
};

struct MeshHierarchy
{
    int meshCount = 0;
    std::vector<std::vector<int>> relations; // sub-mesh indices per item
    std::vector<int> parents;                // parent item per item, -1 for a root
    std::vector<std::string> names;
};

struct LightSettings
{
    double dirX = 0, dirY = 0, dirZ = 0;
    Ogre::ColourValue diffuse = Ogre::ColourValue(1, 1, 1, 1);
    Ogre::ColourValue specular = Ogre::ColourValue(1, 1, 1, 1);
    Ogre::ColourValue ambient = Ogre::ColourValue(1, 1, 1, 1);
};

struct SceneViewConfig
{
    CameraSettings camera;
    MeshHierarchy hierarchy;
    LightSettings lights;
    std::vector<std::string> boundsNodeNames;
    bool valid = false;
};

// Reads the configuration file; throws Ogre::Exception when it cannot be opened. The hierarchy
// listing goes to out. A configuration whose lists do not match stays not valid.
SceneViewConfig readSceneViewConfig(const std::string& path, std::ostream& out);

// Checks the indices of a valid configuration against the mesh: parent indices within the items,
// sub-mesh indices within the mesh. Returns an empty text when they are sound, else what is wrong.
std::string checkSceneViewIndices(const MeshHierarchy& hierarchy, unsigned subMeshCount);

// The configuration path of a source: its last four characters replaced by "cfg".
std::string configPathFor(const std::string& source);
