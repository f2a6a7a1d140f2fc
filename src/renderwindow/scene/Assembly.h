// The scene object of an assembly, a door or a drawer: a translucent box around its children.
#pragma once

#include "renderwindow/scene/Object.h"

class Assembly : public Object
{
    Q_OBJECT

  public:
    // kind is KindAssembly, KindDoor or KindDrawer; a zero size makes no box.
    Assembly(Object* parent, const Ogre::Vector3& position, const Ogre::Vector3& size,
             int kind = KindAssembly);

    std::string getTypeName() const override { return "Assembly"; }
    void setSelected(bool selected, const Ogre::ColourValue& colour) override;
    // Whether the selection shows only the assembly's outline.
    void setContourHighlight(bool on) override { m_contourHighlight = on; }
    bool isContourHighlight() const { return m_contourHighlight; }

  private:
    bool m_contourHighlight = false;
};
