// The kitchen fixture of the scene: a model project of 60 assemblies of 20 boards (sides, shelves and
// backs, with a profiled front edge, a dowel hole in an edge and a hinge hole in a face), built into
// scene nodes the way the design panel builds them; every tenth board is slanted. Larger kitchens
// repeat the row of 60 behind it.
#pragma once

#include <memory>
#include <vector>

class Board;
class CBoard;
class CProject;
class Object;
class Project;

namespace scenetest
{
constexpr int KitchenAssemblies = 60;
constexpr int KitchenBoardsPerAssembly = 20;

// The kitchen, or its first `assemblies` cabinets in the same room.
std::unique_ptr<CProject> makeKitchenModel(int assemblies = KitchenAssemblies);

// The scene of a model project; deleting it deletes every node.
struct SceneTree
{
    std::unique_ptr<Project> project;
    std::vector<Board*> boards;
    std::vector<const CBoard*> modelBoards;
    ~SceneTree();
};
// Boards rebuilt one by one with their assembly, or all together (Board::rebuildAll) as the design
// panel builds a whole scene.
enum class BoardRebuild
{
    OneByOne,
    Together
};
std::unique_ptr<SceneTree> buildScene(const CProject& model, BoardRebuild rebuild = BoardRebuild::OneByOne);
// Sets a scene board up from its model board as the design panel does (not rebuilt).
void applyModelBoard(const CBoard& model, Board& board);
size_t vertexCount(const Board& board);
} // namespace scenetest
