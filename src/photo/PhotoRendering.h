// Connects photo rendering to the program at start-up: the render views the photo renderer hands
// its scene to, and the 3D views' camera hand-off to the photo renderer.
#pragma once

// The hand-off answers while a photo renderer exists (CPhotoRenderer::createInstance); without one the
// views render nothing.
void installPhotoRendering();
