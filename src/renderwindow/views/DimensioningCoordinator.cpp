// The coordinator base and its maker.
#include "renderwindow/views/DimensioningCoordinator.h"

#include "platform/Hook.h"
#include "renderwindow/views/OgreViewTitle.h"

namespace
{
TW_DEFINE_HOOK(makerHook, "The dimensioning coordinator maker", "the views' dimensioning buttons do nothing",
               DimensioningCoordinator*(QObject*));
} // namespace

DimensioningCoordinator::DimensioningCoordinator(QObject* parent) : QObject(parent) {}

DimensioningCoordinator* DimensioningCoordinator::create(QObject* parent)
{
    if (DimensioningCoordinator* made = makerHook()(parent))
        return made;
    return new DimensioningCoordinator(parent);
}

void DimensioningCoordinator::setMaker(Maker made)
{
    makerHook().install(std::move(made));
}

void DimensioningCoordinator::setView(OgreViewTitle* title)
{
    m_title = title;
    if (m_title)
        m_title->setDimensionItems(&m_items, &m_pendingLine);
}
