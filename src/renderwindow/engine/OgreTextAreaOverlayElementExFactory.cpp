// Makes overlay elements of type "TextAreaEx" through the maker of the element class.
#include "renderwindow/engine/OgreTextAreaOverlayElementExFactory.h"

#include "app/StaticData.h"
#include "platform/MissingHooks.h"

#include <OGRE/OgreException.h>

OgreTextAreaOverlayElementExFactory::~OgreTextAreaOverlayElementExFactory() = default;

Ogre::OverlayElement*
OgreTextAreaOverlayElementExFactory::createOverlayElement(const Ogre::String& instanceName)
{
    if (!maker())
    {
        platform::reportMissingHook("The text-area overlay element maker",
                                    "overlay elements of its type cannot be made");
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    "No element class is installed for overlay type " + getTypeName(),
                    "OgreTextAreaOverlayElementExFactory::createOverlayElement");
    }
    return maker()(instanceName);
}

const Ogre::String& OgreTextAreaOverlayElementExFactory::getTypeName() const
{
    static const Ogre::String name = statics::kTextAreaExOverlayType;
    return name;
}

void OgreTextAreaOverlayElementExFactory::setMaker(Maker newMaker)
{
    maker() = std::move(newMaker);
}

OgreTextAreaOverlayElementExFactory::Maker& OgreTextAreaOverlayElementExFactory::maker()
{
    static Maker instance;
    return instance;
}
