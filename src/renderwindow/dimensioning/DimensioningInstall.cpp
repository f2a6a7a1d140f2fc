// The views make their coordinator through the installed maker.
#include "renderwindow/dimensioning/DimensioningInstall.h"

#include "renderwindow/dimensioning/ViewDimensioningCoordinator.h"
#include "renderwindow/views/OgreView.h"

// Registers a maker that builds a ViewDimensioningCoordinator when the parent is an OgreView and
// returns null for any other parent.
void installDimensioning()
{
    DimensioningCoordinator::setMaker(
        [](QObject* parent) -> DimensioningCoordinator*
        {
            auto* view = qobject_cast<OgreView*>(parent);
            return view ? new ViewDimensioningCoordinator(view) : nullptr;
        });
}
