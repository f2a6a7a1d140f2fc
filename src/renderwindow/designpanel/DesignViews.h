// The design panel's calls on its view layout, in one place, so that the panel's scene code needs no
// view headers.
#pragma once

class Object;
class OgreViewLayout;

class DesignViews
{
  public:
    explicit DesignViews(OgreViewLayout* layout) : m_layout(layout) {}

    void requestRepaint(bool immediate);
    void setRenderingSuspended(bool on);
    void setRootObject(Object* object);
    void focusObject(Object* object);
    void focusBoard(Object* board);
    void releaseObject(Object* object);
    void reapplyExplosion();

  private:
    OgreViewLayout* m_layout;
};
