// The test scene: two cabinets, and a field of boxes for the benchmark. Kept apart from the views'
// headers, which do not meet the board's.
#include "ViewsTestSupport.h"

#include "codes/KindValue.h"
#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Project.h"

#include <algorithm>
#include <list>

namespace viewstest
{
namespace
{
// orientation 0: thickness along the height, 1 along the width, 2 along the depth.
Board* newBoard(Object* parent, const Ogre::Vector3& position, const Ogre::Vector3& size, int orientation,
                const Ogre::ColourValue& colour = Ogre::ColourValue(0.85f, 0.7f, 0.5f))
{
    auto* board = new Board(parent);
    board->setModelSizeAndOrientation(size, kindFromValue<ThicknessAxis>(orientation), true);
    board->setPosition(position);
    board->setColour(QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a));
    board->rebuild(Object::Pending);
    return board;
}

Assembly* newAssembly(Object* parent, const Ogre::Vector3& position, const Ogre::Vector3& size)
{
    auto* assembly = new Assembly(parent);
    // As the design panel does, sizes are at least 1e-6, so that every node is built and placed.
    assembly->setSize(
        Ogre::Vector3(std::max(size.x, 1e-6f), std::max(size.y, 1e-6f), std::max(size.z, 1e-6f)));
    assembly->setPosition(position);
    assembly->rebuild(Object::Pending);
    return assembly;
}

void deleteTree(Object* node)
{
    const std::list<Object*> children = node->getChildren();
    for (Object* child : children)
        deleteTree(child);
    delete node;
}
} // namespace

void TreeDeleter::operator()(Project* project) const
{
    deleteTree(project);
}

ProjectTree makeCabinets(int extraBoxes)
{
    ProjectTree project(new Project());
    // The room round both cabinets, as the design panel sizes it from the project.
    project->setSize(Ogre::Vector3(170, 56, 72));
    project->rebuild(Object::Pending);
    const Ogre::ColourValue colours[2] = {Ogre::ColourValue(0.85f, 0.7f, 0.5f),
                                          Ogre::ColourValue(0.5f, 0.6f, 0.8f)};
    for (int c = 0; c < 2; ++c)
    {
        const Ogre::Vector3 origin(90.0f * float(c), 0.0f, 0.0f);
        auto* cabinet = newAssembly(project.get(), origin, Ogre::Vector3(80, 56, 72));
        const Ogre::ColourValue& colour = colours[c];
        newBoard(cabinet, {0, 0, 0}, {2, 56, 72}, 1, colour);
        newBoard(cabinet, {78, 0, 0}, {2, 56, 72}, 1, colour);
        newBoard(cabinet, {2, 0, 0}, {76, 56, 2}, 0, colour);
        newBoard(cabinet, {2, 0, 70}, {76, 56, 2}, 0, colour);
        newBoard(cabinet, {2, 54, 2}, {76, 2, 68}, 2, colour * 0.8f);
        newBoard(cabinet, {2, 0, 35 + 10.0f * float(c)}, {76, 54, 2}, 0, colour);
    }
    if (extraBoxes > 0)
    {
        // A floor of small boxes in front of the cabinets, 40 to a row.
        auto* field = newAssembly(project.get(), Ogre::Vector3(0, -20, 0), Ogre::Vector3::ZERO);
        for (int i = 0; i < extraBoxes; ++i)
        {
            const float x = float(i % 40) * 4.5f, y = -float(i / 40) * 4.5f;
            newBoard(field, {x, y, 0}, {4, 4, 2 + float(i % 5)}, 0,
                     Ogre::ColourValue(0.4f + 0.1f * float(i % 6), 0.5f, 0.6f));
        }
    }
    return project;
}

Object* makeBoard(Object* parent, const Ogre::Vector3& position, const Ogre::Vector3& size, int orientation)
{
    return newBoard(parent, position, size, orientation);
}

std::vector<Ogre::Vector2> boardOutline(const Object* object)
{
    std::vector<Ogre::Vector2> points;
    if (const Board* board = dynamic_cast<const Board*>(object))
        for (const ShapePoint& point : board->getShape().copyControlPoints())
            points.push_back(point.point);
    return points;
}

void resetBoardOutline(Object* object, const Ogre::Vector3& size)
{
    if (Board* board = dynamic_cast<Board*>(object))
        board->getShape().setModelSize(size, true);
}
} // namespace viewstest
