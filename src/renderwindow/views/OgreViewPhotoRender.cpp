// The hand-off of a view's camera to photo rendering.
#include "renderwindow/scene/Project.h"
#include "renderwindow/views/ModelViewCamera.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/PhotoRenderHandOff.h"

#include <OGRE/Ogre.h>

#include <memory>

void OgreView::startPhotoRender(QWidget* target, float* quality, const bool* simplified, bool ownWindow)
{
    const photohandoff::PhotoRenderer& renderer = photohandoff::installed();
    if (!renderer.prepareScene || !renderer.exportCamera || !renderer.render || !m_camera || !m_sceneManager)
        return;
    const bool lighting = simplified && *simplified;
    auto* project = dynamic_cast<Project*>(m_focusedObject);
    if (m_viewType == Perspective || !m_modelViewCamera)
    {
        // The picture leaves out the walls this view leaves out.
        if (project)
            project->prepareWallsForView(*m_camera, false);
        renderer.prepareScene();
        renderer.setColorFactor(lighting ? 1.0f : 0.65f);
        renderer.exportCamera(m_camera);
    }
    else
    {
        // A plan view renders as a perspective shot of its focused object.
        Ogre::Camera* camera = m_sceneManager->createCamera(m_name + "_TempView");
        Ogre::SceneNode* node = m_sceneManager->getRootSceneNode()->createChildSceneNode();
        node->attachObject(camera);
        const int width = m_renderWindow ? int(m_renderWindow->getWidth()) : 4;
        const int height = m_renderWindow ? int(m_renderWindow->getHeight()) : 3;
        camera->setAspectRatio(float(width) / float(std::max(1, height)));
        camera->setNearClipDistance(m_camera->getNearClipDistance());
        camera->setFarClipDistance(m_camera->getFarClipDistance());
        if (m_camera->getViewport())
            camera->_notifyViewport(m_camera->getViewport());
        {
            auto controller = std::make_unique<ModelViewCamera>(*m_modelViewCamera);
            controller->setCamera(camera);
            controller->setDistance(10.0f);
            controller->activate();
            controller->focusObject(m_focusedObject, true);
            controller->update();
            // The shot is a perspective one: its walls are those a perspective view of it shows.
            if (project)
                project->prepareWallsForView(*camera, false);
            renderer.prepareScene();
            renderer.setColorFactor(lighting ? 1.0f : 0.65f);
            renderer.exportCamera(camera);
        }
        m_sceneManager->destroyCamera(camera);
        m_sceneManager->destroySceneNode(node);
    }
    if (target || ownWindow)
        renderer.render(target, quality, lighting, ownWindow);
}

void OgreView::photoRender(float quality, bool simplified, bool ownWindow)
{
    const photohandoff::PhotoRenderer& renderer = photohandoff::installed();
    if (!renderer.prepareScene || !renderer.exportCamera || !renderer.renderInWindow || !m_camera)
        return;
    if (auto* project = dynamic_cast<Project*>(m_focusedObject))
        project->prepareWallsForView(*m_camera, m_viewType != Perspective);
    renderer.prepareScene();
    renderer.setColorFactor(0.65f);
    renderer.exportCamera(m_camera);
    // The window's own Render button starts the render unless ownWindow asks for it at once.
    renderer.renderInWindow(quality, simplified, ownWindow);
}
