// The view base and its maximise toggle.
#include "renderwindow/views/View.h"

#include "renderwindow/views/ViewLayout.h"

View::View(QWidget* parent, ViewLayout* layout, ViewType) : QWidget(parent), m_layout(layout)
{
    static const int registered = qRegisterMetaType<View::ViewType>("View::ViewType");
    Q_UNUSED(registered);
}

View::~View() = default;

void View::toggleMaximize()
{
    if (m_layout)
        m_layout->maximizeView(this, !m_maximised);
}
