#include "renderwindow/scene/SceneHooks.h"

#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/scene/BoardMaterials.h"

void installSceneHooks()
{
    BoardMaterials::setColourMaterialMaker(
        [](const std::string& name, const Ogre::ColourValue& colour) -> EngineMaterial*
        {
            OgreEngine* engine = OgreEngine::getInstance();
            return engine ? engine->getColourMaterial(name, 0, colour, 0.0) : nullptr;
        });
}
