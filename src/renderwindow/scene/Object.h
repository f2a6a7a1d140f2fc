// The base of every scene node: its place in the object tree, its placement in scene axes, the
// pending-work bits of the rebuild protocol, the Ogre scene node and the origin marker. Each entity
// carries the object back to picking and selection.
#pragma once

#include "renderwindow/engine/ISceneObject.h"

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreHardwareIndexBuffer.h>
#include <OGRE/OgreHardwareVertexBuffer.h>
#include <OGRE/OgreMatrix4.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreRenderOperation.h>
#include <OGRE/OgreVector.h>

#include <QObject>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class SceneNode;
class Entity;
class MovableObject;
class Camera;
} // namespace Ogre

class MeshSphere;

class Object : public QObject, public ISceneObject
{
    Q_OBJECT

  public:
    // Pending-work bits of the rebuild protocol.
    enum ChangeFlag : uint32_t
    {
        GeometryChanged = 1,
        PlacementChanged = 2
    };
    // rebuild(Pending) redoes what is pending and passes Pending to the children.
    static constexpr uint32_t Pending = 0xffff;
    // Query flags of line entities and of the origin marker, outside the selection mask.
    static constexpr uint32_t LineQueryFlags = objectKindBits(ObjectKind::Auxiliary);
    static constexpr uint32_t MarkerQueryFlags = 1024;

    // Takes its number from the process-wide counter, joins the parent's children and registers
    // with the engine.
    explicit Object(Object* parent);
    // The same with the caller's number; the counter is left alone.
    Object(int id, Object* parent);
    // Leaves the parent and the engine and removes the origin marker; never deletes the children.
    ~Object() override;

    // Virtual operations of every node.
    virtual void setSize(const Ogre::Vector3& size);
    virtual Ogre::Vector3 getSize() const { return swapYZ(m_size); }
    virtual void rebuild(uint32_t flags) = 0;
    virtual void setExploded(bool exploded);
    virtual bool isValid() const { return m_parent != nullptr; }
    virtual bool isSizeSet() const { return m_sizeSet; }
    virtual void setVisible(bool visible, bool recursive) = 0;
    virtual void setSolid(bool solid) = 0;
    virtual void setOverlayVisible(bool show);
    void setSelected(bool, const Ogre::ColourValue&) override {}
    virtual void setEditingMode(bool active, int viewMode) = 0;
    virtual Ogre::Entity* getEntity() const = 0;
    virtual const std::string& getTypeName() const = 0;
    ObjectKind getObjectKind() const override = 0;
    virtual ObjectKind getSelectionKind() const { return getObjectKind(); }
    virtual const Ogre::AxisAlignedBox& getWorldBoundingBox() const;

    int getId() const override { return m_id; }
    Object* getParent() const override { return m_parent; }
    const std::list<Object*>& getChildren() const { return m_children; }
    void addChild(Object* child) { m_children.push_back(child); }
    void removeChild(const Object* child);
    void rebuildChildren(uint32_t flags);
    void setChildrenVisible(bool visible);
    void setChildrenSolid(bool solid);
    // The subtree in pre-order; an inner node only with withInner.
    void collectNodes(std::list<Object*>& nodes, bool withInner);
    uint32_t getChangeFlags() const { return m_changeFlags; }
    bool isSolid() const { return m_solid; }
    bool isExploded() const { return m_exploded; }

    // Placement, model axes in and out.
    void setPosition(const Ogre::Vector3& position);
    void setPosition(float x, float y, float z) { setPosition(Ogre::Vector3(x, y, z)); }
    void moveBy(const Ogre::Vector3& offset);
    void moveBy(float x, float y, float z) { moveBy(Ogre::Vector3(x, y, z)); }
    Ogre::Vector3 getPosition() const { return swapYZ(m_position); }
    Ogre::Vector3 getAbsolutePosition() const;
    void setRotation(const Ogre::Vector3& rotation);
    void setRotation(float yaw, float pitch, float roll) { setRotation(Ogre::Vector3(yaw, pitch, roll)); }
    void rotateBy(float yaw, float pitch, float roll);
    const Ogre::Vector3& getRotation() const { return m_rotation; }

    // Local transform of the vertices (slanting).
    void resetLocalTransform();
    void translateLocal(const Ogre::Vector3& offset);
    void rotateLocal(const Ogre::Vector3& point, const Ogre::Vector3& axis, Ogre::Radian angle);
    bool isLocalTransformUsed() const { return m_localTransformUsed; }
    const Ogre::Matrix4& getLocalTransform() const { return m_localTransform; }

    Ogre::SceneNode* getSceneNode() const { return m_sceneNode; }
    Ogre::SceneNode* getParentSceneNode() const;
    void createOriginMarker();
    void setShowOrigin(bool show);
    bool isShowOrigin() const { return m_showOrigin; }
    Ogre::SceneNode* getOriginNode() const { return m_originNode; }

    // The scene object an Ogre entity belongs to, or null for an entity without one.
    static Object* fromMovable(const Ogre::MovableObject* movable);
    // The scene object behind what the engine hands out (picks, selection); all of them are objects.
    static Object* from(ISceneObject* object) { return dynamic_cast<Object*>(object); }
    static Ogre::Vector3 swapYZ(const Ogre::Vector3& v) { return Ogre::Vector3(v.x, v.z, v.y); }
    // The render system's packed form of a colour.
    static uint32_t packColour(const Ogre::ColourValue& colour);

    // Manual mesh buffers (ObjectMeshBuffers.cpp). Each creates on first use the mesh, its sub-meshes,
    // the node and the entity, and hands back buffers of at least the requested size for one sub-mesh.
    // Sub-meshes of more than 65536 vertices get 32-bit indices.
    void prepareMeshBuffers(uint16_t subMesh, uint32_t vertexCount, uint32_t indexCount,
                            Ogre::HardwareVertexBufferSharedPtr& vertexBuffer,
                            Ogre::HardwareIndexBufferSharedPtr& indexBuffer, Ogre::SceneNode*& node,
                            Ogre::Entity*& entity, Ogre::MeshPtr& mesh, Ogre::SceneNode* parentNode,
                            int subMeshCount, int nameSuffix, bool positionsOnly,
                            Ogre::RenderOperation::OperationType operationType);
    void prepareColouredMeshBuffers(uint16_t subMesh, uint32_t vertexCount, uint32_t indexCount,
                                    Ogre::HardwareVertexBufferSharedPtr& vertexBuffer,
                                    Ogre::HardwareVertexBufferSharedPtr& colourBuffer,
                                    Ogre::HardwareIndexBufferSharedPtr& indexBuffer, Ogre::SceneNode*& node,
                                    Ogre::Entity*& entity, Ogre::MeshPtr& mesh, Ogre::SceneNode* parentNode,
                                    int subMeshCount, int nameSuffix);
    static void addColouredSubMesh(const Ogre::MeshPtr& mesh);
    // One coloured sub-mesh on first use; afterwards every sub-mesh is emptied for the caller to refill.
    void prepareColouredMesh(Ogre::SceneNode*& node, Ogre::Entity*& entity, Ogre::MeshPtr& mesh,
                             Ogre::SceneNode* parentNode, int nameSuffix);
    // Appends coloured sub-meshes until subMesh exists and sizes its buffers.
    static void prepareColouredSubMesh(uint16_t subMesh, uint32_t vertexCount, uint32_t indexCount,
                                       const Ogre::MeshPtr& mesh,
                                       Ogre::HardwareVertexBufferSharedPtr& vertexBuffer,
                                       Ogre::HardwareVertexBufferSharedPtr& colourBuffer,
                                       Ogre::HardwareIndexBufferSharedPtr& indexBuffer);
    std::string meshName(int suffix) const;

  protected:
    // Placement step of the rebuild protocol: position, then yaw, pitch and roll in local space.
    void applyPlacement();
    // Detaches and destroys the node, the entities and the meshes (subclass destructors).
    void destroySceneParts(std::initializer_list<Ogre::Entity*> entities,
                           std::initializer_list<Ogre::MeshPtr> meshes);
    Ogre::Entity* createEntity(const Ogre::MeshPtr& mesh, Ogre::SceneNode*& node, Ogre::SceneNode* parentNode,
                               uint32_t queryFlags);
    void markChanged(uint32_t flags) { m_changeFlags |= flags; }
    void clearChanged(uint32_t flags) { m_changeFlags &= ~flags; }
    void setSizeSet() { m_sizeSet = true; }

    Ogre::Vector3 m_position = Ogre::Vector3::ZERO; // scene axes
    Ogre::Vector3 m_size = Ogre::Vector3::ZERO;     // scene axes
    Ogre::Vector3 m_rotation = Ogre::Vector3::ZERO;
    bool m_solid = true;
    bool m_exploded = false;
    bool m_showOrigin = false;
    Ogre::SceneNode* m_sceneNode = nullptr;

  private:
    void registerWithEngine();
    void separate(Object* b, const Ogre::AxisAlignedBox& grown, const Ogre::Vector3& centre,
                  float distance) const;

    int m_id;
    Object* m_parent;
    std::list<Object*> m_children;
    uint32_t m_changeFlags = 0;
    bool m_sizeSet = false;
    std::unique_ptr<MeshSphere> m_originSphere;
    Ogre::SceneNode* m_originNode = nullptr;
    bool m_localTransformUsed = false;
    Ogre::Matrix4 m_localTransform = Ogre::Matrix4::IDENTITY;
};
