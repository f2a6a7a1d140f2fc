/*
 * Generates a fixed kitchen as a model project and turns such a project into scene nodes for tests
 * to measure. makeKitchenModel fills the model in millimetres, in (height, width, depth) order;
 * buildScene walks it, makes a node for each cabinet and board, and carries the board data over
 * through applyModelBoard. The nodes are entered in the global SceneRegistry, which ~SceneTree
 * empties, so one scene has to be gone before the next is built. The model must outlive its scene,
 * because modelBoards points into it.
 */
#include "KitchenScene.h"

#include "SceneTestNodes.h"

#include "dataaccess/ItemIdentifier.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/SceneBoardLookup.h"
#include "renderwindow/scene/SceneRegistry.h"

#include <OGRE/Ogre.h>

#include <algorithm>

namespace scenetest
{
namespace
{
CHole* makeHole(const char* name, double along, double across, double diameter, double depth)
{
    auto* hole = new CHole;
    hole->setName(name);
    hole->setRound(true);
    hole->setDiameter(diameter);
    hole->setDepth(depth);
    // The first component is across and the second along, the reverse of the parameter order: the
    // dowel of an 18 mm side lands at {9, 37, 0}.
    const double position[3] = {across, along, 0.0};
    hole->setPosition(position);
    return hole;
}

// Model boxes are (height, width, depth) as stored; the scene takes (width, depth, height).
Ogre::Vector3 modelBox(const double* v)
{
    // A cabinet of {720, 600, 560} becomes (600, 560, 720). The floor of 1e-6 keeps each extent
    // above zero; locations pass through here too, so a coordinate of 0 arrives as 1e-6.
    return Ogre::Vector3(float(std::max(v[1], 1e-6)), float(std::max(v[2], 1e-6)),
                         float(std::max(v[0], 1e-6)));
}
} // namespace

std::unique_ptr<CProject> makeKitchenModel(int assemblies)
{
    auto project = std::make_unique<CProject>();
    project->setName("Kitchen");
    // Larger kitchens go on in rows of the first 60 cabinets, 700 mm apart, in a deeper room.
    const int rows = (std::max(assemblies, 1) + KitchenAssemblies - 1) / KitchenAssemblies;
    // The depth stays at 4000 up to four rows (3800) and grows from the fifth (4500). A full row
    // ends at 59 * 650 + 600 = 38950, inside the 40000 width.
    const double room[3] = {2400.0, 40000.0, std::max(4000.0, 700.0 * rows + 1000.0)};
    project->setSize(room);
    for (int a = 0; a < assemblies; ++a)
    {
        auto* assembly = new CAssembly;
        assembly->setDefaultName(a);
        // Cabinet 61 is the second of the second row: {0, 650, 700}.
        const double location[3] = {0.0, 650.0 * (a % KitchenAssemblies), 700.0 * (a / KitchenAssemblies)};
        const double size[3] = {720.0, 600.0, 560.0};
        assembly->setLocation(location);
        assembly->setDimensions(size);
        for (int b = 0; b < KitchenBoardsPerAssembly; ++b)
        {
            auto* board = new CBoard;
            board->setDefaultName(b);
            // Two sides, then shelves, then backs.
            const int kind = b < 2 ? 1 : (b < 14 ? 0 : 2);
            // kind is also the index of the thin dimension: 18 at index 1 for sides, 18 at index 0
            // for shelves, 8 at index 2 for backs. The thickness lookup further down relies on
            // this.
            const double sides[3] = {720.0, 18.0, 560.0};
            const double shelf[3] = {18.0, 564.0, 540.0};
            const double back[3] = {700.0, 564.0, 8.0};
            board->setDimensions(kind == 1 ? sides : (kind == 0 ? shelf : back));
            board->setThicknessDirection(kind);
            // The outline's corners span the board's face.
            const Ogre::Vector3 local = BoardShape::localFromModel(modelBox(board->getDimensions()), kind);
            const double corners[4][2] = {{0, 0}, {local.x, 0}, {local.x, local.z}, {0, local.z}};
            const std::vector<CControlPoint*> points = board->getControlPoints();
            for (size_t k = 0; k < points.size() && k < 4; ++k)
            {
                points[k]->setX(corners[k][0]);
                points[k]->setY(corners[k][1]);
            }
            // Shelves climb in 40 mm steps, from 80 (b = 2) to 520 (b = 13). The second side
            // stands at 582, so its 18 mm end flush with the 600 mm cabinet, and shelves and backs
            // fill the 564 mm between the sides.
            const double where[3] = {kind == 0 ? 40.0 * b : 0.0, kind == 1 ? 582.0 * b : 18.0, 0.0};
            board->setLocation(where);
            // The dowel is centred in the thickness and clear of both faces (5 mm in the 8 mm backs).
            const double thickness = board->getDimensions()[kind];
            board->CEdgeMixinCollection::getEdgeAt(0, nullptr)
                ->CHoleMixinCollection::add(
                    makeHole("dowel", 37.0, thickness / 2.0, thickness > 10.0 ? 8.0 : 5.0, 12.0), -1);
            board->CSurfaceMixinCollection::getAt(0, nullptr)
                ->CHoleMixinCollection::add(makeHole("hinge", 60.0, 100.0, 8.0, 8.0), -1);
            // A 3 mm round-over reaching the top face: its flat part V and radius R make the thickness.
            auto* contouring = new CContouring;
            contouring->setContourType(kindValue(eContouringType::RoundOver));
            // An 18 mm board gets 15 + 3, an 8 mm back 5 + 3.
            contouring->setParameters({0.0, thickness - 3.0, 3.0});
            board->CEdgeMixinCollection::getEdgeAt(2, nullptr)->setContouring(contouring);
            assembly->CBoardMixinCollection::add(board);
        }
        project->CAssemblyMixinCollection::add(assembly);
    }
    return project;
}

void applyModelBoard(const CBoard& model, Board& board)
{
    // The shape must be filled first, since the size, orientation and position handed to the board
    // are read back from it.
    sceneboard::buildShape(model, board.getShape(), true);
    BoardShape& shape = board.getShape();
    board.setModelSizeAndOrientation(shape.getModelSize(), shape.getOrientation(), false);
    board.setPosition(shape.getPosition());
}

SceneTree::~SceneTree()
{
    // The registry deletes the nodes it holds, children first; the project node stays with us.
    SceneRegistry::getInstance().clear();
    // The pointer is released so that the member's own destructor does not delete the project a
    // second time.
    if (project)
        deleteTree(project.release());
}

std::unique_ptr<SceneTree> buildScene(const CProject& model, BoardRebuild rebuild)
{
    const bool together = rebuild == BoardRebuild::Together;
    auto tree = std::make_unique<SceneTree>();
    tree->project = std::make_unique<Project>();
    tree->project->setSize(modelBox(model.getSize()));
    tree->project->rebuild(Object::Pending);
    int counter = 0;
    for (int a = 0; a < model.CAssemblyMixinCollection::getCount(); ++a)
    {
        const CAssembly* assembly = model.CAssemblyMixinCollection::getAt(a, nullptr);
        auto* node = new Assembly(tree->project.get());
        node->setSize(modelBox(assembly->getDimensions()));
        node->setPosition(modelBox(assembly->getLocation()));
        ItemIdentifier id;
        if (assembly->makeIdentifier(&id))
            SceneRegistry::getInstance().addObject(id, node);
        // The boards' meshes hang under the assembly's scene node, made by its first rebuild.
        if (together)
            node->rebuild(Object::Pending);
        for (int b = 0; b < assembly->CBoardMixinCollection::getCount(); ++b)
        {
            const CBoard* board = assembly->CBoardMixinCollection::getAt(b, nullptr);
            auto* sceneBoard = new Board(node);
            applyModelBoard(*board, *sceneBoard);
            if (board->makeIdentifier(&id))
                SceneRegistry::getInstance().addObject(id, sceneBoard);
            // The counter runs on across cabinets, which picks b = 9 (a shelf) and b = 19 (a back)
            // in each full cabinet. The slant goes on the scene shape alone, after applyModelBoard
            // has set that shape up; the model board knows nothing of it.
            if (++counter % 10 == 0)
                sceneBoard->getShape().applySlanting(0, false, false, false, 30.0f, 0.0f, 0.0f);
            // Both lists grow in step, so one index names a scene board and its model board.
            tree->boards.push_back(sceneBoard);
            tree->modelBoards.push_back(board);
        }
        if (!together)
            node->rebuild(Object::Pending);
    }
    if (together)
        Board::rebuildAll(tree->boards, Object::Pending);
    return tree;
}

size_t vertexCount(const Board& board)
{
    // Sums both passes and skips a pass without a mesh. Each sub-mesh is expected to carry its own
    // vertex data.
    size_t count = 0;
    for (int pass = 0; pass < 2; ++pass)
        if (const Ogre::MeshPtr& mesh = board.getMesh(pass))
            for (unsigned short s = 0; s < mesh->getNumSubMeshes(); ++s)
                count += mesh->getSubMesh(s)->vertexData->vertexCount;
    return count;
}
} // namespace scenetest
