// The scene node of an assembly, a door or a drawer: a light box round its content with the outline
// of its edges, an optional stretch-plane box and an origin marker kept at a constant screen size.
#pragma once

#include "renderwindow/scene/Object.h"

class Assembly : public Object
{
    Q_OBJECT

  public:
    // kind: ObjectKind::Assembly, ObjectKind::Door or ObjectKind::Drawer.
    explicit Assembly(Object* parent, ObjectKind kind = ObjectKind::Assembly);
    Assembly(int id, Object* parent, ObjectKind kind = ObjectKind::Assembly);
    ~Assembly() override;

    void rebuild(uint32_t flags) override;
    void setExploded(bool exploded) override;
    bool isValid() const override { return isSizeSet(); }
    void setVisible(bool visible, bool recursive) override;
    void setSolid(bool solid) override;
    void setSelected(bool selected, const Ogre::ColourValue& colour) override;
    void setEditingMode(bool active, int viewMode) override;
    Ogre::Entity* getEntity() const override { return m_boxEntity; }
    const std::string& getTypeName() const override;
    ObjectKind getObjectKind() const override { return m_kind; }

    // Hidden by the user: the node and its content are not shown until unhidden.
    void setHidden(bool hidden);
    bool isHidden() const { return m_hidden; }

    void setStretchPlanePosition(const Ogre::Vector3& position);
    void setStretchPlaneSize(const Ogre::Vector3& size);
    Ogre::Vector3 getStretchPlanePosition() const { return swapYZ(m_stretchPlanePosition); }
    Ogre::Vector3 getStretchPlaneSize() const { return swapYZ(m_stretchPlaneSize); }
    void setContourHighlight(bool on) override;
    bool isContourHighlight() const { return m_contourHighlight; }
    // Whether the node shows its selected look.
    bool isSelected() const { return showsSelected(); }
    // The hidden look of image capture, or the normal one.
    void updateMaterials(bool hidden);
    // Keeps the origin marker at five pixels on screen for this camera.
    void updateMarkerScale(Ogre::Camera& camera);

    Ogre::Entity* getContourEntity() const { return m_contourEntity; }
    const Ogre::MeshPtr& getBoxMesh() const { return m_boxMesh; }
    const Ogre::MeshPtr& getContourMesh() const { return m_contourMesh; }

  private:
    void writeBox(int subMesh, const Ogre::Vector3& lo, const Ogre::Vector3& hi);
    void setBoxMaterial(int subMesh, const std::string& material);
    void setContourMaterial(int subMesh, const std::string& material);
    bool showsSelected() const;

    Ogre::Entity* m_boxEntity = nullptr;
    Ogre::MeshPtr m_boxMesh;
    Ogre::Entity* m_contourEntity = nullptr;
    Ogre::MeshPtr m_contourMesh;
    bool m_contourHighlight = false;
    bool m_hidden = false;
    ObjectKind m_kind;
    Ogre::Vector3 m_stretchPlanePosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 m_stretchPlaneSize = Ogre::Vector3::ZERO;
};
