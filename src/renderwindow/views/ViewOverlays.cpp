#include "renderwindow/views/ViewOverlays.h"

#include "codes/ItemKind.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/ModelHooks.h"
#include "renderwindow/engine/OgreDimensionOverlayElementFactory.h"
#include "renderwindow/engine/OgreTextAreaOverlayElementExFactory.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/views/DrawingBinding.h"
#include "renderwindow/views/OgreDimensionOverlayElement.h"
#include "renderwindow/views/OgreTextAreaOverlayElementEx.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/OgreViewTitle.h"

#include <QPixmap>

#include <memory>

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
    // Drawn through the hidden picture view with the drawing bound to it, fitted to the drawing's
    // element and to all its lines; without that view, as the view it was made in shows it.
    OgreViewLayout* layout = OgreViewLayout::getInstance();
    OgreView* source = layout ? layout->findViewByNumber(drawing.getViewNumber(), true, false) : nullptr;
    OgreView* pictureView = layout ? layout->findViewByType(View::Image, false, false) : nullptr;
    auto* owner = dynamic_cast<CDimensionDrawingMixinCollection*>(drawing.getParent());
    Object* object = nullptr;
    if (IEntity* element = drawing.getParent())
    {
        ItemIdentifier identifier;
        if (element->getItemKind() == ItemKind::Project)
            object = layout ? layout->getRootObject() : nullptr;
        else if (element->makeIdentifier(&identifier))
            object = SceneRegistry::getInstance().findObject(identifier);
    }
    if (!object && source)
        object = source->getFocusedObject();
    OgreView* view = pictureView ? pictureView : source;
    if (!view || !object)
        return false;
    Object* previous = view->getFocusedObject();
    const bool borrowed = view == pictureView;
    if (borrowed)
    {
        view->setViewType(drawing.viewType(), true);
        showObjectInView(view, object);
        view->setShowGrid(false);
        view->setShowHints(false);
        view->setShowTitle(false);
    }
    const bool printing = view->isPrintMode();
    QPixmap rendered;
    bool done = false;
    {
        std::unique_ptr<DrawingBinding> binding;
        if (borrowed && owner)
            binding = std::make_unique<DrawingBinding>(owner, drawing.getParent(), drawing, view);
        view->setPrintMode(true);
        if (borrowed)
            view->resizeRenderWindow(width, height, true);
        done = view->renderToImage(&rendered, object, 0.8f, 0.8f, 1.0f, width, height, false);
        view->setPrintMode(printing);
    }
    if (borrowed)
    {
        if (previous)
            showObjectInView(view, previous);
        view->setViewType(View::Image, true);
    }
    if (done)
        picture = rendered;
    return done;
}
