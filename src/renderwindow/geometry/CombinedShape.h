// An intersection shape made of owned member shapes, some of them known by name.
#pragma once

#include "Shape.h"

#include <map>
#include <string>
#include <vector>

class CombinedShape : public Shape
{
  public:
    CombinedShape() = default;
    ~CombinedShape() override;

    // Some member intersects other.
    bool intersects(const Shape& other, float tolerance) const override;
    // Some member crosses other with tolerance 0.001.
    bool crosses(const Shape& other) const override;
    void setTransform(const Ogre::Vector3& position, const Ogre::Quaternion& orientation) override;
    void transformByMatrix(const Ogre::Matrix4& matrix) override;
    Ogre::AxisAlignedBox getBoundingBox() const override;
    ShapeKind getKind() const override { return ShapeKind::Combined; }

    // Takes ownership; a non-empty name files the shape under it (a later one replaces the entry).
    void addShape(Shape* shape, const std::string& name = std::string());
    void insertShape(int position, Shape* shape, const std::string& name = std::string());
    // Takes the member out of the list and the names; the caller owns it. Null for a bad position.
    Shape* removeShape(int position);
    Shape* getShape(int position) const;
    int getShapeCount() const { return int(m_members.size()); }
    Shape* findShape(const std::string& name) const;
    const std::map<std::string, Shape*>& getNamedShapes() const { return m_names; }
    void clear();

    // Writes every mesh member as folder/meshN.obj, N its position among all members (diagnostics).
    void dumpMeshes(const std::string& folder) const;

  private:
    std::vector<Shape*> m_members;
    std::map<std::string, Shape*> m_names;
};
