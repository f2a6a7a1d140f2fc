// Projects and materials for the cutting-layout tests: single boards for the rules, and a kitchen of 60
// carcasses (sides, shelves, backs, a veneered door, a drawer, a hanging rail) over four materials.
#pragma once

#include <memory>
#include <string>

class CAssembly;
class CBoard;
class CMaterial;
class CModel;
class CProject;

namespace cutfixtures
{
// Material grain codes.
enum Grain
{
    GrainNone = 0,
    GrainWidth = 1,
    GrainLength = 2
};
// Material types.
enum MaterialType
{
    DimensionedLumber = 0,
    SheetGoods = 1,
    Boards = 2,
    Miscellaneous = 3
};
// Board grain codes: 3 is a board without grain.
constexpr int BoardWithoutGrain = 3;

constexpr int KitchenAssemblies = 60;

// A material of the given size (thickness, width, length), metric unless imperial.
CMaterial* makeMaterial(int id, const std::string& name, int type, int grain, double thickness, double width,
                        double length, bool imperial = false);
// A board of the material with its face (length, width) lying across dimensions 0 and 2 (thickness
// direction 1), the outline at its corners.
CBoard* makeBoard(const std::string& name, int materialId, double length, double width, double thickness,
                  int grain = 2);

// Birch (10, sheet goods, grain along, 18 x 1220 x 2440), MDF (11, sheet goods, no grain,
// 8 x 1220 x 2440), oak veneer (12, miscellaneous, grain along, 1 x 1250 x 2500), pine (13, dimensioned
// lumber, grain along, 20 x 200 x 3000), in that order.
void addKitchenMaterials(CModel& model);
// 60 assemblies: 2 sides, 12 shelves (birch), 6 backs (MDF), a door of MDF veneered with oak on both
// faces, a drawer of 4 pine boards and a hanging rail (hardware) with one birch board.
CProject* makeKitchen();
// A model holding the kitchen and its materials, made the controller's model's content.
void loadKitchenInto(CModel& model);
} // namespace cutfixtures
