// The panel that holds the view layout below the central frame's bar. It arranges the views on the
// frame's request and keeps the layout's repaint throttle in step with project loading. The 3D design
// panel of the scene derives from it and installs its maker at start-up.
#pragma once

#include "commands/ActionDetails.h"
#include "model/ElementChangeSource.h"

#include <QWidget>

#include <functional>

class OgreViewLayout;

class ViewPanel : public QWidget
{
    Q_OBJECT

  public:
    using Maker = std::function<ViewPanel*(QWidget* parent)>;

    explicit ViewPanel(QWidget* parent);
    ~ViewPanel() override;

    // The installed maker's panel, or this base.
    static ViewPanel* create(QWidget* parent);
    static void setMaker(Maker maker);

    OgreViewLayout* getViewLayout() const { return m_layout; }

  public slots:
    // index is the central frame's combo index: index + 1 views.
    void setViewNum(int index);
    void onAbsoluteCoordSysChanged(bool on);
    virtual void onModelChanged(eElementChangeSource source, ActionDetails* details);

  protected:
    // Repaints the views (the throttle decides); the design panel defers it to the event loop.
    virtual void repaintViews();

    OgreViewLayout* m_layout;

  private:
    void endThrottle();
};
