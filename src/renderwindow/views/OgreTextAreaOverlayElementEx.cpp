#include "renderwindow/views/OgreTextAreaOverlayElementEx.h"

#include "appcore/StaticData.h"

#include <OGRE/OgreHardwareVertexBuffer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

#include <cmath>

OgreTextAreaOverlayElementEx::OgreTextAreaOverlayElementEx(const Ogre::String& name)
    : Ogre::TextAreaOverlayElement(name)
{
}

void OgreTextAreaOverlayElementEx::setRotation(const Ogre::Radian& angle)
{
    m_rotation = angle;
    mGeomPositionsOutOfDate = true;
    mGeomUVsOutOfDate = true;
}

const Ogre::String& OgreTextAreaOverlayElementEx::getTypeName() const
{
    static const Ogre::String name = statics::kTextAreaExOverlayType;
    return name;
}

void OgreTextAreaOverlayElementEx::updatePositionGeometry()
{
    if (!mFont || !mRenderOp.vertexData)
        return;
    const Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    const float w = float(std::max(1, overlays.getViewportWidth()));
    const float h = float(std::max(1, overlays.getViewportHeight()));
    // A caption on its side measures its glyphs against the other viewport axis, so that they keep
    // their pixel size.
    const float angle = m_rotation.valueRadians();
    const long quarters = long(std::floor(angle / Ogre::Math::HALF_PI)) % 2;
    const bool onSide = quarters == 1;
    const float d = onSide ? w : h;
    const float e = onSide ? h : w;
    if (mMetricsMode == Ogre::GMM_PIXELS)
    {
        mCharHeight = float(mPixelCharHeight) / d;
        mSpaceWidth = float(mPixelSpaceWidth) / d;
    }
    mViewportAspectCoef = d / e;

    // The base lays the caption out unturned (and grows the width from that layout).
    Ogre::TextAreaOverlayElement::updatePositionGeometry();
    if (angle == 0.0f || mRenderOp.vertexData->vertexCount == 0)
        return;

    const float x0 = 2.0f * float(_getDerivedLeft()) - 1.0f;
    const float y0 = 1.0f - 2.0f * float(_getDerivedTop());
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    Ogre::HardwareVertexBufferSharedPtr buffer = mRenderOp.vertexData->vertexBufferBinding->getBuffer(0);
    const size_t stride = buffer->getVertexSize();
    auto* bytes = static_cast<unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_NORMAL));
    for (size_t i = 0; i < mRenderOp.vertexData->vertexCount; ++i)
    {
        auto* position = reinterpret_cast<float*>(bytes + i * stride);
        const float x = position[0] - x0;
        const float y = position[1] - y0;
        position[0] = x0 + c * x - s * y;
        position[1] = y0 + s * x + c * y;
    }
    buffer->unlock();
}
