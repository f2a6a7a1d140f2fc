// The outcome of one cut-list optimisation over all materials: per used sheet its placed parts (in the
// optimiser's order) followed by its offcuts, the sheet's size, its used area and its material.
#pragma once

#include "cutting/run/LayoutParts.h"

#include <utility>
#include <vector>

class IModel;

class CuttingLayoutResult
{
  public:
    // Material type and group that every material passes.
    static constexpr int kAnyType = 4;
    static constexpr int kAnyGroup = 4;

    void clear();
    void copyFrom(const CuttingLayoutResult& other);
    // Appends one sheet and adds it to the totals.
    void appendSheet(std::vector<CuttingLayoutPiece> pieces, std::pair<double, double> size, double usedArea,
                     int materialId);
    int sheetCount() const { return int(sheets.size()); }

    // The sheets of source whose material (looked up in the model) has the type and group (kAnyType and
    // kAnyGroup pass all); a sheet whose material the model does not hold never passes. indexes
    // receives the source index of every kept sheet.
    static void filterByMaterialWithIndexes(IModel& model, const CuttingLayoutResult& source,
                                            CuttingLayoutResult& target, int type, int group,
                                            std::vector<int>& indexes);
    static void filterByMaterial(IModel& model, const CuttingLayoutResult& source,
                                 CuttingLayoutResult& target, int type, int group);

    std::vector<std::vector<CuttingLayoutPiece>> sheets;
    std::vector<std::pair<double, double>> sheetSizes; // (length, width)
    double totalUsedArea = 0.0;
    double totalSheetArea = 0.0;
    std::vector<double> usedAreas;
    std::vector<int> materialIds;
};
