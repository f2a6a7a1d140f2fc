/*
 * Connects the view code to the photo renderer and its widgets through two tables of callbacks.
 * The photoviews table sets up, creates and runs render views, and the photohandoff table forwards
 * scene, camera and render requests to CPhotoRenderer. The callbacks look the renderer up on each
 * call, so the tables can be filled before it exists.
 */
#include "PhotoRendering.h"

#include "CPhotoRenderer.h"
#include "PhotoRenderViews.h"
#include "YafarayView.h"
#include "YafarayViewWidget.h"

#include "renderwindow/views/PhotoRenderHandOff.h"

void installPhotoRendering()
{
    photoviews::RenderViews views;
    views.setupWidget = [](QWidget* view, yafaray::yafrayInterface_t* renderer, int width, int height, int x,
                           int y, bool startNow)
    {
        // A widget of another class is skipped silently.
        if (auto* widget = qobject_cast<YafarayViewWidget*>(view))
            widget->setup(renderer, width, height, x, y, startNow);
    };
    views.createWindow = [](yafaray::yafrayInterface_t* renderer, int width, int height, int x, int y,
                            bool startNow) -> QWidget*
    { return new YafarayView(renderer, width, height, x, y, YafarayView::Options(), startNow); };
    views.execWindow = [](QWidget* window)
    {
        // Null or another window type gives 0 without running anything.
        auto* view = qobject_cast<YafarayView*>(window);
        return view ? view->exec() : 0;
    };
    photoviews::install(views);

    // The hand-off answers once the photo renderer has been made.
    static const photohandoff::PhotoRenderer handOff = []
    {
        photohandoff::PhotoRenderer handOff;
        // These callbacks use the instance unchecked and rely on the provider below returning null
        // until there is one.
        handOff.prepareScene = []() { CPhotoRenderer::getInstance()->prepareScene(); };
        handOff.setColorFactor = [](float factor) { CPhotoRenderer::getInstance()->setColorFactor(factor); };
        handOff.exportCamera = [](Ogre::Camera* camera)
        { CPhotoRenderer::getInstance()->exportCamera(camera); };
        // A target widget takes precedence over ownWindow, and with neither nothing is rendered. A
        // null quality selects the WithSettings variant, which ignores simplified.
        handOff.render = [](QWidget* target, const float* quality, bool simplified, bool ownWindow)
        {
            CPhotoRenderer* renderer = CPhotoRenderer::getInstance();
            if (target)
            {
                if (quality)
                    renderer->renderInWidget(*quality, simplified, target, true);
                else
                    renderer->renderInWidgetWithSettings(target, true);
            }
            else if (ownWindow)
            {
                if (quality)
                    renderer->renderInWindow(*quality, simplified, ownWindow);
                else
                    renderer->renderInWindowWithSettings(ownWindow);
            }
        };
        handOff.renderInWindow = [](float quality, bool simplified, bool startNow)
        { CPhotoRenderer::getInstance()->renderInWindow(quality, simplified, startNow); };
        return handOff;
    }();
    // handOff is static, so its address stays valid after this function returns and the lambda
    // needs no capture.
    photohandoff::install([] { return CPhotoRenderer::getInstance() ? &handOff : nullptr; });
}
