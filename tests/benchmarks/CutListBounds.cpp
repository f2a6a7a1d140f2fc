// Lower bounds for the furniture cut lists, without a time limit worth the name: the column-generation
// relaxation priced for --seconds (its value is an upper bound of the relaxation's optimum, as the pricing is
// heuristic), Farley's bound from its duals (valid: the pricing tables bound every pattern's value) for every
// three-stage layout and for those whose strips are as high as one of their parts (as the optimiser's are), the
// optimiser's own bound from areas and long parts, and with --dive=S dives for S seconds aiming below the
// relaxation rounded up, until they reach the second bound, their layouts validated. Run by hand:
//   tw_cutlist_bounds [furniture.jsonl] [--seconds=20] [--dive=0] [--threads=4] [--steps=40] [--match=TEXT]
#include "SolutionCheck.h"
#include "cutting/optimiser/ColumnGeneration.h"
#include "cutting/optimiser/CommonDivisor.h"
#include "cutting/optimiser/GuillotineOptimiser.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>

namespace
{
using cutting::ColumnGeneration;
using cutting::CutProblem;
using Clock = ColumnGeneration::Clock;

struct CutList
{
    std::string name;
    bool rotate = false;
    CutProblem problem;
    int areaBound = 0;
};

std::vector<CutList> readLists(const QString& path, const std::string& match)
{
    std::vector<CutList> lists;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lists;
    while (!file.atEnd())
    {
        const QJsonObject o = QJsonDocument::fromJson(file.readLine()).object();
        CutList l;
        l.name = o["name"].toString().toStdString();
        if (o.isEmpty() || l.name.find(match) == std::string::npos)
            continue;
        l.rotate = o["rotate"].toBool();
        const int trim = o["trim"].toInt();
        l.problem.bladeWidth = o["kerf"].toInt();
        for (const QJsonValue& p : o["parts"].toArray())
        {
            const QJsonArray a = p.toArray();
            l.problem.parts.insert(l.problem.parts.end(), std::size_t(a[2].toInt()),
                                   {a[0].toInt(), a[1].toInt(), l.rotate});
        }
        const QJsonArray sheet = o["sheet"].toArray();
        l.problem.sheets.assign(l.problem.parts.size(), {sheet[0].toInt(), sheet[1].toInt(), trim, trim, trim, trim});
        // As the optimiser sees it.
        const std::int32_t divisor = cutting::commonDivisor(l.problem);
        if (divisor > 1)
            l.problem = cutting::dividedBy(l.problem, divisor);
        l.areaBound = o["area_bound"].toInt();
        lists.push_back(std::move(l));
    }
    return lists;
}

std::string boundsOf(const CutList& l, double seconds, double diveSeconds, int steps)
{
    const Clock::time_point start = Clock::now();
    ColumnGeneration generation(l.problem, 1);
    const double relaxation = generation.relax(start + std::chrono::milliseconds(long(seconds * 1000)));
    const double priced = std::chrono::duration<double>(Clock::now() - start).count();
    const double farley = generation.lowerBound(steps, true), ofParts = generation.lowerBound(steps, false);
    const int simple = cutting::GuillotineOptimiser::lowerBound(l.problem);
    const int bound = std::max(simple, int(std::ceil(farley - 1e-9)));
    const int partBound = std::max(simple, int(std::ceil(ofParts - 1e-9)));
    int dived = 0, dives = 0;
    double divedAt = 0;
    std::string fault;
    if (diveSeconds > 0)
    {
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(long(diveSeconds * 1000));
        int below = int(std::ceil(relaxation - 1e-9)) + 1;
        cutting::CutSolution solution;
        while (Clock::now() < end && below > partBound)
        {
            ++dives;
            if (generation.dive(below, end, solution))
            {
                const std::vector<std::string> faults = cuttest::check(l.problem, solution);
                if (!faults.empty())
                    fault = " INVALID: " + faults.front();
                dived = int(solution.sheets.size());
                divedAt = std::chrono::duration<double>(Clock::now() - start).count();
                below = dived;
            }
        }
    }
    char line[512];
    std::snprintf(line, sizeof line,
                  "%-14s %-8s %4zu parts  relaxation %8.4f (%5.1f s)  Farley %8.4f  areas/long %3d  bound %3d  "
                  "part-high strips: Farley %8.4f bound %3d  area bound %3d  dived %3d (%.1f s) in %d dives%s",
                  l.name.c_str(), l.rotate ? "turns" : "oriented", l.problem.parts.size(), relaxation, priced, farley,
                  simple, bound, ofParts, partBound, l.areaBound, dived, divedAt, dives, fault.c_str());
    return line;
}
} // namespace

int main(int argc, char** argv)
{
    QString path;
    double seconds = 20, diveSeconds = 0;
    int threads = 4, steps = 40;
    std::string match;
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        if (a.rfind("--seconds=", 0) == 0)
            seconds = std::stod(a.substr(10));
        else if (a.rfind("--dive=", 0) == 0)
            diveSeconds = std::stod(a.substr(7));
        else if (a.rfind("--threads=", 0) == 0)
            threads = std::max(1, std::stoi(a.substr(10)));
        else if (a.rfind("--steps=", 0) == 0)
            steps = std::stoi(a.substr(8));
        else if (a.rfind("--match=", 0) == 0)
            match = a.substr(8);
        else
            path = QString::fromStdString(a);
    }
    if (path.isEmpty())
    {
        // The data live beside the source tree; a worktree sits one folder deeper.
        const QString source = QStringLiteral(TW_SOURCE_DIR);
        path = source + "/../shared/bench/cutlist/furniture.jsonl";
        if (!QFileInfo::exists(path))
            path = source + "/../../shared/bench/cutlist/furniture.jsonl";
    }
    const std::vector<CutList> lists = readLists(path, match);
    if (lists.empty())
    {
        std::fprintf(stderr, "No cut lists read from %s\n", qPrintable(path));
        return 1;
    }
    std::vector<std::string> lines(lists.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back(
            [&]
            {
                for (std::size_t k; (k = next++) < lists.size();)
                    lines[k] = boundsOf(lists[k], seconds, diveSeconds, steps);
            });
    for (std::thread& w : workers)
        w.join();
    for (const std::string& line : lines)
        std::printf("%s\n", line.c_str());
    return 0;
}
