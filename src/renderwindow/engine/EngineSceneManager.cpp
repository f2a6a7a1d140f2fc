#include "renderwindow/engine/EngineSceneManager.h"

namespace
{
class Factory : public Ogre::SceneManagerFactory
{
  public:
    Ogre::SceneManager* createInstance(const Ogre::String& instanceName) override
    {
        return new EngineSceneManager(instanceName);
    }
    void destroyInstance(Ogre::SceneManager* instance) override { delete instance; }

  protected:
    void initMetaData() const override
    {
        mMetaData.typeName = EngineSceneManager::TypeName;
        mMetaData.worldGeometrySupported = false;
    }
};
} // namespace

const Ogre::String EngineSceneManager::TypeName = "EngineSceneManager";

std::unique_ptr<Ogre::SceneManagerFactory> EngineSceneManager::makeFactory()
{
    return std::make_unique<Factory>();
}

void EngineSceneManager::_findVisibleObjects(Ogre::Camera* camera, Ogre::VisibleObjectsBoundsInfo* bounds,
                                             bool onlyShadowCasters)
{
    if (m_search)
        m_search->findVisibleObjects(*this, camera, bounds, onlyShadowCasters);
    else
        Ogre::SceneManager::_findVisibleObjects(camera, bounds, onlyShadowCasters);
}
