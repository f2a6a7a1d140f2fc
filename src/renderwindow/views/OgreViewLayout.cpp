// Creation and arrangement of the eight views, lookups, explode and the repaint throttle.
#include "renderwindow/views/OgreViewLayout.h"

#include "codes/KindValue.h"
#include "commands/CToggleExplodeModeCommand.h"
#include "commands/IController.h"
#include "platform/DeferredUpdates.h"
#include "renderwindow/views/DimensioningCoordinator.h"
#include "renderwindow/views/OgreView.h"

#include <QApplication>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>

#include <algorithm>

namespace
{
// Points to the layout constructed last. It does not own it.
OgreViewLayout* g_instance = nullptr;

// The clock lives inside a function so that it is created on first use, whatever the order in
// which static objects are set up. Returning a reference lets setClock replace it.
std::function<qint64()>& wallClock()
{
    static std::function<qint64()> instance = [] { return QDateTime::currentSecsSinceEpoch(); };
    return instance;
}
} // namespace

// The instance is published before the views are built, so getInstance() already answers while
// their constructors run. Within a constructor the virtual createViews() resolves to this class's
// own version.
OgreViewLayout::OgreViewLayout(QWidget* parent) : ViewLayout(parent)
{
    g_instance = this;
    createViews();
}

OgreViewLayout::~OgreViewLayout()
{
    // A newer layout may have taken over the pointer; it must not be cleared by the older one
    // going away.
    if (g_instance == this)
        g_instance = nullptr;
    // The first view's render window holds the render system's main context: it goes last.
    for (int number = ViewNumberCount; number >= 1; --number)
        delete m_frames[number];
    // Deleting a frame also deletes the view that is its child, so the pointers left in both
    // containers are dead and are dropped at once.
    m_frames.clear();
    m_views.clear();
}

OgreViewLayout* OgreViewLayout::getInstance()
{
    return g_instance;
}

// An empty function restores the system clock, so the throttle can rely on having something to
// call.
void OgreViewLayout::setClock(std::function<qint64()> clock)
{
    wallClock() = clock ? std::move(clock) : [] { return QDateTime::currentSecsSinceEpoch(); };
}

// The first entry of each row is the main view, which arrangeViews places apart from the rest.
// Counts are clamped before indexing: 0 gives the row for 1, and 9 the row for 7.
const std::vector<int>& OgreViewLayout::arrangement(int count)
{
    static const std::array<std::vector<int>, MaxArrangedViews> table = {{
        {1},
        {1, 7},
        {1, 2, 3},
        {1, 4, 3, 7},
        {1, 2, 3, 4, 5},
        {1, 2, 3, 4, 5, 6},
        {1, 2, 3, 4, 5, 6, 7},
    }};
    return table[size_t(std::clamp(count, 1, MaxArrangedViews) - 1)];
}

// Builds all the views once; arrangeViews later just shows, hides and moves their frames. Views
// and coordinators are appended in number order, and getDimensioningCoordinator depends on that
// when it uses number - 1 as an index.
void OgreViewLayout::createViews()
{
    QPalette palette;
    const QColor grey(128, 128, 128, 255);
    // Giving the shading roles one colour makes the sunken panel's border an even grey line.
    for (QPalette::ColorRole role :
         {QPalette::Shadow, QPalette::Mid, QPalette::Dark, QPalette::Midlight, QPalette::Light})
        palette.setColor(role, grey);
    for (int number = 1; number <= ViewNumberCount; ++number)
    {
        auto* frame = new QFrame(this);
        frame->setLineWidth(1);
        frame->setMidLineWidth(0);
        frame->setFrameShape(QFrame::Panel);
        frame->setFrameShadow(QFrame::Sunken);
        frame->setPalette(palette);
        // View number n shows kind n.
        auto* view = new OgreView(frame, this, kindFromValue<ViewType>(number));
        view->setViewNumber(number);
        view->getDimensioningCoordinator()->setViewNumber(number);
        m_coordinators.push_back(view->getDimensioningCoordinator());
        auto* box = new QHBoxLayout(frame);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(view);
        frame->hide();
        m_frames[number] = frame;
        view->setActive(false);
        m_views.push_back(view);
    }
    // A second pass, so that the complete set of views exists before the first overlay is created.
    for (View* view : m_views)
        static_cast<OgreView*>(view)->createTitleOverlay();
    arrangeViews(4);
}

// Rebuilds the grid from scratch: it hides the frames, drops the old layout, fills an inner grid
// with the secondary views and puts the main view last. For an odd count the main view stands
// alone to the right of the inner grid; for an even count it takes the grid's last cell.
void OgreViewLayout::arrangeViews(int count)
{
    const int n = std::clamp(count, 1, MaxArrangedViews);
    hide();
    // Qt refuses a second layout on a widget that still has one, so the old one must go first.
    // Deleting it leaves the frames alive, as they belong to the widget.
    delete layout();
    m_viewCount = n;
    auto* outer = new QGridLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(6);
    for (int number = 1; number <= ViewNumberCount; ++number)
    {
        QFrame* frame = m_frames[number];
        frame->hide();
        if (View* view = getView(number))
        {
            view->setActive(false);
            view->setMaximised(false);
        }
        // Painting is held back while the frames change cells, so that the steps in between do not
        // show.
        frame->setUpdatesEnabled(false);
    }
    const std::vector<int>& entries = arrangement(n);
    const int odd = n % 2;
    // The inner grid has two rows, except for two views, which stand side by side. Five views give
    // 2 columns and four inner cells; one view gives 0 columns, so just the outer cell is filled.
    int columns = (n - odd) / 2;
    int rows = 2;
    if (n == 2)
    {
        rows = 1;
        columns = 2;
    }
    auto place = [this](QGridLayout* grid, int number, int row, int column)
    {
        QFrame* frame = m_frames[number];
        grid->addWidget(frame, row, column, 1, 1);
        frame->show();
        if (View* view = getView(number))
            view->setActive(true);
    };
    auto* inner = new QGridLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(outer->spacing());
    int k = 1;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column, ++k)
        {
            const bool lastCell = row == rows - 1 && column == columns - 1;
            // Counting starts at entry 1 because entry 0 is the main view. For four views {1, 4,
            // 3, 7} the cells receive 4 and 3, then 7 and 1.
            const int entry = odd == 0 && lastCell ? 0 : k;
            if (entry < int(entries.size()))
                place(inner, entries[size_t(entry)], row, column);
        }
    outer->addLayout(inner, 0, 0);
    if (odd)
        place(outer, entries[0], 0, 1);
    setLayout(outer);
    for (int number = 1; number < ViewNumberCount; ++number)
        m_frames[number]->setUpdatesEnabled(true);
    show();
    // Comes last, when the frames are in their new cells.
    fitAllViews();
}

void OgreViewLayout::requestRepaint(bool immediate)
{
    if (!platform::DeferredUpdates::isActive())
    {
        requestRepaintNow(immediate);
        return;
    }
    // Urgency is kept across merged requests: if one of them was immediate, the single deferred
    // repaint is too.
    m_deferredImmediate = m_deferredImmediate || immediate;
    // The layout may be destroyed before the deferred call runs; the guarded pointer is then null
    // and the call does nothing.
    QPointer<OgreViewLayout> self(this);
    platform::DeferredUpdates::run(this,
                                   [self]
                                   {
                                       if (!self)
                                           return;
                                       const bool now = self->m_deferredImmediate;
                                       // Cleared before repainting, so that a request made during
                                       // the repaint starts a new round and is not lost.
                                       self->m_deferredImmediate = false;
                                       self->requestRepaintNow(now);
                                   });
}

// Moves the throttle through its states. The two "requested" states are set from outside and last
// until the next request, which draws in either case: one goes on to Throttling, the other back to
// Normal.
void OgreViewLayout::requestRepaintNow(bool immediate)
{
    switch (m_repaintState)
    {
    case Normal:
        repaintAll(immediate);
        break;
    case ThrottleRequested:
        m_repaintState = Throttling;
        repaintAll(immediate);
        // Taken after drawing, so the time of a slow first repaint does not count towards the
        // pause.
        m_lastRepaintTime = wallClock()();
        break;
    case Throttling:
    {
        const qint64 now = wallClock()();
        // With the last repaint at second 100, a request at 102 is dropped and one at 103 draws. A
        // dropped request is not made up later by itself; ThrottleEndRequested makes the next
        // request draw regardless of the time.
        if (now - m_lastRepaintTime >= 3)
        {
            m_lastRepaintTime = now;
            repaintAll(immediate);
        }
        break;
    }
    case ThrottleEndRequested:
    default:
        m_repaintState = Normal;
        repaintAll(immediate);
        break;
    }
}

// The flag affects just the layout's own widget; the views are repainted at once either way.
void OgreViewLayout::repaintAll(bool immediate)
{
    if (immediate)
        repaint();
    else
        update();
    for (View* view : m_views)
        view->repaint();
}

// Searches from the back, so of several active perspective views the one with the highest number
// wins. Without a match the result is view 1 or null, depending on fallback.
OgreView* OgreViewLayout::getPerspectiveView(bool fallback) const
{
    for (auto it = m_views.rbegin(); it != m_views.rend(); ++it)
        if ((*it)->getViewType() == View::Perspective && (*it)->isActive())
            return qobject_cast<OgreView*>(*it);
    return fallback ? getView(1) : nullptr;
}

// Returns the first match in number order. Visibility here is Qt's, which also requires the
// parents to be shown, so with visibleOnly nothing matches while the layout is hidden.
OgreView* OgreViewLayout::findViewByType(View::ViewType type, bool fallback, bool visibleOnly) const
{
    for (View* view : m_views)
        if (view->getViewType() == type && (!visibleOnly || view->isVisible()))
            return qobject_cast<OgreView*>(view);
    return fallback ? getView(1) : nullptr;
}

OgreView* OgreViewLayout::findViewByNumber(int number, bool fallback, bool visibleOnly) const
{
    for (View* view : m_views)
        if (OgreView* ogreView = qobject_cast<OgreView*>(view))
            if (ogreView->getViewNumber() == number && (!visibleOnly || view->isVisible()))
                return ogreView;
    return fallback ? getView(1) : nullptr;
}

// Includes the views that are not in the current arrangement.
void OgreViewLayout::fitAllViews()
{
    for (View* view : m_views)
        if (OgreView* ogreView = qobject_cast<OgreView*>(view))
            ogreView->fitToObject();
}

void OgreViewLayout::reapplyExplosion()
{
    for (auto it = m_views.rbegin(); it != m_views.rend(); ++it)
        if (OgreView* ogreView = qobject_cast<OgreView*>(*it))
            ogreView->reapplyExplosion();
}

// The explosion goes through the controller as a command rather than directly to the views.
// Override cursors are stacked in Qt, so the restore below must match this call, also on any
// return path added between them.
void OgreViewLayout::setExplodeMode(bool on)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    getController()->executeCommand(new CToggleExplodeModeCommand(on), nullptr);
    QApplication::restoreOverrideCursor();
}

// Hidden views get the setting too, so a view that a later arrangement brings in already agrees
// with the others.
void OgreViewLayout::setAbsoluteCoordSys(bool on)
{
    for (auto it = m_views.rbegin(); it != m_views.rend(); ++it)
        (*it)->setAbsoluteCoordSys(on);
}

void OgreViewLayout::setRenderingSuspended(bool on)
{
    for (auto it = m_views.rbegin(); it != m_views.rend(); ++it)
        (*it)->setRenderingSuspended(on);
}

// Numbers start at 1 and the list at 0. A number outside the list gives null, which callers have
// to expect.
DimensioningCoordinator* OgreViewLayout::getDimensioningCoordinator(int number) const
{
    return number >= 1 && number <= int(m_coordinators.size()) ? m_coordinators[size_t(number - 1)] : nullptr;
}

QFrame* OgreViewLayout::getFrame(int number) const
{
    // Looked up with find, because operator[] would insert a null frame for an unknown number and
    // is not available on a const map.
    auto it = m_frames.find(number);
    return it == m_frames.end() ? nullptr : it->second;
}
