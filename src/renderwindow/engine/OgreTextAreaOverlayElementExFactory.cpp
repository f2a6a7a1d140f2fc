// Makes overlay elements of type "TextAreaEx" through the maker of the element class.
#include "renderwindow/engine/OgreTextAreaOverlayElementExFactory.h"

#include "appcore/StaticData.h"
#include "platform/Hook.h"

#include <OGRE/OgreException.h>

namespace
{
TW_DEFINE_HOOK(makerHook, "The text-area overlay element maker",
               "overlay elements of its type cannot be made", Ogre::OverlayElement*(const Ogre::String&));
} // namespace

OgreTextAreaOverlayElementExFactory::~OgreTextAreaOverlayElementExFactory() = default;

Ogre::OverlayElement*
OgreTextAreaOverlayElementExFactory::createOverlayElement(const Ogre::String& instanceName)
{
    if (!makerHook().available())
    {
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    "No element class is installed for overlay type " + getTypeName(),
                    "OgreTextAreaOverlayElementExFactory::createOverlayElement");
    }
    return makerHook()(instanceName);
}

const Ogre::String& OgreTextAreaOverlayElementExFactory::getTypeName() const
{
    static const Ogre::String name = statics::kTextAreaExOverlayType;
    return name;
}

void OgreTextAreaOverlayElementExFactory::setMaker(Maker newMaker)
{
    makerHook().install(std::move(newMaker));
}
