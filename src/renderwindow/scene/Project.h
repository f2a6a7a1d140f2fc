// The root scene node of a project: the room with its floor, four mitred walls, the free-standing
// walls of the project and the outline of the wall tops.
#pragma once

#include "renderwindow/scene/Object.h"

#include <map>
#include <vector>

namespace Ogre
{
class SubEntity;
}

class Project : public Object
{
    Q_OBJECT

  public:
    // One free-standing wall, scene axes: start on its centre line, size (thickness, height, length),
    // angle about the vertical axis.
    struct ModelWall
    {
        Ogre::Vector3 start;
        Ogre::Vector3 size;
        float angle;
    };
    struct RoomPart
    {
        Ogre::SubEntity* subEntity;
        Ogre::Vector3 normal;
    };
    // The room's sub-mesh indices: the floor, the four room walls (scene axes, by the side of the room
    // they stand on), then the model walls from FixedParts on.
    static constexpr int FloorPart = 0;
    static constexpr int NearZWallPart = 1;
    static constexpr int LowXWallPart = 2;
    static constexpr int FarZWallPart = 3;
    static constexpr int HighXWallPart = 4;
    static constexpr int FixedParts = 5;

    Project();
    explicit Project(int id);
    ~Project() override;

    void rebuild(uint32_t flags) override;
    bool isValid() const override { return isSizeSet(); }
    void setVisible(bool visible, bool recursive) override;
    void setSolid(bool solid) override;
    void setEditingMode(bool active, int viewMode) override;
    Ogre::Entity* getEntity() const override { return m_outlineEntity; }
    const std::string& getTypeName() const override;
    ObjectKind getObjectKind() const override { return ObjectKind::Project; }

    // Model axes in: start (x, y, 0), size (thickness, length, height).
    void addWall(const Ogre::Vector3& start, const Ogre::Vector3& size, float angle);
    void removeWall(int index);
    void clearWalls();
    const std::vector<ModelWall>& getWalls() const { return m_walls; }
    float getWallThickness() const { return m_wallThickness; }
    float getFloorThickness() const { return m_floorThickness; }
    void setWallThickness(float thickness);

    void setWallsVisible(bool visible);
    void setWallsTransparent(bool transparent);
    void setAutoHideWalls(bool on);
    void setFloorVisible(bool visible);
    bool isWallsVisible() const { return m_wallsVisible; }
    bool isWallsTransparent() const { return m_wallsTransparent; }
    bool isAutoHideWalls() const { return m_autoHideWalls; }
    bool isFloorVisible() const { return m_floorVisible; }
    // Hides the walls that stand between the camera and the room.
    void updateMaterials(const Ogre::Camera& camera);
    // A view's pass before its frame: auto-hide as updateMaterials; a plane view (acrossHidden) also
    // leaves out the walls that stand across its line of sight while the walls are shown opaque, so an
    // elevation is not covered by the wall in front of it. Otherwise the walls' own state comes back.
    void prepareWallsForView(const Ogre::Camera& camera, bool acrossHidden);
    // A room part drawn in the current frame: shown, and not in the hidden material.
    bool isRoomPartDrawn(int part) const;
    // Model walls, model axes: the 8 corners of wall i's slab (bottom ring, then top ring), in the
    // order of the box corners of the other objects.
    std::vector<Ogre::Vector3> getWallCorners(int index) const;
    void setOutlineVisible(bool show);
    void setWallSelected(int wallIndex, bool selected, const Ogre::ColourValue& colour);
    int getWallIndex(uint16_t subEntityIndex) const;
    std::vector<Ogre::SubEntity*> getRoomSubEntities() const;
    const std::map<int, RoomPart>& getRoomParts() const { return m_roomParts; }
    const Ogre::MeshPtr& getRoomMesh() const { return m_roomMesh; }
    const Ogre::MeshPtr& getOutlineMesh() const { return m_outlineMesh; }

    // The picking interface of the engine: room parts by sub-mesh.
    int getPartIndex(int subMesh) const override { return getWallIndex(uint16_t(subMesh)); }
    void setPartHighlight(int part, bool on, const Ogre::ColourValue& colour) override
    {
        setWallSelected(part, on, colour);
    }

  private:
    void rebuildRoom();
    void rebuildOutline();
    void setPartMaterial(int index, const std::string& material);
    void hideFacingWalls(const Ogre::Vector3& direction);

    bool isRoomWallShown(int part) const;

    std::vector<ModelWall> m_walls;
    float m_wallThickness;
    float m_floorThickness;
    bool m_wallsVisible = false;
    bool m_wallsTransparent = false;
    bool m_autoHideWalls = false;
    bool m_floorVisible = true;
    std::map<int, RoomPart> m_roomParts;
    Ogre::Entity* m_roomEntity = nullptr;
    Ogre::MeshPtr m_roomMesh;
    Ogre::Entity* m_outlineEntity = nullptr;
    Ogre::MeshPtr m_outlineMesh;
    bool m_outlineShown = false;
    bool m_facingPassApplied = false;
    Ogre::AxisAlignedBox m_roomBox;
};
