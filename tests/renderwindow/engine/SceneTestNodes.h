// Scene nodes for engine tests, built the way the design panel builds them: created under their
// parent, sized, placed and rebuilt. Nodes never delete their children; deleteTree does.
#pragma once

#include "codes/KindValue.h"
#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Project.h"

#include <algorithm>
#include <vector>

namespace scenetest
{
// thicknessAxis: the axis of the model size (0 width, 1 depth, 2 height) that is the thickness.
inline Board* makeBoard(Object* parent, const Ogre::Vector3& position, const Ogre::Vector3& size,
                        int thicknessAxis)
{
    auto* board = new Board(parent);
    const int orientation = thicknessAxis == 2 ? 0 : (thicknessAxis == 0 ? 1 : 2);
    board->setModelSizeAndOrientation(size, kindFromValue<ThicknessAxis>(orientation), true);
    board->setPosition(position);
    board->rebuild(Object::Pending);
    return board;
}

inline Assembly* makeAssembly(Object* parent, const Ogre::Vector3& position, const Ogre::Vector3& size,
                              ObjectKind kind = ObjectKind::Assembly)
{
    auto* assembly = new Assembly(parent, kind);
    // As the design panel does, sizes are at least 1e-6, so that every node is built and placed.
    assembly->setSize(
        Ogre::Vector3(std::max(size.x, 1e-6f), std::max(size.y, 1e-6f), std::max(size.z, 1e-6f)));
    assembly->setPosition(position);
    assembly->rebuild(Object::Pending);
    return assembly;
}

inline void deleteTree(Object* node)
{
    const std::list<Object*> children = node->getChildren();
    for (Object* child : children)
        deleteTree(child);
    delete node;
}

// A project node that deletes its subtree when it goes.
class ProjectTree
{
  public:
    ProjectTree() : m_project(new Project()) {}
    ~ProjectTree() { deleteTree(m_project); }
    ProjectTree(const ProjectTree&) = delete;
    ProjectTree& operator=(const ProjectTree&) = delete;
    Project& operator*() const { return *m_project; }
    Project* get() const { return m_project; }

  private:
    Project* m_project;
};
} // namespace scenetest
