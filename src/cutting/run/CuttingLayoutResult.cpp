#include "cutting/run/CuttingLayoutResult.h"

#include "cutting/run/ModelLookup.h"
#include "model/IModel.h"

void CuttingLayoutResult::clear()
{
    sheets.clear();
    sheetSizes.clear();
    usedAreas.clear();
    materialIds.clear();
    totalUsedArea = 0.0;
    totalSheetArea = 0.0;
}

void CuttingLayoutResult::copyFrom(const CuttingLayoutResult& other)
{
    *this = other;
}

void CuttingLayoutResult::appendSheet(std::vector<CuttingLayoutPiece> pieces, std::pair<double, double> size,
                                      double usedArea, int materialId)
{
    sheets.push_back(std::move(pieces));
    sheetSizes.push_back(size);
    usedAreas.push_back(usedArea);
    materialIds.push_back(materialId);
    totalUsedArea += usedArea;
    totalSheetArea += size.first * size.second;
}

void CuttingLayoutResult::filterByMaterialWithIndexes(IModel& model, const CuttingLayoutResult& source,
                                                      CuttingLayoutResult& target, int type, int group,
                                                      std::vector<int>& indexes)
{
    // Copy first: source and target may be the same object.
    const CuttingLayoutResult from = source;
    target.clear();
    for (int i = 0; i < from.sheetCount(); ++i)
    {
        const IMaterial* material = cutting::findMaterial(model, from.materialIds[i]);
        if (!material)
            continue;
        if (group != kAnyGroup && material->getMaterialGroup() != group)
            continue;
        if (type != kAnyType && material->getMaterialType() != type)
            continue;
        target.appendSheet(from.sheets[i], from.sheetSizes[i], from.usedAreas[i], from.materialIds[i]);
        indexes.push_back(i);
    }
}

void CuttingLayoutResult::filterByMaterial(IModel& model, const CuttingLayoutResult& source,
                                           CuttingLayoutResult& target, int type, int group)
{
    std::vector<int> unused;
    filterByMaterialWithIndexes(model, source, target, type, group, unused);
}
