// Drives an ICut2DX run and reads its answer back through the calls alone, for the validator.
#pragma once

#include "LayoutValidator.h"
#include "cutting/optimiser/ICut2DX.h"

#include <vector>

namespace cuttest
{
struct Run
{
    std::vector<layoutcheck::Layout> layouts;
    std::vector<int> unplaced;
    int finished = 0; // onFinish emissions seen before StartGuillotine returned
};

// The layouts and the parts left out of the last run, through the calls alone.
inline Run readRun(const ICut2DX& optimiser)
{
    Run run;

    for (int u = 0; u < optimiser.get_TotalNumberOfUtilizedRepositoryPieces(); ++u)
    {
        layoutcheck::Layout layout;
        std::int32_t stock = 0, unused = 0;
        optimiser.GetUtilizedRepositoryPiece(u, stock, unused);
        layout.sheet = stock;
        std::int32_t np = 0, nw = 0;
        optimiser.NumberOfUtilizedDemandPieces(u, np, unused, unused);
        optimiser.NumberOfWastePieces(u, nw, unused, unused);
        for (int j = 0; j < np; ++j)
        {
            std::int32_t x1, y1, x2, y2, turned, sheet, demand, l, w;
            optimiser.GetUtilizedDemandPiece(u, j, x1, y1, x2, y2, turned, sheet, demand, l, w);
            layout.parts.push_back({demand, x1, y1, x2, y2});
        }
        for (int k = 0; k < nw; ++k)
        {
            std::int32_t x1, y1, x2, y2, l, w;
            optimiser.GetWastePiece(u, k, x1, y1, x2, y2, l, w);
            layout.waste.push_back({-1, x1, y1, x2, y2});
        }
        run.layouts.push_back(std::move(layout));
    }
    for (int k = 0; k < optimiser.get_NumberOfUnplacedDemandPieces(); ++k)
        run.unplaced.push_back(optimiser.GetUnplacedDemandPiece(k));
    return run;
}

inline Run runThrough(ICut2DX& optimiser, const layoutcheck::Task& task, int level)
{
    optimiser.set_NumberOfRepositoryPieces(int(task.sheets.size()));
    for (int i = 0; i < int(task.sheets.size()); ++i)
    {
        const layoutcheck::Sheet& s = task.sheets[i];
        optimiser.SetRepositoryPiece(i, int(s.length), int(s.width), int(s.trimLeft), int(s.trimTop),
                                     int(s.trimRight), int(s.trimBottom), 0, 0, 0);
    }
    optimiser.set_NumberOfDemandPieces(int(task.parts.size()));
    for (int i = 0; i < int(task.parts.size()); ++i)
        optimiser.SetDemandPiece(i, int(task.parts[i].length), int(task.parts[i].width),
                                 task.parts[i].mayTurn ? 1 : 0, int(task.parts.size()), 0);
    optimiser.set_BladeWidth(int(task.blade));
    optimiser.set_OptimizationLevel(level);

    int finished = 0;
    const QMetaObject::Connection c =
        QObject::connect(&optimiser, &ICut2DX::onFinish, [&finished] { ++finished; });
    optimiser.StartGuillotine();
    QObject::disconnect(c);
    Run run = readRun(optimiser);
    run.finished = finished;
    return run;
}

inline layoutcheck::Task uniformTask(std::int64_t length, std::int64_t width, std::int64_t trim, int sheets,
                                     std::int64_t blade)
{
    layoutcheck::Task task;
    task.blade = blade;
    task.sheets.assign(std::size_t(sheets), {length, width, trim, trim, trim, trim});
    return task;
}
} // namespace cuttest
