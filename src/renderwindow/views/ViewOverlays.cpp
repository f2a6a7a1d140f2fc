#include "renderwindow/views/ViewOverlays.h"

#include "model/CDimensionDrawing.h"
#include "model/ModelHooks.h"
#include "renderwindow/engine/OgreDimensionOverlayElementFactory.h"
#include "renderwindow/engine/OgreTextAreaOverlayElementExFactory.h"
#include "renderwindow/views/OgreDimensionOverlayElement.h"
#include "renderwindow/views/OgreTextAreaOverlayElementEx.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/OgreViewTitle.h"

#include <QPixmap>

void installViewOverlays()
{
    OgreDimensionOverlayElementFactory::setMaker([](const Ogre::String& name)
                                                 { return new OgreDimensionOverlayElement(name); });
    OgreTextAreaOverlayElementExFactory::setMaker([](const Ogre::String& name)
                                                  { return new OgreTextAreaOverlayElementEx(name); });
    OgreViewTitle::setMaker([](OgreView* view) { return new OgreViewTitle(view); });
    CDimensionDrawing::setPreviewRenderer(renderDimensionDrawingPreview);
    // A loaded project's units reach every view.
    modelhooks::installViewsImperial(
        [](bool imperial)
        {
            if (OgreViewLayout* layout = OgreViewLayout::getInstance())
                for (int number = 1; number <= layout->getViewCount(); ++number)
                    if (OgreView* view = layout->getView(number))
                        view->setImperialUnits(imperial);
        });
}

bool renderDimensionDrawingPreview(CDimensionDrawing& drawing, int width, int height, QPixmap& picture)
{
    OgreViewLayout* layout = OgreViewLayout::getInstance();
    OgreView* view = layout ? layout->findViewByNumber(drawing.getViewNumber(), true, false) : nullptr;
    if (!view || !view->getFocusedObject())
        return false;
    const bool printing = view->isPrintMode();
    view->setPrintMode(true);
    QPixmap rendered;
    const bool done =
        view->renderToImage(&rendered, view->getFocusedObject(), 0.8f, 0.8f, 1.0f, width, height, false);
    view->setPrintMode(printing);
    if (done)
        picture = rendered;
    return done;
}
