#include "CutFixtures.h"

#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CMaterial.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"

namespace cutfixtures
{
CMaterial* makeMaterial(int id, const std::string& name, int type, int grain, double thickness, double width,
                        double length, bool imperial)
{
    auto* material = new CMaterial;
    material->setDatabaseId(id);
    material->setName(name);
    material->setMaterialType(type);
    material->setMaterialGroup(0);
    material->setGrainDirection(grain);
    material->setMetrics(imperial ? 1 : 0);
    const double size[3] = {thickness, width, length};
    material->setSize(size);
    return material;
}

CBoard* makeBoard(const std::string& name, int materialId, double length, double width, double thickness,
                  int grain)
{
    auto* board = new CBoard;
    board->setName(name);
    board->setMaterialId(materialId);
    board->setThicknessDirection(kindValue(ThicknessAxis::Vertical));
    board->setGrainDirection(grain);
    // Thickness direction 1: the face spans dimensions 0 and 2; grain 2 reads (2, 0) as (length, width).
    const double dimensions[3] = {width, thickness, length};
    board->setDimensions(dimensions);
    int xAxis = 0, yAxis = 2;
    CBoard::getOutlineAxes(ThicknessAxis::Vertical, xAxis, yAxis);
    const double a = dimensions[xAxis], b = dimensions[yAxis];
    const double corners[4][2] = {{0, 0}, {a, 0}, {a, b}, {0, b}};
    const std::vector<CControlPoint*> points = board->getControlPoints();
    for (std::size_t k = 0; k < points.size() && k < 4; ++k)
    {
        points[k]->setX(corners[k][0]);
        points[k]->setY(corners[k][1]);
    }
    return board;
}

void addKitchenMaterials(CModel& model)
{
    model.getMaterials().add(makeMaterial(10, "Birch", SheetGoods, GrainLength, 18, 1220, 2440), -1);
    model.getMaterials().add(makeMaterial(11, "MDF", SheetGoods, GrainNone, 8, 1220, 2440), -1);
    model.getMaterials().add(makeMaterial(12, "Oak veneer", Miscellaneous, GrainLength, 1, 1250, 2500), -1);
    model.getMaterials().add(makeMaterial(13, "Pine", DimensionedLumber, GrainLength, 20, 200, 3000), -1);
}

CProject* makeKitchen()
{
    auto* project = new CProject;
    project->setName("Kitchen");
    project->setUnits(0);
    project->setBladeWidth(4);
    project->setTrimWidth(10);
    for (int a = 0; a < KitchenAssemblies; ++a)
    {
        auto* assembly = new CAssembly;
        assembly->setName("Carcass " + std::to_string(a + 1));
        // Carcasses of three widths so that the parts are of mixed sizes.
        const double inner = 364.0 + 100.0 * (a % 3);
        assembly->CBoardMixinCollection::add(makeBoard("Left side", 10, 720, 560, 18));
        assembly->CBoardMixinCollection::add(makeBoard("Right side", 10, 720, 560, 18));
        for (int s = 0; s < 12; ++s)
            assembly->CBoardMixinCollection::add(
                makeBoard("Shelf " + std::to_string(s + 1), 10, inner, 540 - 10 * (s % 4), 18));
        for (int b = 0; b < 6; ++b)
            assembly->CBoardMixinCollection::add(
                makeBoard("Back " + std::to_string(b + 1), 11, 700 - 100 * (b % 3), inner, 8));

        auto* door = new CDoor;
        door->setName("Door");
        CBoard* front = makeBoard("Front", 11, 716, inner + 32, 8);
        for (int f = 0; f < 2; ++f)
        {
            auto* veneer = new CSurfacing;
            veneer->setMaterialId(12);
            veneer->setOrientation(2);
            front->CSurfaceMixinCollection::getAt(f, nullptr)->setSurfacing(veneer);
        }
        door->CBoardMixinCollection::add(front);
        assembly->CDoorMixinCollection::add(door);

        auto* drawer = new CDrawer;
        drawer->setName("Drawer");
        for (int k = 0; k < 4; ++k)
            drawer->CBoardMixinCollection::add(
                makeBoard("Drawer side " + std::to_string(k + 1), 13, k < 2 ? 500 : inner - 26, 120, 20));
        assembly->CDrawerMixinCollection::add(drawer);

        auto* rail = new CHardware;
        rail->setName("Rail");
        rail->CBoardMixinCollection::add(makeBoard("Rail board", 10, inner, 80, 18));
        assembly->CHardwareMixinCollection::add(rail);

        project->CAssemblyMixinCollection::add(assembly);
    }
    return project;
}

void loadKitchenInto(CModel& model)
{
    addKitchenMaterials(model);
    model.setProject(makeKitchen());
}
} // namespace cutfixtures
