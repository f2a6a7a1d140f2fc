// The design panel's calls on its view layout, in one place, so that the panel's scene code needs no
// view headers.
#pragma once

class Object;
class OgreViewLayout;

class DesignViews
{
  public:
    explicit DesignViews(OgreViewLayout* layout) : m_layout(layout) {}

    // Scene changes only ask for a frame; the views draw it once control is back in the event loop, so
    // that the announcements of one compound command (a stretch, a multi-board update) draw one frame
    // between them, after the outermost command has ended.
    void requestRepaint(bool immediate);
    // Draws an asked-for frame now; false when none was pending.
    bool drawPendingFrame();
    bool isFramePending() const { return m_pending; }
    void setRenderingSuspended(bool on);
    void setRootObject(Object* object);
    void focusObject(Object* object);
    void focusBoard(Object* board);
    void releaseObject(Object* object);
    void reapplyExplosion();

  private:
    OgreViewLayout* m_layout;
    bool m_pending = false;
    bool m_immediate = false;
};
