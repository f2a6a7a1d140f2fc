// The title overlay's maker.
#include "renderwindow/views/OgreViewTitle.h"

namespace
{
OgreViewTitle::Maker& maker()
{
    static OgreViewTitle::Maker instance;
    return instance;
}
} // namespace

OgreViewTitle* OgreViewTitle::create(OgreView* view)
{
    return maker() ? maker()(view) : nullptr;
}

void OgreViewTitle::setMaker(Maker made)
{
    maker() = std::move(made);
}
