#include "SceneViewConfig.h"

#include <OGRE/OgreConfigFile.h>
#include <OGRE/OgreStringConverter.h>

#include <sstream>

namespace
{
double readReal(const Ogre::ConfigFile& file, const std::string& key, const std::string& section)
{
    return Ogre::StringConverter::parseReal(file.getSetting(key, section));
}

Ogre::ColourValue unpackRgba(const std::string& text)
{
    const Ogre::uint32 packed = Ogre::StringConverter::parseUnsignedInt(text);
    return Ogre::ColourValue(((packed >> 24) & 0xFF) / 255.0f, ((packed >> 16) & 0xFF) / 255.0f,
                             ((packed >> 8) & 0xFF) / 255.0f, (packed & 0xFF) / 255.0f);
}
} // namespace

std::string configPathFor(const std::string& source)
{
    const std::string stem = source.size() >= 4 ? source.substr(0, source.size() - 4) : std::string();
    return stem + "cfg";
}

SceneViewConfig readSceneViewConfig(const std::string& path, std::ostream& out)
{
    SceneViewConfig config;
    Ogre::ConfigFile file;
    file.load(path, "\t:=", true);

    CameraSettings& camera = config.camera;
    camera.TargetX = readReal(file, "TargetX", "Camera");
    camera.TargetY = readReal(file, "TargetY", "Camera");
    camera.TargetZ = readReal(file, "TargetZ", "Camera");
    camera.CamVectorX = readReal(file, "CamVectorX", "Camera");
    camera.CamVectorY = readReal(file, "CamVectorY", "Camera");
    camera.CamVectorZ = readReal(file, "CamVectorZ", "Camera");
    camera.Orbit = readReal(file, "Orbit", "Camera");
    camera.Roll = readReal(file, "Roll", "Camera");
    camera.FOV = readReal(file, "FOV", "Camera");

    LightSettings& lights = config.lights;
    lights.dirX = readReal(file, "DirX", "Lights");
    lights.dirY = readReal(file, "DirY", "Lights");
    lights.dirZ = readReal(file, "DirZ", "Lights");
    lights.diffuse = unpackRgba(file.getSetting("DirDiffuseRGBA", "Lights"));
    lights.ambient = unpackRgba(file.getSetting("AmbientRGBA", "Lights"));
    lights.specular = unpackRgba(file.getSetting("DirSpecularRGBA", "Lights"));

    MeshHierarchy& hierarchy = config.hierarchy;
    hierarchy.meshCount = Ogre::StringConverter::parseInt(file.getSetting("MeshCount", "Hierarchy"));
    for (const std::string& name : file.getMultiSetting("MeshName", "Hierarchy"))
        hierarchy.names.push_back(name);
    for (const std::string& relation : file.getMultiSetting("relation", "Hierarchy"))
    {
        std::istringstream words(relation);
        std::vector<int> list;
        std::string word;
        while (words >> word)
            list.push_back(Ogre::StringConverter::parseInt(word));
        if (list.empty())
            return config;
        hierarchy.relations.push_back(list);
    }
    for (const std::string& parent : file.getMultiSetting("MeshParent", "Hierarchy"))
        hierarchy.parents.push_back(Ogre::StringConverter::parseInt(parent));

    if (hierarchy.names.size() != hierarchy.parents.size() ||
        hierarchy.names.size() != hierarchy.relations.size())
        return config;
    for (size_t i = 0; i < hierarchy.names.size(); ++i)
    {
        out << hierarchy.names[i] << "\n" << hierarchy.parents[i] << "\n";
        for (int index : hierarchy.relations[i])
            out << index << " ";
        out << "\n";
    }
    config.valid = true;
    return config;
}

std::string checkSceneViewIndices(const MeshHierarchy& hierarchy, unsigned subMeshCount)
{
    const int items = static_cast<int>(hierarchy.names.size());
    for (int i = 0; i < items; ++i)
    {
        const int parent = hierarchy.parents[i];
        if (parent < -1 || parent >= items)
            return "item " + std::to_string(i) + " has the parent index " + std::to_string(parent);
        for (int subMesh : hierarchy.relations[i])
            if (subMesh < 0 || static_cast<unsigned>(subMesh) >= subMeshCount)
                return "item " + std::to_string(i) + " names the sub-mesh " + std::to_string(subMesh) +
                       " of a mesh with " + std::to_string(subMeshCount);
    }
    return std::string();
}
