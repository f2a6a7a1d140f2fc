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
};
