// An intersection shape: a solid reduced to triangles, moved into place and tested for crossings.
#pragma once

#include "codes/ContourClass.h"

#include <OgreAxisAlignedBox.h>
#include <OgreMatrix4.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

class Shape
{
  public:
    Shape() = default;
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;
    virtual ~Shape() = default;

    // Some edge of this shape pierces some triangle of other farther than tolerance from its sides.
    virtual bool intersects(const Shape& other, float tolerance) const = 0;
    // intersects with tolerance 0.001.
    virtual bool crosses(const Shape& other) const = 0;
    virtual void setTransform(const Ogre::Vector3& position, const Ogre::Quaternion& orientation) = 0;
    virtual void transformByMatrix(const Ogre::Matrix4& matrix) = 0;
    virtual Ogre::AxisAlignedBox getBoundingBox() const = 0;
    // 3 for a mesh, 4 for a combined shape.
    virtual ShapeKind getKind() const = 0;

    // What the shape stands for (a hole); never read by the shape.
    void setOwner(void* owner) { m_owner = owner; }
    void* getOwner() const { return m_owner; }

  private:
    void* m_owner = nullptr;
};
