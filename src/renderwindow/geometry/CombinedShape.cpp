// An intersection shape made of owned member shapes, some of them known by name.
#include "CombinedShape.h"

#include "LengthTolerance.h"
#include "MeshShape.h"

CombinedShape::~CombinedShape()
{
    // Members still in the list are deleted here; one taken out with removeShape is no longer
    // affected.
    clear();
}

bool CombinedShape::intersects(const Shape& other, float tolerance) const
{
    // Stops at the first member that hits; with no members the answer is false.
    for (const Shape* member : m_members)
    {
        if (member->intersects(other, tolerance))
            return true;
    }
    return false;
}

bool CombinedShape::crosses(const Shape& other) const
{
    return intersects(other, geometry::LengthTolerance);
}

void CombinedShape::setTransform(const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
{
    for (Shape* member : m_members)
        member->setTransform(position, orientation);
}

void CombinedShape::transformByMatrix(const Ogre::Matrix4& matrix)
{
    for (Shape* member : m_members)
        member->transformByMatrix(matrix);
}

Ogre::AxisAlignedBox CombinedShape::getBoundingBox() const
{
    // The box starts out null, so a shape without members returns a null box.
    Ogre::AxisAlignedBox box;
    for (const Shape* member : m_members)
        box.merge(member->getBoundingBox());
    return box;
}

void CombinedShape::addShape(Shape* shape, const std::string& name)
{
    if (!shape)
        return;
    m_members.push_back(shape);
    // Reusing a name only redirects the entry. The earlier shape stays in the list and stays
    // owned.
    if (!name.empty())
        m_names[name] = shape;
}

void CombinedShape::insertShape(int position, Shape* shape, const std::string& name)
{
    if (!shape)
        return;
    // An out-of-range position means append: with 3 members, -1 and 7 both become 3.
    if (position < 0 || position > int(m_members.size()))
        position = int(m_members.size());
    m_members.insert(m_members.begin() + position, shape);
    if (!name.empty())
        m_names[name] = shape;
}

Shape* CombinedShape::removeShape(int position)
{
    if (position < 0 || position >= int(m_members.size()))
        return nullptr;
    Shape* shape = m_members[size_t(position)];
    m_members.erase(m_members.begin() + position);
    // Every name that refers to the shape is dropped, so findShape cannot return a pointer whose
    // lifetime the caller now controls. Erasing yields the next iterator, which keeps the loop
    // valid.
    for (auto it = m_names.begin(); it != m_names.end();)
        it = it->second == shape ? m_names.erase(it) : std::next(it);
    return shape;
}

Shape* CombinedShape::getShape(int position) const
{
    return position >= 0 && position < int(m_members.size()) ? m_members[size_t(position)] : nullptr;
}

Shape* CombinedShape::findShape(const std::string& name) const
{
    const auto it = m_names.find(name);
    return it == m_names.end() ? nullptr : it->second;
}

void CombinedShape::clear()
{
    // Deletion goes through the list alone, because the name map refers to the same objects.
    for (Shape* member : m_members)
        delete member;
    m_members.clear();
    m_names.clear();
}

void CombinedShape::dumpMeshes(const std::string& folder) const
{
    int n = 0;
    for (const Shape* member : m_members)
    {
        if (member->getKind() == ShapeKind::Mesh)
            static_cast<const MeshShape*>(member)->writeObj(folder + "/mesh" + std::to_string(n) + ".obj");
        // Counts members of every kind: meshes at positions 0 and 2 give mesh0.obj and mesh2.obj.
        ++n;
    }
}
