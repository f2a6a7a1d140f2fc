// Registration, scene node, entity bindings and selection colouring of scene objects.
#include "renderwindow/scene/Object.h"

#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/scene/SceneMesh.h"

#include <OGRE/Ogre.h>

#include <cstdint>

namespace
{
int g_nextId = 1;
}

Object::Object(Object* parent, int kind) : QObject(parent), m_id(g_nextId++), m_kind(kind), m_parent(parent)
{
    OgreEngine* engine = OgreEngine::getInstance();
    if (engine && engine->getSceneManager())
    {
        Ogre::SceneNode* parentNode =
            parent ? parent->getSceneNode() : engine->getSceneManager()->getRootSceneNode();
        m_node = parentNode->createChildSceneNode();
    }
    if (engine)
        engine->registerObject(this);
}

Object::~Object()
{
    // Children first: their nodes hang below ours.
    const auto children = findChildren<Object*>(QString(), Qt::FindDirectChildrenOnly);
    for (Object* child : children)
        delete child;

    OgreEngine* engine = OgreEngine::getInstance();
    if (engine)
    {
        engine->unregisterObject(this);
        if (Ogre::SceneManager* scene = engine->getSceneManager())
        {
            std::string mesh;
            if (m_entity)
            {
                mesh = m_entity->getMesh()->getName();
                scene->destroyEntity(m_entity);
            }
            if (m_node)
                scene->destroySceneNode(m_node);
            if (!mesh.empty())
                SceneMesh::destroy(mesh);
        }
    }
}

Ogre::Vector3 Object::getPosition() const
{
    return m_node ? swapYZ(m_node->getPosition()) : Ogre::Vector3::ZERO;
}

void Object::setPosition(const Ogre::Vector3& position)
{
    if (m_node)
        m_node->setPosition(swapYZ(position));
}

Ogre::Vector3 Object::getAbsolutePosition() const
{
    Ogre::Vector3 sum = Ogre::Vector3::ZERO;
    for (const Object* o = this; o && o->getObjectKind() != KindProject; o = o->getParent())
        sum += o->getPosition();
    return sum;
}

void Object::setSelected(bool selected, const Ogre::ColourValue& colour)
{
    m_selected = selected;
    colourMesh(selected ? colour : Ogre::ColourValue::White);
}

void Object::setVisible(bool visible, bool recursive)
{
    if (m_entity)
        m_entity->setVisible(visible);
    if (!recursive)
        return;
    for (Object* child : findChildren<Object*>(QString(), Qt::FindDirectChildrenOnly))
        child->setVisible(visible, true);
}

Object* Object::fromMovable(const Ogre::MovableObject* movable)
{
    return dynamic_cast<Object*>(ISceneObject::fromMovable(movable));
}

void Object::attachEntity(Ogre::Entity* entity, int queryFlags)
{
    bindMovable(entity, this);
    entity->setQueryFlags(static_cast<Ogre::uint32>(queryFlags));
    if (m_node)
        m_node->attachObject(entity);
}

void Object::colourMesh(const Ogre::ColourValue& colour)
{
    if (m_entity)
        SceneMesh::setVertexColours(m_entity->getMesh(), 0, SIZE_MAX, colour);
}

std::string Object::meshName(int suffix) const
{
    return getTypeName() + "_" + std::to_string(m_id) + "_" + std::to_string(suffix);
}
