// What a 3D view needs of photo rendering to hand its camera over: photo rendering sits above the
// views and installs these at start-up (installPhotoRendering); until then a view renders nothing.
#pragma once

#include <functional>

class QWidget;
namespace Ogre
{
class Camera;
}

namespace photohandoff
{
struct PhotoRenderer
{
    // Empties the renderer's scene and sizes it to the visible entities.
    std::function<void()> prepareScene;
    std::function<void(float)> setColorFactor;
    std::function<void(Ogre::Camera*)> exportCamera;
    // Exports the scene and starts the render into target (an embedded render view), or into the
    // renderer's own window when target is null and ownWindow is set; quality null: the stored settings.
    std::function<void(QWidget* target, const float* quality, bool simplified, bool ownWindow)> render;
    // Exports the scene and opens the renderer's own window on it, rendering at once when startNow.
    std::function<void(float quality, bool simplified, bool startNow)> renderInWindow;
};

// Installs what answers the hand-off: null while no photo renderer exists.
void install(std::function<const PhotoRenderer*()> renderer);
// Null members when photo rendering did not start.
const PhotoRenderer& installed();
} // namespace photohandoff
