#include "HeadlessOgre.h"

#include <OGRE/Ogre.h>
#include <OGRE/OgreDefaultHardwareBufferManager.h>

#include <QDir>

namespace convertertest
{
void ensureHeadlessOgre()
{
    static Ogre::Root* root = nullptr;
    if (root)
        return;
    root = new Ogre::Root("", "", QDir::temp().filePath("tw-converter-test-ogre.log").toStdString());
    Ogre::LogManager::getSingleton().getDefaultLog()->setDebugOutputEnabled(false);
    new Ogre::DefaultHardwareBufferManager();
    new Ogre::DefaultTextureManager();
    Ogre::MaterialManager::getSingleton().initialise();
}
} // namespace convertertest
