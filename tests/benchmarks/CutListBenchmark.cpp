// The cut-list optimiser on the classic bin-packing instances (oriented and with turns), on furniture cut
// lists fed as the cutting layouts dialog feeds them, and on a kitchen-sized run; every layout validated.
// Run by hand:
//   tw_cutlist_benchmarks [classic.jsonl] [--budget-ms=1000] [--first=N] [--match=TEXT] [--shop] [--verbose]
//                         [--names=FILE] [--mode=oriented|turns] [--no-classic]
//                         [--furniture=furniture.jsonl] [--no-furniture]
// --names keeps the instances named in FILE, one name a line; --mode solves them in one mode only.
// --shop scales the instances by 10 with a blade width of 4 and a trim of 10, as a furniture shop cuts.
// --first, --match and --names select furniture cut lists too.
#include "CutRunHelpers.h"
#include "LayoutValidator.h"
#include "cutting/optimiser/CutScale.h"
#include "cutting/optimiser/ICut2DX.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;
// Turns --budget-ms into the optimiser's level by whole-number division: 1000 gives 33, 2000 gives
// 66, and a budget under 30 gives level 0.
constexpr int kMillisecondsPerLevel = 30;

// One classic instance. The parts hold one entry per copy, and the two best counts are the sheet
// numbers that runClassic compares with, one for each mode.
struct Instance
{
    std::string name;
    std::int64_t length = 0, width = 0;
    std::vector<layoutcheck::Part> parts;
    int bestOriented = 0, bestTurned = 0;
};

// Each object of a file of one JSON object a line, read.
template <class Read>
void readJsonLines(const QString& path, Read read)
{
    // A file that cannot be opened calls read for nothing, so the callers get an empty list and
    // report that themselves.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd())
    {
        // A line that does not parse to a JSON object becomes an empty object and is skipped, so
        // blank lines do no harm.
        const QJsonObject o = QJsonDocument::fromJson(file.readLine()).object();
        if (!o.isEmpty())
            read(o);
    }
}

std::vector<Instance> readInstances(const QString& path)
{
    std::vector<Instance> instances;
    readJsonLines(path, [&](const QJsonObject& o)
    {
        Instance i;
        i.name = o["name"].toString().toStdString();
        i.length = o["sheet"].toArray()[0].toInteger();
        i.width = o["sheet"].toArray()[1].toInteger();
        for (const QJsonValue& p : o["parts"].toArray())
        {
            const QJsonArray a = p.toArray();
            // A row is length, width and copies: [500, 300, 3] adds three parts of 500 x 300. The
            // turn flag is only a placeholder here, as runClassic sets it anew for each mode.
            for (int c = 0; c < a[2].toInt(); ++c)
                i.parts.push_back({a[0].toInteger(), a[1].toInteger(), false});
        }
        i.bestOriented = o["best3stage_oriented"].toInt();
        i.bestTurned = o["best3stage_rotate"].toInt();
        instances.push_back(std::move(i));
    });
    return instances;
}

// The result of one optimiser run. The fault text is the first one the validator found; it stays
// empty when the run is invalid only because of its finished count.
struct Outcome
{
    int sheets = 0;
    double seconds = 0;
    bool valid = true;
    std::string fault;
};

Outcome solve(ICut2DX& optimiser, const layoutcheck::Task& task, int level)
{
    const Clock::time_point start = Clock::now();
    // The clock is read again right after this call and before the validation, so the seconds
    // cover handing over the task and solving it, but not checking the layouts.
    const cuttest::Run run = cuttest::runThrough(optimiser, task, level);
    Outcome outcome;
    outcome.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    outcome.sheets = int(run.layouts.size());
    const std::vector<std::string> faults = layoutcheck::validate(task, run.layouts, run.unplaced);
    // A layout without faults is not enough: the run must also have counted exactly one finish.
    outcome.valid = faults.empty() && run.finished == 1;
    if (!faults.empty())
        outcome.fault = faults.front();
    return outcome;
}

std::vector<std::string> readNames(const QString& path)
{
    std::vector<std::string> names;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        while (!file.atEnd())
        {
            // Trimming removes the line end, without which the whole-name comparison in the run
            // functions would never match.
            const std::string name = file.readLine().trimmed().toStdString();
            if (!name.empty())
                names.push_back(name);
        }
    return names;
}

// Solves the selected instances in both modes, or in one if onlyMode is 0 (oriented) or 1 (with
// turns); -1 means both. Returns 1 if no instance is left to solve, 2 if any outcome was invalid,
// otherwise 0.
int runClassic(const QString& path, int level, int first, const std::string& match,
               const std::vector<std::string>& names, bool shop, bool verbose, int onlyMode)
{
    std::vector<Instance> instances = readInstances(path);
    instances.erase(std::remove_if(instances.begin(), instances.end(),
                                   [&](const Instance& i)
                                   {
                                       // An empty match is found in every name and an empty name
                                       // list excludes nothing, so without these options all
                                       // instances stay. The match may be any part of a name,
                                       // while a listed name must be equal to it.
                                       return i.name.find(match) == std::string::npos ||
                                              (!names.empty() &&
                                               std::find(names.begin(), names.end(), i.name) == names.end());
                                   }),
                    instances.end());
    // Also reached when the file was read but the filters removed everything.
    if (instances.empty())
    {
        std::fprintf(stderr, "No instances read from %s\n", qPrintable(path));
        return 1;
    }
    // One optimiser serves every instance and mode in turn, so a run must not depend on what the
    // one before left in it.
    std::unique_ptr<ICut2DX> optimiser(createCut2Dx());
    struct Totals
    {
        long sheets = 0, best = 0;
        int atBest = 0, belowBest = 0, invalid = 0, count = 0;
        double timeSum = 0, timeMax = 0;
    } totals[2];
    const char* modeNames[2] = {"oriented", "with turns"};
    // The limit applies after the filters: --first=5 with --match takes the first five matching
    // instances. Zero or less takes them all.
    const int n = first > 0 ? std::min<int>(first, int(instances.size())) : int(instances.size());
    for (int k = 0; k < n; ++k)
    {
        const Instance& instance = instances[k];
        for (int mode = 0; mode < 2; ++mode)
        {
            if (onlyMode >= 0 && mode != onlyMode)
                continue;
            // In shop mode a sheet side of 250 becomes 250 * 10 + 2 * 10 = 2520, and the trim of
            // 10 at both ends leaves 2500, exactly the scaled side. The blade width still takes
            // room between parts, while the best known counts remain those of the unscaled
            // instance.
            const std::int64_t scale = shop ? 10 : 1;
            const std::int64_t trim = shop ? 10 : 0;
            layoutcheck::Task task =
                cuttest::uniformTask(instance.length * scale + 2 * trim, instance.width * scale + 2 * trim,
                                     trim, int(instance.parts.size()), shop ? 4 : 0);
            for (const layoutcheck::Part& p : instance.parts)
                task.parts.push_back({p.length * scale, p.width * scale, mode == 1});
            const Outcome outcome = solve(*optimiser, task, level);
            // The best count must come from the same mode as the run, since turning parts can save
            // sheets.
            const int best = mode == 0 ? instance.bestOriented : instance.bestTurned;
            Totals& t = totals[mode];
            t.sheets += outcome.sheets;
            t.best += best;
            // Instances below the best are counted here as well, so belowBest is a part of atBest:
            // with a best of 10, a result of 9 raises both and a result of 10 only this one.
            t.atBest += outcome.sheets <= best;
            t.belowBest += outcome.sheets < best;
            t.invalid += !outcome.valid;
            t.timeSum += outcome.seconds;
            t.timeMax = std::max(t.timeMax, outcome.seconds);
            ++t.count;
            // Invalid layouts are printed even without --verbose, so that a fault is never hidden
            // in the totals.
            if (verbose || !outcome.valid)
                std::printf("%-40s %-10s %3d (best %3d) %6.3f s %s\n", instance.name.c_str(), modeNames[mode],
                            outcome.sheets, best, outcome.seconds,
                            outcome.valid ? "" : outcome.fault.c_str());
        }
        // Shows progress after each instance even when the output goes to a pipe or a file, where
        // it would be buffered.
        std::fflush(stdout);
    }
    for (int mode = 0; mode < 2; ++mode)
    {
        if (onlyMode >= 0 && mode != onlyMode)
            continue;
        const Totals& t = totals[mode];
        std::printf("%-10s: %d instances, %ld sheets (best known three-stage %ld), %d at or below best known "
                    "(%d below), %d invalid, time mean %.3f s, max %.3f s\n",
                    modeNames[mode], t.count, t.sheets, t.best, t.atBest, t.belowBest, t.invalid,
                    t.timeSum / std::max(1, t.count), t.timeMax);
    }
    // Only invalid layouts change the result; using more sheets than the best known does not.
    return totals[0].invalid + totals[1].invalid > 0 ? 2 : 0;
}

// One furniture cut list in the file's own units. Rows keep their copies together until dialogTask
// expands them, and areaBound is a sheet count read from the file.
struct FurnitureList
{
    std::string name;
    std::int64_t length = 0, width = 0, kerf = 0, trim = 0;
    bool rotate = false;
    std::vector<std::array<std::int64_t, 3>> parts; // length, width, copies
    int areaBound = 0;
};

std::vector<FurnitureList> readFurniture(const QString& path)
{
    std::vector<FurnitureList> lists;
    readJsonLines(path, [&](const QJsonObject& o)
    {
        FurnitureList f;
        f.name = o["name"].toString().toStdString();
        f.length = o["sheet"].toArray()[0].toInteger();
        f.width = o["sheet"].toArray()[1].toInteger();
        f.kerf = o["kerf"].toInteger();
        f.trim = o["trim"].toInteger();
        f.rotate = o["rotate"].toBool();
        for (const QJsonValue& p : o["parts"].toArray())
        {
            const QJsonArray a = p.toArray();
            f.parts.push_back({a[0].toInteger(), a[1].toInteger(), a[2].toInteger()});
        }
        f.areaBound = o["area_bound"].toInt();
        lists.push_back(std::move(f));
    });
    return lists;
}

// As the cutting layouts dialog hands a material to the optimiser: lengths in its integer scale, every
// copy a part of its own, one stock sheet per part.
layoutcheck::Task dialogTask(const FurnitureList& f)
{
    // One scale, chosen from the largest of the sheet sides, trim and blade width, is used for
    // every length, so that parts and sheets keep their proportions. If no scale is found, 1 is
    // used; a length that cannot be scaled becomes 0.
    const double maxDim = double(std::max({f.length, f.width, f.trim, f.kerf}));
    const int scale = cutting::cutScaleFor(maxDim).value_or(1);
    auto scaled = [&](std::int64_t v) { return std::int64_t(cutting::scaledLength(double(v), scale).value_or(0)); };
    // The copies are summed first because the task takes its number of stock sheets when it is
    // made: rows with 2 and 3 copies give 5 sheets, enough even if each part needs its own.
    int count = 0;
    for (const auto& p : f.parts)
        count += int(p[2]);
    layoutcheck::Task task =
        cuttest::uniformTask(scaled(f.length), scaled(f.width), scaled(f.trim), count, scaled(f.kerf));
    for (const auto& p : f.parts)
        for (std::int64_t c = 0; c < p[2]; ++c)
            task.parts.push_back({scaled(p[0]), scaled(p[1]), f.rotate});
    return task;
}

// Works like runClassic, with the same return values, but solves each list once, in the mode its
// own rotate flag asks for. Neither --mode nor --shop reaches it.
int runFurniture(const QString& path, int level, int first, const std::string& match,
                 const std::vector<std::string>& names, bool verbose)
{
    std::vector<FurnitureList> lists = readFurniture(path);
    lists.erase(std::remove_if(lists.begin(), lists.end(),
                               [&](const FurnitureList& f)
                               {
                                   return f.name.find(match) == std::string::npos ||
                                          (!names.empty() && std::find(names.begin(), names.end(), f.name) ==
                                                                 names.end());
                               }),
                lists.end());
    if (lists.empty())
    {
        std::fprintf(stderr, "No cut lists read from %s\n", qPrintable(path));
        return 1;
    }
    std::unique_ptr<ICut2DX> optimiser(createCut2Dx());
    long sheets = 0, bounds = 0;
    int nearBound = 0, invalid = 0, count = 0;
    double timeSum = 0, timeMax = 0;
    const int n = first > 0 ? std::min<int>(first, int(lists.size())) : int(lists.size());
    for (int k = 0; k < n; ++k)
    {
        const FurnitureList& f = lists[k];
        const Outcome outcome = solve(*optimiser, dialogTask(f), level);
        sheets += outcome.sheets;
        bounds += f.areaBound;
        // With an area bound of 12, results of 12 and 13 sheets both count as near.
        nearBound += outcome.sheets <= f.areaBound + 1;
        invalid += !outcome.valid;
        timeSum += outcome.seconds;
        timeMax = std::max(timeMax, outcome.seconds);
        ++count;
        if (verbose || !outcome.valid)
            std::printf("%-40s %-10s %3d (area bound %3d) %6.3f s %s\n", f.name.c_str(),
                        f.rotate ? "with turns" : "oriented", outcome.sheets, f.areaBound, outcome.seconds,
                        outcome.valid ? "" : outcome.fault.c_str());
        std::fflush(stdout);
    }
    std::printf("furniture : %d cut lists, %ld sheets (sum of area bounds %ld), %d within one sheet of their "
                "bound, %d invalid, time mean %.3f s, max %.3f s\n",
                count, sheets, bounds, nearBound, invalid, timeSum / std::max(1, count), timeMax);
    return invalid > 0 ? 2 : 0;
}

// A kitchen: 60 cabinets of 20 boards in widths from 300 to 900, on 2440 x 1220 sheets.
layoutcheck::Task kitchenTask()
{
    // The stock of 1200 sheets is one per part, 60 * 20. It must follow if the number of cabinets
    // or boards changes.
    layoutcheck::Task task = cuttest::uniformTask(2440, 1220, 10, 1200, 4);
    for (int cabinet = 0; cabinet < 60; ++cabinet)
    {
        // Widths repeat every seven cabinets and every third cabinet is 2000 high instead of 720.
        // The first has w = 300, h = 720 and inner = 264, which gives a back of 716 x 296 and
        // doors of 716 x 147.
        const std::int64_t w = 300 + 100 * (cabinet % 7);
        const std::int64_t h = cabinet % 3 == 2 ? 2000 : 720;
        const std::int64_t inner = w - 36;
        // Each entry is length, width and whether the part may be turned; parts with a grain
        // direction to keep have false.
        const std::vector<layoutcheck::Part> boards = {
            {h, 560, false},           {h, 560, false},           // sides, grain along the height
            {inner, 560, true},        {inner, 560, true},        // bottom and top
            {inner - 2, 540, true},    {inner - 2, 540, true},    // shelves
            {h - 4, w - 4, false},                                // back
            {h - 4, w / 2 - 3, false}, {h - 4, w / 2 - 3, false}, // doors
            {inner, 100, true},        {inner, 100, true},        // rails
            {w - 4, 176, false},       {w - 4, 176, false},       // drawer fronts
            {500, 140, true},          {500, 140, true},
            {500, 140, true},          {500, 140, true},        // drawer sides
            {inner - 26, 140, true},   {inner - 26, 140, true}, // drawer backs
            {inner - 26, 490, true},                            // drawer bottom
        };
        task.parts.insert(task.parts.end(), boards.begin(), boards.end());
    }
    return task;
}

// Times the kitchen at the level given as the benchmark's argument, passed on without the budget
// division. The counters describe the last iteration's outcome.
void KitchenRun(benchmark::State& state)
{
    const layoutcheck::Task task = kitchenTask();
    std::unique_ptr<ICut2DX> optimiser(createCut2Dx());
    Outcome outcome;
    for (auto _ : state)
        outcome = solve(*optimiser, task, int(state.range(0)));
    std::int64_t area = 0;
    for (const layoutcheck::Part& p : task.parts)
        area += p.length * p.width;
    state.counters["parts"] = double(task.parts.size());
    state.counters["sheets"] = outcome.sheets;
    // The parts' area in usable sheets: 2440 x 1220 less a trim of 10 at every edge is 2420 x
    // 1200. No layout can use fewer sheets than this figure rounded up.
    state.counters["area_sheets"] = double(area) / (2420.0 * 1200.0);
    state.counters["valid"] = outcome.valid ? 1 : 0;
    if (!outcome.valid)
        state.SkipWithError(outcome.fault.c_str());
}
// Levels 20 and 66 match budgets of 600 and 1980 ms. The iterations are fixed because one run is
// long, and wall time is reported so that work outside the calling thread counts too.
BENCHMARK(KitchenRun)->Arg(20)->Arg(66)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString path, namesPath, furniturePath;
    std::string match;
    int budgetMs = 1000, first = 0;
    bool shop = false, verbose = false, classic = true, furniture = true;
    int onlyMode = -1;
    // Google Benchmark expects the program name first, as in argv, so it leads the arguments kept
    // for the library.
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. The number given to substr must equal the prefix length, 12 for this option, and
        // the text after it must be a number, or std::stoi throws.
        if (a.rfind("--budget-ms=", 0) == 0)
            budgetMs = std::stoi(a.substr(12));
        else if (a.rfind("--first=", 0) == 0)
            first = std::stoi(a.substr(8));
        else if (a.rfind("--match=", 0) == 0)
            match = a.substr(8);
        else if (a.rfind("--names=", 0) == 0)
            namesPath = QString::fromStdString(a.substr(8));
        else if (a == "--mode=oriented")
            onlyMode = 0;
        else if (a == "--mode=turns")
            onlyMode = 1;
        else if (a == "--shop")
            shop = true;
        else if (a == "--verbose")
            verbose = true;
        else if (a == "--no-classic")
            classic = false;
        else if (a.rfind("--furniture=", 0) == 0)
            furniturePath = QString::fromStdString(a.substr(12));
        else if (a == "--no-furniture")
            furniture = false;
        else if (a.rfind("--", 0) != 0)
            path = QString::fromStdString(a);
        else
            rest.push_back(argv[i]);
    }
    if (path.isEmpty())
    {
        // The data live beside the source tree; a worktree sits one folder deeper.
        const QString source = QStringLiteral(TW_SOURCE_DIR);
        path = source + "/../shared/bench/cutlist/classic.jsonl";
        if (!QFileInfo::exists(path))
            path = source + "/../../shared/bench/cutlist/classic.jsonl";
    }
    // The furniture file is looked for in the folder of the classic one, so giving another classic
    // path moves both, even with --no-classic.
    if (furniturePath.isEmpty())
        furniturePath = QFileInfo(path).absolutePath() + "/furniture.jsonl";
    const std::vector<std::string> names = namesPath.isEmpty() ? std::vector<std::string>() : readNames(namesPath);
    const int level = budgetMs / kMillisecondsPerLevel;
    int result = 0;
    if (classic)
        result = runClassic(path, level, first, match, names, shop, verbose, onlyMode);
    // Keeps the more serious of the two results: 2 for invalid layouts outranks 1 for nothing
    // read.
    if (furniture)
        result = std::max(result, runFurniture(furniturePath, level, first, match, names, verbose));

    // The kitchen benchmark runs after both cut-list runs, with the options that were not
    // recognised above, such as the library's own filter. Its outcome shows in its counters and
    // does not change the exit code.
    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return result;
}
