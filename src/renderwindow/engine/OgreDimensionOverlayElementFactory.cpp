// Makes overlay elements of type "DimensionOverlay" through the maker of the element class.
#include "renderwindow/engine/OgreDimensionOverlayElementFactory.h"

#include "app/StaticData.h"
#include "platform/MissingHooks.h"

#include <OGRE/OgreException.h>

OgreDimensionOverlayElementFactory::~OgreDimensionOverlayElementFactory() = default;

Ogre::OverlayElement*
OgreDimensionOverlayElementFactory::createOverlayElement(const Ogre::String& instanceName)
{
    if (!maker())
    {
        platform::reportMissingHook("The dimension overlay element maker",
                                    "overlay elements of its type cannot be made");
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    "No element class is installed for overlay type " + getTypeName(),
                    "OgreDimensionOverlayElementFactory::createOverlayElement");
    }
    return maker()(instanceName);
}

const Ogre::String& OgreDimensionOverlayElementFactory::getTypeName() const
{
    static const Ogre::String name = statics::kDimensionOverlayType;
    return name;
}

void OgreDimensionOverlayElementFactory::setMaker(Maker newMaker)
{
    maker() = std::move(newMaker);
}

OgreDimensionOverlayElementFactory::Maker& OgreDimensionOverlayElementFactory::maker()
{
    static Maker instance;
    return instance;
}
