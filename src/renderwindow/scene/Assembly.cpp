// An assembly's box takes the system assembly material, and the selected one when selected.
#include "renderwindow/scene/Assembly.h"

#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/scene/SceneMesh.h"

#include <OGRE/Ogre.h>

Assembly::Assembly(Object* parent, const Ogre::Vector3& position, const Ogre::Vector3& size, int kind)
    : Object(parent, kind)
{
    m_size = size;
    setPosition(position);
    OgreEngine* engine = OgreEngine::getInstance();
    if (!engine || !engine->getSceneManager() || size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f)
        return;
    const std::string name = meshName(0);
    SceneMesh::createBox(name, swapYZ(size), 0, "SystemAssemblyMaterial");
    m_entity = engine->getSceneManager()->createEntity(name);
    attachEntity(m_entity, kind);
}

void Assembly::setSelected(bool selected, const Ogre::ColourValue& colour)
{
    Object::setSelected(selected, colour);
    if (m_entity)
        m_entity->setMaterialName(selected ? "SystemSelectedAssemblyMaterial" : "SystemAssemblyMaterial");
}
