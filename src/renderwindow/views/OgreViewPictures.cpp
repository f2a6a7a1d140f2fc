// Pictures of a view rendered into a texture: of one object, of the whole view, and print pictures.
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/scene/Object.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/views/ModelViewCamera.h"
#include "renderwindow/views/OgreView.h"

#include "renderwindow/scene/Project.h"
#include "renderwindow/views/OgreViewTitle.h"
#include "renderwindow/views/PlainViewCamera.h"
#include "renderwindow/views/SceneExporter.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreRenderTexture.h>
#include <OGRE/OgreRenderWindow.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTextureManager.h>
#include <OGRE/OgreViewport.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

#include <QImage>
#include <QPixmap>

#include <array>
#include <memory>

namespace
{
// Renders a view or a single object into an off-screen texture and copies the result into a
// pixmap. renderTexturePicture owns the texture, the readback and the error handling; its callers
// pass a callback that sets up the scene and has to update the target itself. Whatever a callback
// changes on the camera or in the scene, its caller puts back afterwards, which works after a
// failed picture too because Ogre errors end inside the helper. exportScene stands apart and hands
// the scene to the exporter.
const char* const kTextureName = "RttTex";
const Ogre::ColourValue kViewBackground(0.8f, 0.8f, 1.0f, 1.0f);

// Hides what the scene shows; its lights stay on, for the picture and for the views after it.
void hideAll(Ogre::SceneNode* node)
{
    for (Ogre::MovableObject* movable : node->getAttachedObjects())
        if (!dynamic_cast<Ogre::Light*>(movable))
            movable->setVisible(false);
    // Hiding does not pass from node to node by itself here, so the walk visits the whole tree.
    // The cast relies on the children of scene nodes being scene nodes.
    for (Ogre::Node* child : node->getChildren())
        hideAll(static_cast<Ogre::SceneNode*>(child));
}

// Removes the render texture however the picture ends.
struct TextureGuard
{
    Ogre::TexturePtr texture;
    ~TextureGuard()
    {
        if (texture)
            Ogre::TextureManager::getSingleton().remove(texture);
    }
};
} // namespace

// Returns false for unusable arguments or an Ogre error, and then leaves the pixmap untouched. The
// render callback runs once the viewport is ready and before the pixels are read. Only Ogre
// exceptions are caught; any other passes through to the caller, with the texture still removed by
// its guard.
bool OgreView::renderTexturePicture(QPixmap* pixmap, int width, int height,
                                    const Ogre::ColourValue& background, Ogre::Camera* camera,
                                    const std::function<void(Ogre::RenderTexture*)>& render)
{
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    if (!pixmap || !camera || !m_renderWindow || width <= 0 || height <= 0 || !root ||
        !root->getRenderSystem())
        return false;
    try
    {
        Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
        // The texture name is fixed and creating a second resource under a used name throws, so a
        // leftover has to go first.
        if (textures.resourceExists(kTextureName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME))
            textures.remove(kTextureName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        TextureGuard guard{textures.createManual(
            kTextureName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, Ogre::TEX_TYPE_2D,
            unsigned(width), unsigned(height), 0, Ogre::PF_R8G8B8, Ogre::TU_RENDERTARGET)};
        Ogre::RenderTexture* target = guard.texture->getBuffer()->getRenderTarget();
        // Keeps Ogre's regular frame loop from drawing this target; only the callback's own
        // update() does.
        target->setAutoUpdated(false);
        Ogre::Viewport* viewport = target->addViewport(camera);
        viewport->setBackgroundColour(background);
        viewport->setClearEveryFrame(true);
        render(target);

        // Four bytes per pixel in the order red, green, blue, alpha match the pixel box below.
        // They also leave no padding at the end of a row, which the box relies on because it is
        // given no row pitch.
        QImage image(width, height, QImage::Format_RGBA8888);
        Ogre::PixelBox box(unsigned(width), unsigned(height), 1, Ogre::PF_BYTE_RGBA, image.bits());
        target->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_AUTO);
        *pixmap = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
        return true;
    }
    catch (const Ogre::Exception& error)
    {
        if (OgreEngine* engine = OgreEngine::getInstance())
            engine->logError("The picture of the view " + m_name + " failed: " + error.getDescription());
        return false;
    }
}

// Takes the view as it stands, through its own camera. The aspect ratio is changed for the picture
// and set back below, whether or not the picture succeeded.
void OgreView::captureViewImage(QPixmap* pixmap)
{
    if (!m_renderWindow || !m_camera)
        return;
    const int width = int(m_renderWindow->getWidth());
    const int height = int(m_renderWindow->getHeight());
    const float aspect = m_camera->getAspectRatio();
    renderTexturePicture(pixmap, width, height, kViewBackground, m_camera,
                         [&](Ogre::RenderTexture* target)
                         {
                             m_camera->setAspectRatio(float(width) / float(std::max(1, height)));
                             target->update();
                         });
    m_camera->setAspectRatio(aspect);
}

// Pictures one object through a temporary camera. The copied controller is of the kind the view
// uses, so the object is seen from the view's direction but framed on its own.
void OgreView::captureObjectImage(QPixmap* pixmap, Object* object)
{
    if (!pixmap || !object || !m_camera || !m_renderWindow || !m_sceneManager)
        return;
    const int width = int(m_renderWindow->getWidth());
    const int height = int(m_renderWindow->getHeight());
    // A temporary camera with a copy of the current controller keeps the view's own camera as it is.
    Ogre::Camera* camera = nullptr;
    std::unique_ptr<ViewCamera> controller;
    try
    {
        camera = m_sceneManager->createCamera(m_name + "_TempView");
        m_sceneManager->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        camera->setAspectRatio(float(width) / float(std::max(1, height)));
        camera->setNearClipDistance(m_camera->getNearClipDistance());
        camera->setFarClipDistance(m_camera->getFarClipDistance());
        camera->setProjectionType(m_camera->getProjectionType());
        if (m_viewType == Perspective)
            controller = std::make_unique<ModelViewCamera>(*m_modelViewCamera);
        else
            controller = std::make_unique<PlainViewCamera>(*m_plainViewCamera);
        controller->setCamera(camera);
        controller->setDistance(10.0f);
        controller->activate();
        controller->focusObject(object, true);
        controller->update();
    }
    catch (const Ogre::Exception&)
    {
        // The controller was given the camera, so it goes before the camera does.
        controller.reset();
        if (camera)
        {
            // The node has to be read while the camera still exists. It is null if the failure
            // came before the camera was attached.
            Ogre::SceneNode* node = camera->getParentSceneNode();
            m_sceneManager->destroyCamera(camera);
            if (node)
                m_sceneManager->destroySceneNode(node);
        }
        return;
    }
    renderTexturePicture(pixmap, width, height, kViewBackground, camera,
                         [&](Ogre::RenderTexture* target)
                         {
                             // Everything is hidden first and then the one object is shown, so
                             // nothing else gets into the picture.
                             hideAll(m_sceneManager->getRootSceneNode());
                             object->setVisible(true, true);
                             target->update();
                         });
    // Earlier visibility is not recorded. The scene goes back to showing the focused object alone.
    hideAll(m_sceneManager->getRootSceneNode());
    if (m_focusedObject)
        m_focusedObject->setVisible(true, true);
    controller.reset();
    Ogre::SceneNode* node = camera->getParentSceneNode();
    m_sceneManager->destroyCamera(camera);
    if (node)
        m_sceneManager->destroySceneNode(node);
}

// Uses the view's own camera, so the polygon mode, aspect ratio and selection are saved first and
// restored after the picture. The result is held in done so that the restoring also runs after a
// failure.
bool OgreView::renderToImage(QPixmap* pixmap, Object* object, float red, float green, float blue, int width,
                             int height, bool wireframe)
{
    if (!pixmap || !object || !m_camera || !m_renderWindow || !m_sceneManager)
        return false;
    const Ogre::PolygonMode polygonMode = m_camera->getPolygonMode();
    const float aspect = m_camera->getAspectRatio();
    std::array<std::vector<SelectionItem>, SelectionManager::LevelCount> selection;
    SelectionManager* selections = SelectionManager::getInstance();
    if (selections)
    {
        // The lists are copied level by level before the selection is cleared, as they would be
        // empty afterwards.
        for (int level = 0; level < SelectionManager::LevelCount; ++level)
            selection[size_t(level)] = selections->getSelectionList(level);
        selections->clearSelection(true);
    }
    const bool done =
        renderTexturePicture(pixmap, width, height, Ogre::ColourValue(red, green, blue, 1.0f), m_camera,
                             [&](Ogre::RenderTexture* target)
                             {
                                 if (wireframe)
                                     m_camera->setPolygonMode(Ogre::PM_WIREFRAME);
                                 m_camera->setAspectRatio(float(width) / float(std::max(1, height)));
                                 hideAll(m_sceneManager->getRootSceneNode());
                                 object->setVisible(true, true);
                                 // The title overlay lays itself out for the texture as for the window; the
                                 // perspective view's picture carries no decoration.
                                 if (m_title && m_viewType != Perspective)
                                     target->addListener(m_title);
                                 target->update();
                                 // The title was attached for this one picture only, so it is
                                 // detached before the texture is removed.
                                 target->removeAllListeners();
                             });
    m_camera->setPolygonMode(polygonMode);
    m_camera->setAspectRatio(aspect);
    // Hide first, then show: if the object is also the focused one, the other order would leave it
    // hidden.
    object->setVisible(false, true);
    if (m_focusedObject)
        m_focusedObject->setVisible(true, true);
    if (selections)
        for (int level = 0; level < SelectionManager::LevelCount; ++level)
            for (const SelectionItem& item : selection[size_t(level)])
                selections->setItemSelectedAtLevel(level, item, true);
    return done;
}

bool OgreView::exportScene(const std::map<std::string, std::string>& textures,
                           const std::map<int, std::string>& objectNames, const std::string& folder)
{
    OgreEngine* engine = OgreEngine::getInstance();
    // The export leaves out the walls this view leaves out.
    if (auto* project = dynamic_cast<Project*>(m_focusedObject); project && m_camera)
        project->prepareWallsForView(*m_camera, m_viewType != Perspective);
    // The engine's scene manager comes first; the view's own is used only when there is no engine.
    return SceneExporter(engine ? engine->getSceneManager() : m_sceneManager, m_camera)
        .exportScene(textures, objectNames, folder);
}
