// The 2D decoration of one view (title, side names, hints, grids), drawn as the listener of the
// view's render window. The overlay library installs the maker; without it views have no title.
#pragma once

#include <OGRE/OgreRenderTargetListener.h>

#include <functional>

class OgreView;

class OgreViewTitle : public Ogre::RenderTargetListener
{
  public:
    using Maker = std::function<OgreViewTitle*(OgreView* view)>;

    ~OgreViewTitle() override = default;

    // The installed maker's overlay for the view, or null.
    static OgreViewTitle* create(OgreView* view);
    static void setMaker(Maker maker);
};
