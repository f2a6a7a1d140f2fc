// Start-up and shut-down of the 3D engine, render windows, the message sink and the registries.
#include "renderwindow/engine/OgreEngine.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/PrivateFiles.h"
#include "renderwindow/engine/DefaultLogManager.h"
#include "renderwindow/engine/EngineSceneManager.h"
#include "renderwindow/engine/ISceneObject.h"
#include "renderwindow/engine/OgreDimensionOverlayElementFactory.h"
#include "renderwindow/engine/OgreTextAreaOverlayElementExFactory.h"
#include "renderwindow/engine/ScenePart.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/engine/ViewSettings.h"

#include <OGRE/Ogre.h>
#include <OGRE/OgreDefaultHardwareBufferManager.h>
#include <OGRE/Overlay/OgreOverlayManager.h>
#include <OGRE/Overlay/OgreOverlaySystem.h>
#include <OGRE/RenderSystems/GL/OgreGLContext.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QWidget>
#include <QWindow>

#include <dlfcn.h>

#include <iostream>
#include <memory>

namespace
{
OgreEngine* g_instance = nullptr;

std::string withTrailingSeparator(const QString& folder)
{
    QString result = folder;
    if (!result.isEmpty() && !result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result.toStdString();
}
} // namespace

OgreEngine::Options OgreEngine::defaultOptions()
{
    Options options;
    options.pluginFolder = TW_OGRE_PLUGIN_DIR;
    // This platform has the OpenGL render system and the STBI image codec; there is no Direct3D
    // and no Cg plug-in to try.
    options.plugins = {"RenderSystem_GL", "Codec_STBI"};
    options.resourceFolder = withTrailingSeparator(getProgramFolder());
    options.logFile = joinPath(getUserDataFolder(), QStringLiteral("Ogre.log")).toStdString();
    return options;
}

OgreEngine* OgreEngine::create()
{
    return create(defaultOptions());
}

OgreEngine* OgreEngine::create(const Options& options)
{
    destroy();
    g_instance = new OgreEngine(options);
    if (!g_instance->initialise())
        destroy();
    return g_instance;
}

OgreEngine* OgreEngine::getInstance()
{
    return g_instance;
}

void OgreEngine::destroy()
{
    if (!g_instance)
        return;
    OgreEngine* engine = g_instance;
    delete engine;
    g_instance = nullptr;
}

OgreEngine::OgreEngine(const Options& options) : m_options(options)
{
    m_viewSettings = new ViewSettings();
    m_selectionManager = new SelectionManager();
    m_logManager = options.logManager ? options.logManager : new DefaultLogManager();
    m_options.logManager = nullptr;
}

OgreEngine::~OgreEngine()
{
    // What the libraries above keep about the scene lets go of its nodes while the scene stands.
    ScenePart::endAll();
    m_contourEditors.clear();
    m_slantingEditors.clear();

    for (auto& entry : m_materials)
        delete entry.second;
    m_materials.clear();
    for (EngineMaterial* material : m_replacedMaterials)
        delete material;
    m_replacedMaterials.clear();
    m_pendingMaterials.clear();

    if (m_sceneManager && m_rayQuery)
        m_sceneManager->destroyQuery(m_rayQuery);
    m_rayQuery = nullptr;
    // The overlay system goes before the root. Its overlay manager owns the registered element
    // factories and deletes them with itself, after destroying the elements made by them.
    if (m_overlaySystem)
    {
        if (m_sceneManager)
            m_sceneManager->removeRenderQueueListener(m_overlaySystem);
        delete m_overlaySystem;
        m_overlaySystem = nullptr;
        m_textAreaFactory = nullptr;
        m_dimensionFactory = nullptr;
    }
    // The shared context's window goes last of the render windows: the views draw with its context.
    if (m_root && m_contextWindow)
        m_root->destroyRenderTarget(m_contextWindow);
    m_contextWindow = nullptr;
    try
    {
        delete m_root;
    }
    catch (const Ogre::Exception& e)
    {
        logInformation("Error while deleting Ogre::Root: " + e.getDescription());
    }
    m_root = nullptr;
    m_sceneManager = nullptr;
    delete m_contextSurface;
    m_contextSurface = nullptr;
    delete m_ogreLogManager;
    m_ogreLogManager = nullptr;
    // Meshes release their buffers with the root, so the buffer manager goes after it.
    delete m_headlessBuffers;
    m_headlessBuffers = nullptr;

    delete m_textAreaFactory;
    delete m_dimensionFactory;
    m_textAreaFactory = nullptr;
    m_dimensionFactory = nullptr;
    delete m_logManager;
    m_logManager = nullptr;
    delete m_viewSettings;
    delete m_selectionManager;
}

bool OgreEngine::initialise()
{
    m_resourceFolder = m_options.resourceFolder;

    // No plug-in list file and no configuration dialog: the plug-ins are named here and
    // "ogre.cfg" is neither read nor written.
    // Ogre's log goes to its file only, not to the console as well.
    if (!Ogre::LogManager::getSingletonPtr())
    {
        // Ogre's log keeps the permissions of a file already there: in the data folder it is made
        // first, private to the user.
        const QString logFile = QString::fromStdString(m_options.logFile);
        if (privatefiles::isInPrivateFolder(logFile))
        {
            QFile made(logFile);
            if (!made.open(QIODevice::WriteOnly | QIODevice::Append, privatefiles::kFile))
                qWarning().noquote() << "Cannot make the engine log" << logFile;
            privatefiles::restrictFile(logFile);
        }
        m_ogreLogManager = new Ogre::LogManager();
        m_ogreLogManager->createLog(m_options.logFile, true, false, false);
    }
    m_root = new Ogre::Root("", "ogre.cfg", m_options.logFile);

    if (m_options.headless)
    {
        m_headlessBuffers = new Ogre::DefaultHardwareBufferManager();
        Ogre::MaterialManager::getSingleton().initialise();
    }
    else if (!startRenderSystem())
    {
        return false;
    }

    m_sceneManagerFactory = EngineSceneManager::makeFactory();
    m_root->addSceneManagerFactory(m_sceneManagerFactory.get());
    m_sceneManager = m_root->createSceneManager(EngineSceneManager::TypeName, "Default");
    // Overlays need their system before any resource group is initialised (fonts are parsed then).
    m_overlaySystem = new Ogre::OverlaySystem();
    m_sceneManager->addRenderQueueListener(m_overlaySystem);

    try
    {
        loadResources();
    }
    catch (const Ogre::Exception&)
    {
        showWarning("Error loading", "Unable to load resources for 3d engine.");
        return false;
    }

    m_rayQuery = m_sceneManager->createRayQuery(Ogre::Ray(), 0xFFFFFFFF);

    m_textAreaFactory = new OgreTextAreaOverlayElementExFactory();
    Ogre::OverlayManager::getSingleton().addOverlayElementFactory(m_textAreaFactory);
    m_dimensionFactory = new OgreDimensionOverlayElementFactory();
    Ogre::OverlayManager::getSingleton().addOverlayElementFactory(m_dimensionFactory);

    Ogre::MeshManager::getSingleton().setBoundsPaddingFactor(0.0f);
    return true;
}

bool OgreEngine::startRenderSystem()
{
    try
    {
        for (const std::string& plugin : m_options.plugins)
            loadPlugin(plugin);
    }
    catch (const Ogre::Exception& e)
    {
        showError("OpenGL renderer Error",
                  "Error description: \" " + e.getDescription() +
                      " \" \n This can be caused by obsoleteness of your video card. \n"
                      "It is recommended to modernize your system.");
    }

    const Ogre::RenderSystemList& renderers = m_root->getAvailableRenderers();
    if (renderers.empty())
    {
        showError("Error loading", "Could not start application. No available renderers found.");
        return false;
    }
    Ogre::RenderSystem* renderSystem = renderers.front();
    m_root->setRenderSystem(renderSystem);

    try
    {
        const Ogre::ConfigOptionMap& config = renderSystem->getConfigOptions();
        if (config.find("Floating-point mode") != config.end())
            renderSystem->setConfigOption("Floating-point mode", "Consistent");
        m_root->initialise(false, "OGRE Render Window", "");
    }
    catch (const Ogre::Exception&)
    {
        showWarning("Error loading", "Unable to initialise 3d engine.");
        return false;
    }
    return true;
}

int OgreEngine::loadPlugin(const std::string& name)
{
    // Only the plug-in folder is searched: a library of the same name elsewhere on the library
    // path is never picked up.
    const std::string path = m_options.pluginFolder + "/" + name + ".so";
    if (!QFileInfo(QString::fromStdString(path)).isFile())
    {
        showWarning("Error loading plugin", "Could not load dynamic library " + name +
                                                ".  System Error: The specified module could not be found.");
        return 1;
    }
    // Resolve everything it needs before Ogre takes it, so a broken plug-in is skipped quietly.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return 2;
    dlclose(handle);
    m_root->loadPlugin(path);
    return 0;
}

void OgreEngine::loadResources()
{
    const std::string cfgPath = m_resourceFolder + "resources.cfg";
    std::cout << cfgPath << std::endl;

    Ogre::ConfigFile cfg;
    cfg.load(cfgPath, "\t:=", true);
    // Relative locations belong to the folder of resources.cfg, not to the working folder.
    const QString base = QFileInfo(QString::fromStdString(cfgPath)).absolutePath();
    const Ogre::ConfigFile::SettingsBySection_& sections = cfg.getSettingsBySection();
    for (const auto& section : sections)
    {
        for (const auto& setting : section.second)
        {
            const QString location = joinPath(base, QString::fromStdString(setting.second));
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(
                location.toStdString(), setting.first, section.first, false);
        }
    }
}

Ogre::GLContext* OgreEngine::sharedContext()
{
    if (!m_contextTried && m_root && !m_options.headless)
    {
        m_contextTried = true;
        // A native window of the views' own visual; Ogre makes the first context for it, and the
        // views' windows then draw with that context.
        auto surface = std::make_unique<QWindow>();
        surface->setSurfaceType(QSurface::RasterSurface);
        surface->resize(1, 1);
        surface->create();
        Ogre::NameValuePairList params;
        params["externalWindowHandle"] = Ogre::StringConverter::toString(static_cast<unsigned long>(surface->winId()));
        try
        {
            m_contextWindow = m_root->createRenderWindow("OgreEngine_context", 1, 1, false, &params);
            m_contextWindow->setActive(false);
            m_contextWindow->setAutoUpdated(false);
            m_contextSurface = surface.release();
        }
        catch (const Ogre::Exception& error)
        {
            m_contextWindow = nullptr;
            logWarning("The views draw with a GL context each: " + error.getDescription());
        }
    }
    if (!m_contextWindow)
        return nullptr;
    Ogre::GLContext* context = nullptr;
    m_contextWindow->getCustomAttribute("GLCONTEXT", &context);
    return context;
}

Ogre::RenderWindow* OgreEngine::createRenderWindow(const std::string& name, QWidget* widget)
{
    Ogre::NameValuePairList params;
    params["externalWindowHandle"] =
        Ogre::StringConverter::toString(static_cast<unsigned long>(widget->winId()));
    // One context for all views: the driver compiles each shader state once instead of once a view,
    // and GL objects need no sharing between contexts.
    if (Ogre::GLContext* context = sharedContext())
    {
        context->setCurrent();
        params["currentGLContext"] = "true";
    }

    Ogre::RenderWindow* window = nullptr;
    try
    {
        window = m_root->createRenderWindow(name, static_cast<unsigned int>(std::max(1, widget->width())),
                                            static_cast<unsigned int>(std::max(1, widget->height())), false,
                                            &params);
        window->setActive(true);
    }
    catch (...)
    {
    }
    if (!window)
    {
        showWarning("Error loading", "Could not initialize render window");
        qDebug() << "OgreEngine::createRenderWindow could not initialize render window";
        QCoreApplication::quit();
        return nullptr;
    }
    return window;
}

void OgreEngine::setLogManager(LogManager* sink)
{
    if (sink == m_logManager)
        return;
    delete m_logManager;
    m_logManager = sink;
}

void OgreEngine::showInformation(const std::string& title, const std::string& text)
{
    if (m_logManager)
        m_logManager->message(LogManager::Information, title, text);
}

void OgreEngine::showWarning(const std::string& title, const std::string& text)
{
    if (m_logManager)
        m_logManager->message(LogManager::Warning, title, text);
}

void OgreEngine::showError(const std::string& title, const std::string& text)
{
    if (m_logManager)
        m_logManager->message(LogManager::Error, title, text);
}

void OgreEngine::logInformation(const std::string& text)
{
    if (m_logManager)
        m_logManager->log(LogManager::Information, text);
}

void OgreEngine::logWarning(const std::string& text)
{
    if (m_logManager)
        m_logManager->log(LogManager::Warning, text);
}

void OgreEngine::logError(const std::string& text)
{
    if (m_logManager)
        m_logManager->log(LogManager::Error, text);
}

void OgreEngine::registerObject(ISceneObject* object)
{
    if (object)
        m_objects[object->getId()] = object;
}

void OgreEngine::unregisterObject(ISceneObject* object)
{
    if (!object)
        return;
    auto it = m_objects.find(object->getId());
    // Only the object itself gives up its entry; a later object with the same id keeps its own.
    if (it != m_objects.end() && it->second == object)
        m_objects.erase(it);
}

ISceneObject* OgreEngine::findObject(int id) const
{
    auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : it->second;
}

OgreContourEditor* OgreEngine::acquireContourEditor(ISceneObject* board)
{
    return m_contourEditors.acquire(board);
}

void OgreEngine::releaseContourEditor(ISceneObject* board)
{
    m_contourEditors.release(board);
}

OgreSlantingEditor* OgreEngine::acquireSlantingEditor(ISceneObject* board)
{
    return m_slantingEditors.acquire(board);
}

void OgreEngine::releaseSlantingEditor(ISceneObject* board)
{
    m_slantingEditors.release(board);
}
