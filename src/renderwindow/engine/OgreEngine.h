// The process-wide owner of Ogre: render system, scene manager, resources, overlays, materials,
// textures, lights, the registries of scene objects and in-view editors, picking, and the
// message sink.
#pragma once

#include "renderwindow/engine/EditorHooks.h"
#include "renderwindow/engine/EditorRegistry.h"
#include "renderwindow/engine/EngineMaterial.h"

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreRay.h>
#include <OGRE/OgreString.h>
#include <OGRE/OgreVector.h>

#include <QPixmap>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class QWindow;
class ISceneObject;
class OgreContourEditor;
class OgreSlantingEditor;
class OgreTextAreaOverlayElementExFactory;
class OgreDimensionOverlayElementFactory;
class ViewSettings;
class SelectionManager;
class LogManager;

namespace Ogre
{
class Root;
class SceneManager;
class SceneManagerFactory;
class RaySceneQuery;
class RenderWindow;
class OverlaySystem;
class Entity;
class DefaultHardwareBufferManager;
class GLContext;
} // namespace Ogre

class OgreEngine
{
  public:
    // Where the engine finds its plug-ins, resources and log. create() uses defaultOptions().
    struct Options
    {
        // Folder of the plug-in libraries; plug-ins are only ever loaded from here.
        std::string pluginFolder;
        // Plug-in names without extension, loaded in order; render systems register in this order.
        std::vector<std::string> plugins;
        // Folder that holds resources.cfg, with a trailing separator.
        std::string resourceFolder;
        std::string logFile;
        // A sink installed before start-up, so start-up messages reach it (ownership passes).
        LogManager* logManager = nullptr;
        // No render system and no window: scene nodes, meshes, materials and picking only, for
        // scene logic without a display. Textures cannot be registered.
        bool headless = false;
    };

    // A registered texture: read from a file (pixmap null) or made from an image in memory.
    struct TextureEntry
    {
        std::string fileName;
        std::shared_ptr<QPixmap> pixmap;
    };

    // The platform's plug-ins from Ogre's plug-in folder, resources.cfg beside the program,
    // Ogre.log in the per-user data folder.
    static Options defaultOptions();

    static OgreEngine* create();
    static OgreEngine* create(const Options& options);
    static OgreEngine* getInstance();
    static void destroy();

    bool initialise();
    // 0 loaded; 1 library file missing (warning shown); 2 present but its dependencies do not load.
    int loadPlugin(const std::string& name);
    void loadResources();
    Ogre::RenderWindow* createRenderWindow(const std::string& name, QWidget* widget);

    Ogre::Root* getRoot() const { return m_root; }
    Ogre::SceneManager* getSceneManager() const { return m_sceneManager; }
    Ogre::OverlaySystem* getOverlaySystem() const { return m_overlaySystem; }
    ViewSettings* getViewSettings() const { return m_viewSettings; }
    SelectionManager* getSelectionManager() const { return m_selectionManager; }
    const std::string& getResourceFolder() const { return m_resourceFolder; }

    // Message sink.
    void setLogManager(LogManager* sink);
    LogManager* getLogManager() const { return m_logManager; }
    void showInformation(const std::string& title, const std::string& text);
    void showWarning(const std::string& title, const std::string& text);
    void showError(const std::string& title, const std::string& text);
    void logInformation(const std::string& text);
    void logWarning(const std::string& text);
    void logError(const std::string& text);

    // Materials, textures and lights.
    EngineMaterial* getMaterial(const std::string& name, EngineMaterialKind kind);
    EngineMaterial* getColourMaterial(const std::string& name, EngineMaterialKind kind,
                                      const Ogre::ColourValue& colour, double transparency);
    EngineMaterial* getTextureMaterial(const std::string& name, EngineMaterialKind kind,
                                       const std::string& texture, double transparency);
    EngineMaterial* findMaterial(const std::string& name) const;
    void applyMaterial(EngineMaterial* material);
    void buildBlendedMaterial(const std::string& name, const Ogre::ColourValue& colour, bool twoSided,
                              const std::string& textureName);
    bool loadTexture(const std::string& name, const std::shared_ptr<QPixmap>& pixmap);
    bool loadTextureFile(const std::string& name, const std::string& fileName);
    const Ogre::String& resolveTextureName(const std::string& name) const;
    std::shared_ptr<QPixmap> getTexturePixmap(const std::string& name) const;
    void clearMaterials();
    void createSystemMaterials();
    void createLights();
    bool isMaterialsReady() const { return m_materialsReady; }
    const std::map<std::string, EngineMaterial*>& getMaterials() const { return m_materials; }
    const std::map<std::string, TextureEntry>& getTextures() const { return m_textures; }
    const std::map<std::string, TextureEntry>& getPendingTextures() const { return m_pendingTextures; }
    const std::list<EngineMaterial*>& getPendingMaterials() const { return m_pendingMaterials; }

    // Scene objects by id.
    void registerObject(ISceneObject* object);
    void unregisterObject(ISceneObject* object);
    ISceneObject* findObject(int id) const;

    // In-view editors, shared by the views through reference counts.
    OgreContourEditor* acquireContourEditor(ISceneObject* board);
    void releaseContourEditor(ISceneObject* board);
    OgreSlantingEditor* acquireSlantingEditor(ISceneObject* board);
    void releaseSlantingEditor(ISceneObject* board);

    // Picking.
    Ogre::Entity* pickEntityByRay(const Ogre::Ray& ray, Ogre::uint32 mask, Ogre::Vector3* hitPoint = nullptr,
                                  std::string* materialName = nullptr, int* triangle = nullptr,
                                  int* subMesh = nullptr);
    ISceneObject* pickObjectByRay(const Ogre::Ray& ray, Ogre::uint32 mask);
    Ogre::Entity* pickNearestVertex(const Ogre::Ray& ray, int kindMask, Ogre::Vector3& point,
                                    float maxDistance);
    static float distanceToRay(const Ogre::Ray& ray, const Ogre::Vector3& point, Ogre::Vector3& foot);
    static bool findSubMeshOfIndex(const Ogre::MeshPtr& mesh, size_t position, int& positionInSubMesh,
                                   int& subMesh);
    static void extractMeshGeometry(const Ogre::MeshPtr& mesh, size_t& vertexCount,
                                    std::vector<Ogre::Vector3>& vertices, size_t& indexCount,
                                    std::vector<Ogre::uint32>& indices, const Ogre::Vector3& position,
                                    const Ogre::Quaternion& orientation, const Ogre::Vector3& scale);

  private:
    explicit OgreEngine(const Options& options);
    ~OgreEngine();
    OgreEngine(const OgreEngine&) = delete;
    OgreEngine& operator=(const OgreEngine&) = delete;

    // Loads the plug-ins, chooses and initialises the render system.
    bool startRenderSystem();
    bool queueTexture(const std::string& name, const TextureEntry& entry);
    // The GL context every view window draws with, made on first use; null where none can be made.
    Ogre::GLContext* sharedContext();

    Options m_options;
    Ogre::Root* m_root = nullptr;
    Ogre::LogManager* m_ogreLogManager = nullptr;
    Ogre::SceneManager* m_sceneManager = nullptr;
    // Makes the scene manager; goes after the root, which destroys the scene manager through it.
    std::unique_ptr<Ogre::SceneManagerFactory> m_sceneManagerFactory;
    std::string m_resourceFolder;
    Ogre::RaySceneQuery* m_rayQuery = nullptr;
    OgreTextAreaOverlayElementExFactory* m_textAreaFactory = nullptr;
    OgreDimensionOverlayElementFactory* m_dimensionFactory = nullptr;
    Ogre::OverlaySystem* m_overlaySystem = nullptr;
    Ogre::DefaultHardwareBufferManager* m_headlessBuffers = nullptr;
    // A hidden window that owns the shared GL context; it is never drawn.
    QWindow* m_contextSurface = nullptr;
    Ogre::RenderWindow* m_contextWindow = nullptr;
    bool m_contextTried = false;
    ViewSettings* m_viewSettings = nullptr;
    SelectionManager* m_selectionManager = nullptr;
    LogManager* m_logManager = nullptr;
    EditorRegistry<OgreContourEditor> m_contourEditors{contourEditorMaker(), contourEditorDisposer()};
    EditorRegistry<OgreSlantingEditor> m_slantingEditors{slantingEditorMaker(), slantingEditorDisposer()};
    std::map<int, ISceneObject*> m_objects;
    bool m_materialsReady = false;
    std::list<EngineMaterial*> m_pendingMaterials;
    std::map<std::string, EngineMaterial*> m_materials;
    // Records replaced in the map stay alive for the pointers callers keep; freed with the engine.
    std::vector<EngineMaterial*> m_replacedMaterials;
    std::map<std::string, TextureEntry> m_pendingTextures;
    // The picture a name last failed to load with: asked again with it, the engine does not warn again.
    std::map<std::string, std::shared_ptr<QPixmap>> m_failedTextures;
    std::map<std::string, TextureEntry> m_textures;
};
