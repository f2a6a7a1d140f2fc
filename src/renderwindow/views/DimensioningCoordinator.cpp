// The coordinator base and its maker.
#include "renderwindow/views/DimensioningCoordinator.h"

#include "renderwindow/views/OgreViewTitle.h"

namespace
{
DimensioningCoordinator::Maker& maker()
{
    static DimensioningCoordinator::Maker instance;
    return instance;
}
} // namespace

DimensioningCoordinator::DimensioningCoordinator(QObject* parent) : QObject(parent) {}

DimensioningCoordinator* DimensioningCoordinator::create(QObject* parent)
{
    if (maker())
        if (DimensioningCoordinator* made = maker()(parent))
            return made;
    return new DimensioningCoordinator(parent);
}

void DimensioningCoordinator::setMaker(Maker made)
{
    maker() = std::move(made);
}

void DimensioningCoordinator::setView(OgreViewTitle* title)
{
    m_title = title;
    if (m_title)
        m_title->setDimensionItems(&m_items, &m_pendingLine);
}
