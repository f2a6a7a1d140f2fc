// Makes overlay elements of type "DimensionOverlay" through the maker of the element class.
#include "renderwindow/engine/OgreDimensionOverlayElementFactory.h"

#include "appcore/StaticData.h"
#include "platform/Hook.h"

#include <OGRE/OgreException.h>

namespace
{
TW_DEFINE_HOOK(makerHook, "The dimension overlay element maker",
               "overlay elements of its type cannot be made", Ogre::OverlayElement*(const Ogre::String&));
} // namespace

OgreDimensionOverlayElementFactory::~OgreDimensionOverlayElementFactory() = default;

Ogre::OverlayElement*
OgreDimensionOverlayElementFactory::createOverlayElement(const Ogre::String& instanceName)
{
    if (!makerHook().available())
    {
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    "No element class is installed for overlay type " + getTypeName(),
                    "OgreDimensionOverlayElementFactory::createOverlayElement");
    }
    return makerHook()(instanceName);
}

const Ogre::String& OgreDimensionOverlayElementFactory::getTypeName() const
{
    static const Ogre::String name = statics::kDimensionOverlayType;
    return name;
}

void OgreDimensionOverlayElementFactory::setMaker(Maker newMaker)
{
    makerHook().install(std::move(newMaker));
}
