// The design panel's calls on its view layout. The layout's header and the scene board's header each
// define a slant record of the same name, so no source file may include both; the panel's scene code
// reaches the layout through this seam.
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
