// The engine's scene manager: Ogre's default one, whose search for the objects a camera sees can be
// handed to another owner (the board batches pass over the boards they draw themselves).
#pragma once

#include <OGRE/OgreSceneManager.h>

#include <memory>

class EngineSceneManager : public Ogre::SceneManager
{
  public:
    // Puts the objects of the scene that the camera sees on the scene's render queue, as
    // Ogre::SceneManager::_findVisibleObjects does.
    class VisibleObjectsSearch
    {
      public:
        virtual ~VisibleObjectsSearch() = default;
        virtual void findVisibleObjects(Ogre::SceneManager& scene, Ogre::Camera* camera,
                                        Ogre::VisibleObjectsBoundsInfo* bounds, bool onlyShadowCasters) = 0;
    };

    static const Ogre::String TypeName;
    // What Ogre::Root::createSceneManager makes an EngineSceneManager with, under TypeName.
    static std::unique_ptr<Ogre::SceneManagerFactory> makeFactory();

    explicit EngineSceneManager(const Ogre::String& name) : Ogre::SceneManager(name) {}
    const Ogre::String& getTypeName() const override { return TypeName; }

    // Null: Ogre's own search.
    void setVisibleObjectsSearch(VisibleObjectsSearch* search) { m_search = search; }
    VisibleObjectsSearch* getVisibleObjectsSearch() const { return m_search; }

    void _findVisibleObjects(Ogre::Camera* camera, Ogre::VisibleObjectsBoundsInfo* bounds,
                             bool onlyShadowCasters) override;

  private:
    VisibleObjectsSearch* m_search = nullptr;
};
