// One cut-list optimisation of a project without any widget: gathers a demand piece per board and per
// surfacing, grouped by material; runs the optimiser once per material on scaled integer lengths; reads
// the layouts back into a CuttingLayoutResult after checking that they are plausible. Parts that end on
// no sheet, materials too large to scale and rejected layouts are kept for the caller to report.
#pragma once

#include "codes/Units.h"
#include "cutting/optimiser/ICut2DX.h"
#include "cutting/run/CuttingLayoutResult.h"
#include "cutting/run/LayoutParts.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CProject;
class IMaterial;
class IModel;

// A part that is on no sheet of the result, with the size it was asked for (project units).
struct UnplacedPiece
{
    DemandPieceSource source;
    int materialId = 0;
    double length = 0.0;
    double width = 0.0;
};

class CuttingLayoutRun
{
  public:
    static constexpr std::int32_t kOptimizationLevel = 20;
    // Per material id, the demand in tree order.
    using DemandMap = std::map<int, std::vector<DemandPieceSource>>;

    // Takes the optimiser over; none makes one with createCut2Dx. It is reused by every run.
    explicit CuttingLayoutRun(std::unique_ptr<ICut2DX> optimiser = nullptr);
    ~CuttingLayoutRun();
    CuttingLayoutRun(const CuttingLayoutRun&) = delete;
    CuttingLayoutRun& operator=(const CuttingLayoutRun&) = delete;

    // Every board of every top-level assembly (its own boards, its hardware's, each door's and drawer's
    // with their hardware's) under its material, and each face's surfacing under the surfacing's.
    static DemandMap collectDemand(const CProject& project);
    // The sheet as the optimiser sees it: (length, width) of the material's size in the given units
    // (the project's, those of the boards), exchanged unless the material's grain runs along its length.
    static std::pair<double, double> sheetSizeOf(const IMaterial& material, Units units);
    // A demand piece's (length, width) on that sheet and whether it may be turned.
    static std::pair<double, double> pieceSizeOf(const DemandPieceSource& source, const IMaterial& material,
                                                 Units units, bool& mayTurn);

    // One run over the model's project and materials, in the material collection's order; replaces
    // everything of the previous run. Without a project nothing runs. Any failure of the optimiser
    // ends the run; the sheets read so far stay.
    void run(IModel& model, double bladeWidth, double trimWidth);

    const CuttingLayoutResult& result() const { return result_; }
    // A material with demand was handed to the optimiser.
    bool anyMaterialRun() const { return anyMaterialRun_; }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // Parts on no sheet: too large for the sheet, without a usable size, in a refused material, or on a
    // rejected layout.
    const std::vector<UnplacedPiece>& unplacedPieces() const { return unplaced_; }
    // One message per refused material and per rejected layout.
    const std::vector<std::string>& problems() const { return problems_; }
    // How many runs this object has made.
    int runCount() const { return runCount_; }
    // The scale of the last material run.
    int cutScale() const { return cutScale_; }
    ICut2DX& optimiser() { return *optimiser_; }

  private:
    struct Demand
    {
        DemandPieceSource source;
        double length = 0.0, width = 0.0;
        std::int32_t scaledLength = 0, scaledWidth = 0;
        bool mayTurn = false;
    };

    void runMaterial(const IMaterial& material, int materialId, const std::vector<DemandPieceSource>& demand,
                     double bladeWidth, double trimWidth);
    // Reads the finished material run; connected to the optimiser's onFinish.
    void readFinishedRun();
    // Lists the parts of the material run that are not on a sheet of the result.
    void listUnplaced();

    std::unique_ptr<ICut2DX> optimiser_;
    int runCount_ = 0;
    CuttingLayoutResult result_;
    bool anyMaterialRun_ = false;
    std::string failure_;
    std::vector<UnplacedPiece> unplaced_;
    std::vector<std::string> problems_;

    // The material run in progress.
    int cutScale_ = 1000000;
    // The project's units of the run: the boards' lengths and the sheets converted to them.
    Units units_ = Units::Metric;
    int currentMaterialId_ = 0;
    std::string currentMaterialName_;
    std::vector<Demand> currentDemand_;
    std::int32_t sheetCount_ = 0;
    bool finished_ = false;
    bool listed_ = false;
    std::vector<bool> placed_;
};
