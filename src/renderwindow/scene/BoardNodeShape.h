// The shape of a scene board: its world planes follow the board's scene node, parents included.
#pragma once

#include "renderwindow/boardshape/BoardShape.h"

class Object;

class BoardNodeShape : public BoardShape
{
  public:
    explicit BoardNodeShape(const Object& owner) : m_owner(owner) {}

    // The node's full transform once the node exists; before, the shape's own.
    Ogre::Matrix4 getFullTransform() const override;

  private:
    const Object& m_owner;
};
