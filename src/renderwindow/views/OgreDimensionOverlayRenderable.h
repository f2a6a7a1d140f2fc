// The solid part of the dimension overlay: lines, extension lines and arrowheads as coloured
// triangles in pixel space, drawn with identity projection and view.
#pragma once

#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreMatrix4.h>
#include <OGRE/OgreRenderOperation.h>
#include <OGRE/OgreRenderable.h>

class OgreDimensionOverlayRenderable : public Ogre::Renderable
{
  public:
    static constexpr unsigned short PositionSource = 0;
    static constexpr unsigned short ColourSource = 1;

    OgreDimensionOverlayRenderable();
    ~OgreDimensionOverlayRenderable() override;

    void initialise();
    bool isInitialised() const { return m_initialised; }
    // Recreates the buffers when they hold fewer triangles; true when it did.
    bool ensureCapacity(int triangles);
    int getCapacity() const { return m_capacity; }
    void setColour(const Ogre::ColourValue& colour);
    void setTransform(const Ogre::Matrix4& transform) { m_transform = transform; }
    Ogre::RenderOperation& renderOperation() { return m_renderOp; }

    const Ogre::MaterialPtr& getMaterial() const override { return m_material; }
    void getRenderOperation(Ogre::RenderOperation& op) override { op = m_renderOp; }
    void getWorldTransforms(Ogre::Matrix4* xform) const override { *xform = m_transform; }
    Ogre::Real getSquaredViewDepth(const Ogre::Camera*) const override { return 0; }
    const Ogre::LightList& getLights() const override;

  private:
    Ogre::RenderOperation m_renderOp;
    Ogre::MaterialPtr m_material;
    Ogre::Matrix4 m_transform = Ogre::Matrix4::IDENTITY;
    bool m_initialised = false;
    int m_capacity = 0;
};
