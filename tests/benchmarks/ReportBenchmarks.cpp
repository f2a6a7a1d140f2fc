// The parts list of the kitchen (60 assemblies of 20 boards, every board with its edges, surfaces and
// control points and two holes) built and run on the local database, every row read; and the purchase
// list over one sheet per board.
#include "common/TestSupport.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "appcore/TimeManager.h"
#include "commands/IController.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CEdge.h"
#include "model/CEntityFactory.h"
#include "model/CHole.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/IModel.h"
#include "reporting/data/PurchaseListTable.h"
#include "reporting/data/parts_list_report.h"
#include "reporting/data/purchase_list_report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

namespace
{
constexpr int kAssemblies = 60;
constexpr int kBoardsPerAssembly = 20;

CHole* makeHole(const char* name, double offset)
{
    auto* hole = new CHole;
    hole->setName(name);
    hole->setRound(true);
    hole->setDiameter(8.0);
    hole->setDepth(12.0);
    const double position[3] = {9.0, offset, 0.0};
    hole->setPosition(position);
    return hole;
}

CProject* makeKitchen(int materialId)
{
    auto* project = new CProject;
    project->setName("Kitchen");
    for (int a = 0; a < kAssemblies; ++a)
    {
        auto* assembly = new CAssembly;
        assembly->setDefaultName(a);
        for (int b = 0; b < kBoardsPerAssembly; ++b)
        {
            auto* board = new CBoard;
            board->setDefaultName(b);
            const double dimensions[3] = {720.0, 18.0, 560.0};
            board->setDimensions(dimensions);
            board->setThicknessDirection(kindValue(ThicknessAxis::Vertical));
            board->setMaterialId(materialId);
            board->CEdgeMixinCollection::getEdgeAt(0, nullptr)
                ->CHoleMixinCollection::add(makeHole("dowel", 37.0), -1);
            board->CSurfaceMixinCollection::getAt(0, nullptr)
                ->CHoleMixinCollection::add(makeHole("hinge", 22.5), -1);
            assembly->CBoardMixinCollection::add(board);
        }
        project->CAssemblyMixinCollection::add(assembly);
    }
    return project;
}

// The kitchen saved in a copy of the default database at the program's database path.
bool prepareKitchen(CEntityFactory& factory)
{
    const QString databaseFile = getDatabaseFilePath();
    QDir().mkpath(QFileInfo(databaseFile).absolutePath());
    QFile::remove(databaseFile);
    if (!QFile::copy(testsupport::programFolder() + "/DefaultDatabase/woodworking.local.db3", databaseFile))
        return false;
    QFile::setPermissions(databaseFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    IDatabase* db = currentDatabase();
    if (!db)
        return false;
    CDatabaseServiceManager::init(db, &factory);
    IModel* model = getController()->getModel();
    db->open();
    model->loadMaterials(db);
    db->close();
    const int materialId = model->getMaterials().getCount() > 0 ? 1 : 0;
    model->setProject(makeKitchen(materialId));
    const bool saved = model->save();
    getTimeManager().stop();
    return saved;
}

void partsListOfTheKitchen(benchmark::State& state)
{
    reporting::parts_list_report report;
    int rows = 0;
    for (auto _ : state)
    {
        QString error;
        QSqlQuery query = report.createDefaultQuery(error);
        rows = 0;
        while (query.next())
        {
            benchmark::DoNotOptimize(query.value(15));
            ++rows;
        }
    }
    if (rows != kAssemblies * kBoardsPerAssembly + kAssemblies)
        state.SkipWithError("the parts list does not hold every board and assembly");
    state.counters["rows"] = rows;
}

void purchaseListOfTheKitchen(benchmark::State& state)
{
    std::vector<PurchaseListSheet> sheets(kAssemblies * kBoardsPerAssembly, {1, 2440, 1220, 1000000});
    reporting::purchase_list_report report;
    for (auto _ : state)
    {
        if (!writePurchaseListTables(currentDatabase(), *getController()->getModel(), sheets, nullptr))
            state.SkipWithError("the purchase list was not written");
        QString error;
        QSqlQuery query = report.createDefaultQuery(error);
        while (query.next())
            benchmark::DoNotOptimize(query.value(9));
    }
}

BENCHMARK(partsListOfTheKitchen)->Unit(benchmark::kMillisecond);
BENCHMARK(purchaseListOfTheKitchen)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    testsupport::isolateUserFolders();
    QCoreApplication application(argc, argv);
    CEntityFactory factory;
    if (!prepareKitchen(factory))
    {
        fprintf(stderr, "The kitchen could not be saved into the local database.\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
