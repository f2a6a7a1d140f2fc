// Registration, tree, placement, rebuild protocol, origin marker and explosion of scene nodes.
#include "renderwindow/scene/Object.h"

#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/engine/ViewSettings.h"
#include "renderwindow/geometry/GeometryHelpers.h"
#include "renderwindow/scene/MeshSphere.h"

#include <OGRE/Ogre.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
int g_nextId = 0;

Ogre::SceneManager* sceneManager()
{
    OgreEngine* engine = OgreEngine::getInstance();
    return engine ? engine->getSceneManager() : nullptr;
}
} // namespace

Object::Object(Object* parent) : Object(g_nextId++, parent) {}

Object::Object(int id, Object* parent) : m_id(id), m_parent(parent)
{
    if (m_parent)
        m_parent->addChild(this);
    registerWithEngine();
}

void Object::registerWithEngine()
{
    if (OgreEngine* engine = OgreEngine::getInstance())
        engine->registerObject(this);
}

Object::~Object()
{
    if (m_parent)
        m_parent->removeChild(this);
    for (Object* child : m_children)
        child->m_parent = nullptr;
    if (OgreEngine* engine = OgreEngine::getInstance())
        engine->unregisterObject(this);
    Ogre::SceneManager* scene = sceneManager();
    if (scene && m_originNode)
    {
        m_originNode->detachAllObjects();
        scene->destroySceneNode(m_originNode);
    }
    m_originSphere.reset();
}

void Object::setSize(const Ogre::Vector3& size)
{
    m_size = swapYZ(size);
    markChanged(GeometryChanged);
    m_sizeSet = true;
}

void Object::setOverlayVisible(bool show)
{
    for (Object* child : m_children)
        child->setOverlayVisible(show);
}

const Ogre::AxisAlignedBox& Object::getWorldBoundingBox() const
{
    static const Ogre::AxisAlignedBox empty;
    Ogre::Entity* entity = getEntity();
    return entity ? entity->getWorldBoundingBox(true) : empty;
}

void Object::removeChild(const Object* child)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end())
        m_children.erase(it);
}

void Object::rebuildChildren(uint32_t flags)
{
    // A child's rebuild never changes this list.
    for (Object* child : m_children)
        child->rebuild(flags);
}

void Object::setChildrenVisible(bool visible)
{
    for (Object* child : m_children)
        child->setVisible(visible, true);
}

void Object::setChildrenSolid(bool solid)
{
    for (Object* child : m_children)
        child->setSolid(solid);
}

void Object::collectNodes(std::list<Object*>& nodes, bool withInner)
{
    if (m_children.empty())
    {
        nodes.push_back(this);
        return;
    }
    if (withInner)
        nodes.push_back(this);
    for (Object* child : m_children)
        child->collectNodes(nodes, withInner);
}

void Object::setPosition(const Ogre::Vector3& position)
{
    m_position = swapYZ(position);
    markChanged(PlacementChanged);
}

void Object::moveBy(const Ogre::Vector3& offset)
{
    m_position += swapYZ(offset);
    markChanged(PlacementChanged);
}

Ogre::Vector3 Object::getAbsolutePosition() const
{
    Ogre::Vector3 sum = getPosition();
    for (const Object* o = m_parent; o && o->getObjectKind() != ObjectKind::Project; o = o->getParent())
        sum += o->getPosition();
    return sum;
}

void Object::setRotation(const Ogre::Vector3& rotation)
{
    m_rotation = rotation;
    markChanged(PlacementChanged);
}

void Object::rotateBy(float yaw, float pitch, float roll)
{
    m_rotation += Ogre::Vector3(yaw, pitch, roll);
    markChanged(PlacementChanged);
}

void Object::resetLocalTransform()
{
    m_localTransform = Ogre::Matrix4::IDENTITY;
    markChanged(GeometryChanged);
}

void Object::translateLocal(const Ogre::Vector3& offset)
{
    markChanged(GeometryChanged);
    m_localTransformUsed = offset != Ogre::Vector3::ZERO;
    if (!m_localTransformUsed)
        return;
    Ogre::Matrix4 t = Ogre::Matrix4::IDENTITY;
    t.setTrans(swapYZ(offset));
    m_localTransform = t * m_localTransform;
}

void Object::rotateLocal(const Ogre::Vector3& point, const Ogre::Vector3& axis, Ogre::Radian angle)
{
    markChanged(GeometryChanged);
    m_localTransformUsed = angle.valueRadians() != 0.0f;
    m_localTransform =
        geometry::rotationAboutPoint(swapYZ(point), swapYZ(axis), angle.valueRadians()) * m_localTransform;
}

Ogre::SceneNode* Object::getParentSceneNode() const
{
    if (m_parent && m_parent->getSceneNode())
        return m_parent->getSceneNode();
    Ogre::SceneManager* scene = sceneManager();
    return scene ? scene->getRootSceneNode() : nullptr;
}

void Object::applyPlacement()
{
    if (!m_sceneNode)
        return;
    m_sceneNode->setPosition(m_position);
    m_sceneNode->resetOrientation();
    m_sceneNode->yaw(Ogre::Radian(m_rotation.x), Ogre::Node::TS_LOCAL);
    m_sceneNode->pitch(Ogre::Radian(m_rotation.y), Ogre::Node::TS_LOCAL);
    m_sceneNode->roll(Ogre::Radian(m_rotation.z), Ogre::Node::TS_LOCAL);
}

void Object::createOriginMarker()
{
    Ogre::SceneManager* scene = sceneManager();
    if (m_originSphere || !m_sceneNode || !scene)
        return;
    m_originSphere = std::make_unique<MeshSphere>(3.0f, "OriginPointSphere_" + std::to_string(m_id), 16, 16);
    Ogre::Entity* entity = m_originSphere->getEntity();
    m_originNode = m_sceneNode->createChildSceneNode("originPoint_" + std::to_string(m_id));
    if (entity)
    {
        entity->setVisible(false);
        entity->setRenderQueueGroup(Ogre::RENDER_QUEUE_OVERLAY);
        m_originNode->attachObject(entity);
        // Drawn over the geometry, never hidden by it.
        if (const Ogre::MaterialPtr& material = entity->getSubEntity(0)->getMaterial())
        {
            material->setDepthCheckEnabled(false);
            material->setDepthWriteEnabled(false);
        }
    }
    m_originNode->setVisible(m_showOrigin, true);
}

void Object::setShowOrigin(bool show)
{
    m_showOrigin = show;
    if (!m_originNode)
        return;
    m_originNode->setVisible(show, true);
    if (m_originSphere && m_originSphere->getEntity())
        m_originSphere->getEntity()->setVisible(show);
    markChanged(GeometryChanged);
}

void Object::setExploded(bool exploded)
{
    if (exploded == m_exploded)
        return;
    std::list<Object*> nodes;
    collectNodes(nodes, true);
    nodes.remove(this);
    m_exploded = exploded;
    if (nodes.empty() || !exploded)
        return;
    const ViewSettings* settings = ViewSettings::getInstance();
    const float distance = settings ? settings->explosionDistance : 5.0f;
    const float margin = settings ? settings->explosionMargin : 0.25f;
    if (distance <= 0.0f)
        return;

    Ogre::AxisAlignedBox merged;
    for (Object* o : nodes)
        merged.merge(o->getWorldBoundingBox());
    if (merged.isNull())
        return;
    const Ogre::Vector3 centre = merged.getCenter();
    std::vector<std::pair<float, Object*>> ordered;
    for (Object* o : nodes)
    {
        const Ogre::AxisAlignedBox& box = o->getWorldBoundingBox();
        ordered.emplace_back(box.isNull() ? 0.0f : centre.squaredDistance(box.getCenter()), o);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    for (const auto& entry : ordered)
    {
        Object* a = entry.second;
        Ogre::AxisAlignedBox grown = a->getWorldBoundingBox();
        if (grown.isNull())
            continue;
        grown.setExtents(grown.getMinimum() - Ogre::Vector3(margin),
                         grown.getMaximum() + Ogre::Vector3(margin));
        for (Object* b : nodes)
        {
            if (b == a)
                continue;
            bool ancestor = false;
            for (const Object* p = a->getParent(); p && !ancestor; p = p->getParent())
                ancestor = p == b;
            if (!ancestor && b->getWorldBoundingBox().intersects(grown))
                separate(b, grown, centre, distance);
        }
    }
}

// Moves b away from the centre along the first candidate direction that clears the grown box,
// growing the step by a fifth after each full round of candidates.
void Object::separate(Object* b, const Ogre::AxisAlignedBox& grown, const Ogre::Vector3& centre,
                      float distance) const
{
    Ogre::SceneNode* node = b->getSceneNode();
    if (!node)
        return;
    float step = distance;
    for (int round = 0; round < 1000; ++round)
    {
        const Ogre::Vector3 c = b->getWorldBoundingBox().getCenter();
        Ogre::Vector3 j(c.x > centre.x ? step : -step, c.y > centre.y ? step : -step,
                        c.z > centre.z ? step : -step);
        if (c.x == centre.x)
            j.x = 0.0f;
        if (c.y == centre.y && j.x != 0.0f)
            j.y = 0.0f;
        if (c.z == centre.z && j.x != 0.0f && j.y != 0.0f)
            j.z = 0.0f;
        for (int u = 0; u < 2; ++u)
            for (int v = 0; v < 2; ++v)
                for (int w = 0; w < 2; ++w)
                {
                    if (u == 0 && v == 0 && w == 0)
                        continue;
                    const Ogre::Vector3 d(w ? j.x : 0.0f, v ? j.y : 0.0f, u ? j.z : 0.0f);
                    Ogre::AxisAlignedBox moved = b->getWorldBoundingBox();
                    moved.setExtents(moved.getMinimum() + d, moved.getMaximum() + d);
                    if (!moved.intersects(grown))
                    {
                        node->translate(d, Ogre::Node::TS_WORLD);
                        return;
                    }
                }
        step += step / 5.0f;
    }
}

Object* Object::fromMovable(const Ogre::MovableObject* movable)
{
    return dynamic_cast<Object*>(ISceneObject::fromMovable(movable));
}

uint32_t Object::packColour(const Ogre::ColourValue& colour)
{
    return Ogre::VertexElement::convertColourValue(colour,
                                                   Ogre::VertexElement::getBestColourVertexElementType());
}

std::string Object::meshName(int suffix) const
{
    return getTypeName() + "_" + std::to_string(m_id) + "_" + std::to_string(suffix);
}

void Object::destroySceneParts(std::initializer_list<Ogre::Entity*> entities,
                               std::initializer_list<Ogre::MeshPtr> meshes)
{
    Ogre::SceneManager* scene = sceneManager();
    if (scene)
    {
        if (m_sceneNode)
        {
            m_sceneNode->detachAllObjects();
            // Child nodes (of children not yet deleted, and the origin node) are released, not destroyed.
            while (m_sceneNode->numChildren() > 0)
            {
                Ogre::Node* child = m_sceneNode->getChild(0);
                m_sceneNode->removeChild(child);
            }
            scene->destroySceneNode(m_sceneNode);
            m_sceneNode = nullptr;
        }
        for (Ogre::Entity* entity : entities)
            if (entity)
                scene->destroyEntity(entity);
    }
    if (Ogre::MeshManager::getSingletonPtr())
        for (const Ogre::MeshPtr& mesh : meshes)
            if (mesh)
                Ogre::MeshManager::getSingleton().remove(mesh);
}
