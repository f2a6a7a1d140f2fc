// The root scene object of a project; the room's parts are its sub-meshes after the first five.
#pragma once

#include "renderwindow/scene/Object.h"

class Project : public Object
{
    Q_OBJECT

  public:
    Project();

    std::string getTypeName() const override { return "Project"; }
    // The number of sub-meshes of the project mesh (0 without a room).
    virtual int getPartCount() const;
    // The room part of a sub-mesh: its index minus 5 below the part count, else NoPart.
    int getPartIndex(int subMesh) const override;
    void setPartHighlight(int part, bool on, const Ogre::ColourValue& colour) override;

    // The room's display switches.
    virtual void setWallsVisible(bool on) { m_wallsVisible = on; }
    virtual void setFloorVisible(bool on) { m_floorVisible = on; }
    virtual void setWallsTransparent(bool on) { m_wallsTransparent = on; }
    virtual void setAutoHideWalls(bool on) { m_autoHideWalls = on; }
    bool isWallsVisible() const { return m_wallsVisible; }
    bool isFloorVisible() const { return m_floorVisible; }
    bool isWallsTransparent() const { return m_wallsTransparent; }
    bool isAutoHideWalls() const { return m_autoHideWalls; }

  private:
    bool m_wallsVisible = true;
    bool m_floorVisible = true;
    bool m_wallsTransparent = false;
    bool m_autoHideWalls = false;
};
