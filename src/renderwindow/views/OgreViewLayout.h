// The program's view layout: eight framed OgreViews, one per view kind, one to seven of them
// arranged in a grid; the repaint throttle while a project loads; lookup of views by kind or number.
#pragma once

#include "renderwindow/views/View.h"
#include "renderwindow/views/ViewLayout.h"

#include <QtGlobal>

#include <array>
#include <functional>
#include <map>
#include <vector>

class DimensioningCoordinator;
class QFrame;
class QGridLayout;

class OgreViewLayout : public ViewLayout
{
    Q_OBJECT

  public:
    enum RepaintState
    {
        ThrottleRequested = 0,
        ThrottleEndRequested = 1,
        Throttling = 2,
        Normal = 3
    };

    static constexpr int ViewNumberCount = 8;
    static constexpr int MaxArrangedViews = 7;

    explicit OgreViewLayout(QWidget* parent);
    ~OgreViewLayout() override;

    static OgreViewLayout* getInstance();

    void createViews() override;
    void setExplodeMode(bool on) override;
    void setAbsoluteCoordSys(bool on) override;
    // Counts outside 1 to 7 are brought into that range.
    void arrangeViews(int count) override;

    void setViewCount(int count) { arrangeViews(count); }
    // Inside a run of announcements (platform::DeferredUpdates) the views are drawn once, when it ends.
    void requestRepaint(bool immediate);
    int repaintState() const { return m_repaintState; }
    void setRepaintState(int state) { m_repaintState = state; }
    OgreView* getPerspectiveView(bool fallback) const;
    OgreView* findViewByType(View::ViewType type, bool fallback, bool visibleOnly) const;
    OgreView* findViewByNumber(int number, bool fallback, bool visibleOnly) const;
    void fitAllViews();
    void reapplyExplosion();
    void setRenderingSuspended(bool on);
    DimensioningCoordinator* getDimensioningCoordinator(int number) const;
    QFrame* getFrame(int number) const;
    // The view numbers of an arrangement of 1 to 7 views.
    static const std::vector<int>& arrangement(int count);

    // The wall clock of the throttle, in whole seconds; replaceable for tests.
    static void setClock(std::function<qint64()> clock);

  private:
    std::map<int, QFrame*> m_frames;
    int m_repaintState = Normal;
    qint64 m_lastRepaintTime = 0;
    std::vector<DimensioningCoordinator*> m_coordinators;
    bool m_deferredImmediate = false;
    void requestRepaintNow(bool immediate);
    void repaintAll(bool immediate);
};
