// The render views that the photo renderer hands a prepared scene to. They live in the photo
// dialogs library above this one, which installs them at start-up (installPhotoRenderViews).
#pragma once

#include <functional>

class QWidget;
namespace yafaray
{
class yafrayInterface_t;
}

namespace photoviews
{
struct RenderViews
{
    // Binds an embedded render view (a YafarayViewWidget) to the renderer and maybe starts it.
    std::function<void(QWidget* view, yafaray::yafrayInterface_t* renderer, int width, int height, int x,
                       int y, bool startNow)>
        setupWidget;
    // Makes a stand-alone render window for the renderer; the caller owns it.
    std::function<QWidget*(yafaray::yafrayInterface_t* renderer, int width, int height, int x, int y,
                           bool startNow)>
        createWindow;
    // Runs a stand-alone window modally and returns its result.
    std::function<int(QWidget* window)> execWindow;
};

void install(const RenderViews& views);
const RenderViews& installed();
} // namespace photoviews
