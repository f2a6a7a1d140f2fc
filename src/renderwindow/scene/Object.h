// The base of every scene object: an id registered with the engine, a kind, a parent, a scene
// node and the entities that carry the object back to picking and selection.
#pragma once

#include "renderwindow/engine/ISceneObject.h"

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreVector.h>

#include <QObject>

#include <string>

namespace Ogre
{
class SceneNode;
class Entity;
class MovableObject;
} // namespace Ogre

class Object : public QObject, public ISceneObject
{
    Q_OBJECT

  public:
    // Makes the object's scene node under the parent's (or under the scene root) and registers
    // the object with the engine.
    Object(Object* parent, int kind);
    ~Object() override;

    int getId() const override { return m_id; }
    int getObjectKind() const override { return m_kind; }
    // As the object kind, except that hardware is selected like an assembly.
    virtual int getSelectionKind() const { return m_kind == KindHardware ? KindAssembly : m_kind; }
    Object* getParent() const override { return m_parent; }
    Ogre::SceneNode* getSceneNode() const { return m_node; }
    Ogre::Entity* getEntity() const { return m_entity; }
    virtual std::string getTypeName() const { return "Object"; }

    // Positions and sizes in model axes; the scene keeps them with Y and Z exchanged.
    Ogre::Vector3 getPosition() const;
    void setPosition(const Ogre::Vector3& position);
    Ogre::Vector3 getAbsolutePosition() const;
    virtual Ogre::Vector3 getSize() const { return m_size; }

    void setSelected(bool selected, const Ogre::ColourValue& colour) override;
    bool isSelected() const { return m_selected; }
    virtual void setVisible(bool visible, bool recursive);
    // Display operations the views drive; the plain object has nothing more to show.
    virtual void setEditingMode(bool, int) {}
    virtual void setSolid(bool) {}
    virtual void setOverlayVisible(bool) {}
    virtual void setExploded(bool) {}
    virtual void rebuild(int) {}

    // The scene object an Ogre entity belongs to, or null for an entity without one.
    static Object* fromMovable(const Ogre::MovableObject* movable);
    // The scene object behind what the engine hands out (picks, selection); all of them are objects.
    static Object* from(ISceneObject* object) { return dynamic_cast<Object*>(object); }
    static Ogre::Vector3 swapYZ(const Ogre::Vector3& v) { return Ogre::Vector3(v.x, v.z, v.y); }

  protected:
    // Gives the entity this object as its user value and the kind as its query flags.
    void attachEntity(Ogre::Entity* entity, int queryFlags);
    // Writes one colour into every vertex colour of the main entity's mesh.
    void colourMesh(const Ogre::ColourValue& colour);
    std::string meshName(int suffix) const;

    Ogre::Vector3 m_size = Ogre::Vector3::ZERO;
    Ogre::Entity* m_entity = nullptr;

  private:
    int m_id;
    int m_kind;
    Object* m_parent;
    Ogre::SceneNode* m_node = nullptr;
    bool m_selected = false;
};
