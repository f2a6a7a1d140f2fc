// Ogre's text area whose caption can be turned about the element's top-left corner; the views use it
// for the side names that read along the left and right edges.
#pragma once

#include <OGRE/OgreMath.h>
#include <OGRE/Overlay/OgreTextAreaOverlayElement.h>

class OgreTextAreaOverlayElementEx : public Ogre::TextAreaOverlayElement
{
  public:
    explicit OgreTextAreaOverlayElementEx(const Ogre::String& name);

    // Positive angles turn counter-clockwise on screen.
    void setRotation(const Ogre::Radian& angle);
    void rotate(const Ogre::Radian& angle) { setRotation(m_rotation + angle); }
    const Ogre::Radian& getRotation() const { return m_rotation; }

    const Ogre::String& getTypeName() const override;

  protected:
    void updatePositionGeometry() override;

  private:
    Ogre::Radian m_rotation{0.0f};
};
