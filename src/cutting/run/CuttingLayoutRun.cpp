#include "cutting/run/CuttingLayoutRun.h"

#include "codes/Units.h"
#include "cutting/optimiser/CutScale.h"
#include "cutting/optimiser/ICut2DX.h"
#include "cutting/run/BoardCutGeometry.h"
#include "geometryrules/BoardPlacement.h"
#include "geometryrules/MaterialUnits.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"
#include "model/IModel.h"
#include "platform/BusyStep.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace
{
void addBoard(CuttingLayoutRun::DemandMap& demand, const CBoard* board, const CAssembly* assembly)
{
    if (!board)
        return;
    demand[board->getMaterialId()].push_back({board, assembly, nullptr});
    for (int f = 0; f < board->CSurfaceMixinCollection::getCount(); ++f)
    {
        const CSurface* surface = board->CSurfaceMixinCollection::getAt(f, nullptr);
        const CSurfacing* surfacing = surface ? surface->getSurfacing() : nullptr;
        if (surfacing)
            demand[surfacing->getMaterialId()].push_back({board, assembly, surfacing});
    }
}

template <typename Container>
void addBoardsOf(CuttingLayoutRun::DemandMap& demand, const Container& container, const CAssembly* assembly)
{
    for (int b = 0; b < container.CBoardMixinCollection::getCount(); ++b)
        addBoard(demand, container.CBoardMixinCollection::getAt(b, nullptr), assembly);
}

template <typename Container>
void addHardwareBoardsOf(CuttingLayoutRun::DemandMap& demand, const Container& container,
                         const CAssembly* assembly)
{
    for (int h = 0; h < container.CHardwareMixinCollection::getCount(); ++h)
        if (const CHardware* hardware = container.CHardwareMixinCollection::getAt(h, nullptr))
            addBoardsOf(demand, *hardware, assembly);
}

// floor(scale * value); a length beyond 32 bits becomes the largest one, which fits no sheet.
std::int32_t scaled(double value, int scale)
{
    if (const std::optional<std::int32_t> v = cutting::scaledLength(value, scale))
        return *v;
    return value < 0 ? 0 : std::numeric_limits<std::int32_t>::max();
}

bool inside(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t length,
            std::int32_t width)
{
    return x1 >= 0 && y1 >= 0 && x2 > x1 && y2 > y1 && x2 <= length && y2 <= width;
}
} // namespace

CuttingLayoutRun::CuttingLayoutRun(std::unique_ptr<ICut2DX> optimiser) : optimiser_(std::move(optimiser))
{
    if (!optimiser_)
        optimiser_.reset(createCut2Dx());
    QObject::connect(
        optimiser_.get(), &ICut2DX::onFinish, optimiser_.get(), [this] { readFinishedRun(); },
        Qt::DirectConnection);
}

CuttingLayoutRun::~CuttingLayoutRun() = default;

CuttingLayoutRun::DemandMap CuttingLayoutRun::collectDemand(const CProject& project)
{
    DemandMap demand;
    for (int a = 0; a < project.CAssemblyMixinCollection::getCount(); ++a)
    {
        const CAssembly* assembly = project.CAssemblyMixinCollection::getAt(a, nullptr);
        if (!assembly)
            continue;
        addBoardsOf(demand, *assembly, assembly);
        addHardwareBoardsOf(demand, *assembly, assembly);
        for (int d = 0; d < assembly->CDoorMixinCollection::getCount(); ++d)
            if (const CDoor* door = assembly->CDoorMixinCollection::getAt(d, nullptr))
            {
                addBoardsOf(demand, *door, assembly);
                addHardwareBoardsOf(demand, *door, assembly);
            }
        for (int d = 0; d < assembly->CDrawerMixinCollection::getCount(); ++d)
            if (const CDrawer* drawer = assembly->CDrawerMixinCollection::getAt(d, nullptr))
            {
                addBoardsOf(demand, *drawer, assembly);
                addHardwareBoardsOf(demand, *drawer, assembly);
            }
    }
    return demand;
}

std::pair<double, double> CuttingLayoutRun::sheetSizeOf(const IMaterial& material, Units units)
{
    const std::array<double, 3> size = helpers::materialSizeIn(material, units);
    std::pair<double, double> sheet(size[2], size[1]);
    if (material.grain() != MaterialGrain::AlongSheetLength)
        std::swap(sheet.first, sheet.second);
    return sheet;
}

std::pair<double, double> CuttingLayoutRun::pieceSizeOf(const DemandPieceSource& source,
                                                        const IMaterial& material, Units units,
                                                        bool& mayTurn)
{
    const std::pair<double, double> sheet = sheetSizeOf(material, units);
    double location[3], cut[3];
    cutting::getCutBox(*source.board, location, cut);
    std::pair<double, double> piece =
        helpers::getOrientedExtent(source.board->thicknessAxis(), source.board->grain(), cut);
    mayTurn = material.grain() == MaterialGrain::None;
    const bool tooBig = sheet.first < piece.first || sheet.second < piece.second;
    // A surfacing's orientation is read as a board grain code: without grain the part may lie either way.
    const BoardGrain grain = source.surfacing ? kindFromValue<BoardGrain>(source.surfacing->getOrientation())
                                              : source.board->grain();
    if (grain == BoardGrain::NoGrain && tooBig)
        std::swap(piece.first, piece.second);
    return piece;
}

void CuttingLayoutRun::run(IModel& model, double bladeWidth, double trimWidth)
{
    ++runCount_;
    result_.clear();
    anyMaterialRun_ = false;
    failure_.clear();
    unplaced_.clear();
    problems_.clear();
    currentDemand_.clear();
    listed_ = true;
    const CProject* project = model.getProject();
    if (!project)
        return;
    units_ = project->unitSystem();
    try
    {
        const DemandMap demand = collectDemand(*project);
        const EntityCollection<IMaterial>& materials = model.getMaterials();
        for (int m = 0; m < materials.getCount(); ++m)
        {
            int id = -1;
            const IMaterial* material = materials.getAt(m, &id);
            if (!material)
                continue;
            const auto found = demand.find(material->getDatabaseId());
            if (found == demand.end() || found->second.empty())
                continue;
            anyMaterialRun_ = true;
            platform::busyTick();
            runMaterial(*material, material->getDatabaseId(), found->second, bladeWidth, trimWidth);
        }
    }
    catch (const std::exception& e)
    {
        failure_ = e.what();
    }
    catch (...)
    {
        failure_ = "unknown failure";
    }
    // The material in progress ends here: its parts not read back are on no sheet.
    if (!failure_.empty() && !listed_)
        listUnplaced();
    currentDemand_.clear();
}

void CuttingLayoutRun::runMaterial(const IMaterial& material, int materialId,
                                   const std::vector<DemandPieceSource>& demand, double bladeWidth,
                                   double trimWidth)
{
    currentMaterialId_ = materialId;
    currentMaterialName_ = material.getName();
    finished_ = false;
    listed_ = false;
    placed_.clear();
    currentDemand_.clear();
    currentDemand_.reserve(demand.size());
    for (const DemandPieceSource& source : demand)
    {
        Demand d;
        d.source = source;
        if (source.board)
            std::tie(d.length, d.width) = pieceSizeOf(source, material, units_, d.mayTurn);
        currentDemand_.push_back(d);
    }

    const std::pair<double, double> sheet = sheetSizeOf(material, units_);
    const double maxDim = std::max({-1.0, sheet.first, sheet.second, trimWidth, bladeWidth});
    const std::optional<int> scale = std::isfinite(sheet.first) && std::isfinite(sheet.second)
                                         ? cutting::cutScaleFor(maxDim)
                                         : std::nullopt;
    if (!scale || !(trimWidth >= 0.0) || !(bladeWidth >= 0.0))
    {
        // A scale of zero would divide every length read back by zero: refuse the material instead.
        problems_.push_back("The sheet size, trim or blade width of material \"" + currentMaterialName_ +
                            "\" cannot be optimised (too large or not a valid number); its parts are not "
                            "placed.");
        finished_ = true;
        placed_.assign(currentDemand_.size(), false);
        listUnplaced();
        return;
    }
    cutScale_ = *scale;
    for (Demand& d : currentDemand_)
    {
        d.scaledLength = scaled(d.length, cutScale_);
        d.scaledWidth = scaled(d.width, cutScale_);
    }

    const std::int32_t n = std::int32_t(currentDemand_.size());
    const std::int32_t length = scaled(sheet.first, cutScale_), width = scaled(sheet.second, cutScale_);
    const std::int32_t trim = scaled(trimWidth, cutScale_);
    sheetCount_ = n;
    optimiser_->set_NumberOfRepositoryPieces(n);
    for (std::int32_t k = 0; k < n; ++k)
        optimiser_->SetRepositoryPiece(k, length, width, trim, trim, trim, trim, 0, 0, 0);
    optimiser_->set_NumberOfDemandPieces(n);
    for (std::int32_t i = 0; i < n; ++i)
    {
        const Demand& d = currentDemand_[i];
        optimiser_->SetDemandPiece(i, d.scaledLength, d.scaledWidth, d.mayTurn ? 1 : 0, n, 0);
    }
    optimiser_->set_BladeWidth(scaled(bladeWidth, cutScale_));
    optimiser_->set_OptimizationLevel(kOptimizationLevel);
    optimiser_->StartGuillotine();
    if (!finished_)
        throw std::runtime_error("the optimiser finished without reporting its layouts");
}

void CuttingLayoutRun::readFinishedRun()
{
    if (finished_)
        return;
    finished_ = true;
    placed_.assign(currentDemand_.size(), false);
    const std::size_t n = currentDemand_.size();
    std::vector<bool>& placed = placed_;
    const double scale = double(cutScale_);
    // Lengths read back from the optimiser's whole units, and board sizes kept in single precision, can
    // fall a hair short; in inches they are taken to the nearest 64th, the finest step lengths are
    // written in.
    const bool imperial = units::isImperial(units_);
    auto nearest = [imperial](double length) { return imperial ? std::round(length * 64.0) / 64.0 : length; };
    auto back = [scale, nearest](std::int64_t value) { return nearest(double(value) / scale); };
    const std::int32_t used = optimiser_->get_TotalNumberOfUtilizedRepositoryPieces();
    for (std::int32_t i = 0; i < used; ++i)
    {
        std::int32_t stock = -1, unused = 0;
        optimiser_->GetUtilizedRepositoryPiece(i, stock, unused);
        std::int32_t length = 0, width = 0, r[7];
        bool plausible = stock >= 0 && stock < sheetCount_;
        if (plausible)
        {
            optimiser_->GetRepositoryPiece(stock, length, width, r[0], r[1], r[2], r[3], r[4], r[5], r[6]);
            plausible = length > 0 && width > 0;
        }
        std::int32_t np = 0, nw = 0;
        optimiser_->NumberOfUtilizedDemandPieces(i, np, unused, unused);
        optimiser_->NumberOfWastePieces(i, nw, unused, unused);

        std::vector<CuttingLayoutPiece> pieces;
        std::vector<std::size_t> onSheet;
        double usedArea = 0.0;
        for (std::int32_t j = 0; j < np && plausible; ++j)
        {
            std::int32_t x1, y1, x2, y2, turned, sheet, d, l, w;
            optimiser_->GetUtilizedDemandPiece(i, j, x1, y1, x2, y2, turned, sheet, d, l, w);
            if (d < 0 || std::size_t(d) >= n)
                continue; // not a part of this run
            const Demand& demand = currentDemand_[d];
            const std::int64_t dx = std::int64_t(x2) - x1, dy = std::int64_t(y2) - y1;
            const bool sized = (dx == demand.scaledLength && dy == demand.scaledWidth) ||
                               (demand.mayTurn && dx == demand.scaledWidth && dy == demand.scaledLength);
            const bool again = placed[d] || std::find(onSheet.begin(), onSheet.end(), d) != onSheet.end();
            if (!inside(x1, y1, x2, y2, length, width) || !sized || again)
            {
                plausible = false;
                break;
            }
            onSheet.push_back(std::size_t(d));
            CuttingLayoutPiece piece(demand.source.board, demand.source.assembly);
            piece.x = back(x1);
            piece.y = back(y1);
            // A part keeps the size it was asked for, the right way round.
            const bool asAsked = dx == demand.scaledLength && dy == demand.scaledWidth;
            piece.length = nearest(asAsked ? demand.length : demand.width);
            piece.width = nearest(asAsked ? demand.width : demand.length);
            piece.nominalLength = nearest(piece.nominalLength);
            piece.nominalWidth = nearest(piece.nominalWidth);
            usedArea += piece.length * piece.width;
            pieces.push_back(piece);
        }
        for (std::int32_t k = 0; k < nw && plausible; ++k)
        {
            std::int32_t x1, y1, x2, y2, l, w;
            optimiser_->GetWastePiece(i, k, x1, y1, x2, y2, l, w);
            if (!inside(x1, y1, x2, y2, length, width))
            {
                plausible = false;
                break;
            }
            CuttingLayoutPiece piece;
            piece.isWaste = true;
            piece.x = back(x1);
            piece.y = back(y1);
            piece.length = back(std::int64_t(x2) - x1);
            piece.width = back(std::int64_t(y2) - y1);
            pieces.push_back(piece);
        }
        if (!plausible)
        {
            problems_.push_back("The optimiser returned an impossible layout for a sheet of material \"" +
                                currentMaterialName_ +
                                "\"; the sheet is left out and its parts are not placed.");
            continue;
        }
        for (std::size_t d : onSheet)
            placed[d] = true;
        result_.appendSheet(std::move(pieces), {back(length), back(width)}, usedArea, currentMaterialId_);
    }
    listUnplaced();
}

void CuttingLayoutRun::listUnplaced()
{
    listed_ = true;
    placed_.resize(currentDemand_.size(), false);
    for (std::size_t d = 0; d < currentDemand_.size(); ++d)
        if (!placed_[d])
        {
            const Demand& demand = currentDemand_[d];
            unplaced_.push_back({demand.source, currentMaterialId_, demand.length, demand.width});
        }
}
