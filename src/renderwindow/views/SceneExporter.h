// Writes what the scene shows as the three files the 3D PDF converter reads: out.mesh (one combined
// mesh in world coordinates), out.material (the materials under new names) and out.cfg (camera,
// light and the hierarchy of the exported objects).
#pragma once

#include <map>
#include <string>

namespace Ogre
{
class Camera;
class SceneManager;
} // namespace Ogre

class SceneExporter
{
  public:
    SceneExporter(Ogre::SceneManager* sceneManager, const Ogre::Camera* camera);

    // textures maps engine texture names to the files the converter loads instead; objectNames maps
    // scene object ids to display names. An empty scene leaves none of the three files behind.
    // False when the files could not be written.
    bool exportScene(const std::map<std::string, std::string>& textures,
                     const std::map<int, std::string>& objectNames, const std::string& folder);

    // A name as one line of the configuration file: line breaks and other control characters
    // become blanks.
    static std::string configValue(const std::string& name);

  private:
    Ogre::SceneManager* m_sceneManager;
    const Ogre::Camera* m_camera;
};
