// The purchase list's optimisation run, on the controller's model and the local database.
#include "reporting/data/PurchaseListData.h"

#include "appcore/CCommandDB.h"
#include "cutting/run/CuttingLayoutResult.h"
#include "cutting/run/CuttingLayoutRun.h"
#include "cutting/run/PartNames.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QStringList>

namespace
{
// Parts named one by one in the warning; the rest are counted.
constexpr std::size_t kNamedParts = 20;

// What the purchase list leaves out, for the user; empty when the run placed everything.
QString runProblems(const CuttingLayoutRun& run)
{
    QStringList lines;
    if (run.failed())
        lines << QStringLiteral("The optimisation stopped: %1.").arg(QString::fromStdString(run.failure()));
    for (const std::string& problem : run.problems())
        lines << QString::fromStdString(problem);
    const std::vector<UnplacedPiece>& unplaced = run.unplacedPieces();
    if (!unplaced.empty())
    {
        lines << QStringLiteral("%1 part(s) fit on no sheet of their material and are not counted in the "
                                "purchase list:")
                     .arg(unplaced.size());
        for (std::size_t i = 0; i < unplaced.size() && i < kNamedParts; ++i)
            lines << QStringLiteral("  %1 (%2)")
                         .arg(QString::fromStdString(cutting::qualifiedBoardName(unplaced[i].source.board)),
                              QString::fromStdString(cutting::assemblyName(unplaced[i].source.assembly)));
        if (unplaced.size() > kNamedParts)
            lines << QStringLiteral("  and %1 more.").arg(unplaced.size() - kNamedParts);
    }
    return lines.join(QLatin1Char('\n'));
}
} // namespace

std::vector<PurchaseListSheet> purchaseListSheets(const CuttingLayoutResult& result)
{
    std::vector<PurchaseListSheet> sheets;
    const std::size_t count = result.sheets.size();
    sheets.reserve(count);
    for (std::size_t i = 0; i < count && i < result.sheetSizes.size() && i < result.usedAreas.size() &&
                            i < result.materialIds.size();
         ++i)
        sheets.push_back({result.materialIds[i], result.sheetSizes[i].first, result.sheetSizes[i].second,
                          result.usedAreas[i]});
    return sheets;
}

bool preparePurchaseListData(IModel& model)
{
    CuttingLayoutRun run;
    // Without a project nothing runs and the table is written empty.
    if (const CProject* project = model.getProject())
        run.run(model, project->getBladeWidth(), project->getTrimWidth());
    QString error;
    if (!writePurchaseListTables(currentDatabase(), model, purchaseListSheets(run.result()), &error))
    {
        platform::critical(
            nullptr, QStringLiteral("Error"),
            QStringLiteral("The purchase list could not be written: %1\nThe previous purchase list "
                           "is kept.")
                .arg(error));
        return false;
    }
    const QString problems = runProblems(run);
    if (!problems.isEmpty())
        platform::warning(nullptr, QStringLiteral("Purchase List"), problems);
    return true;
}
