// The parts of a cutting layout: what a run asks the optimiser for, and what it places on a sheet.
#pragma once

#include <string>

class CAssembly;
class CBoard;
class CSurfacing;

// One rectangle of a cutting layout: a part placed on a stock sheet, or an offcut. Lengths in project
// units; x runs along the sheet length, y along its width, from the sheet's top left corner.
class CuttingLayoutPiece
{
  public:
    // With a board, the nominal size is the board's face in its own orientation and grain.
    explicit CuttingLayoutPiece(const CBoard* board = nullptr, const CAssembly* assembly = nullptr);

    // The board's name, or empty for an offcut.
    std::string getBoardName() const;

    double x = 0.0;
    double y = 0.0;
    double length = 0.0; // along the sheet length
    double width = 0.0;  // along the sheet width
    double nominalLength = 0.0;
    double nominalWidth = 0.0;
    bool isWaste = false;
    const CAssembly* assembly = nullptr; // the top-level assembly; none for waste
    const CBoard* board = nullptr;       // the board the part is cut for; none for waste
};

// One part a run asks the optimiser for: a board, or a surfacing on one of its faces, with the
// top-level assembly it belongs to.
struct DemandPieceSource
{
    const CBoard* board = nullptr;
    const CAssembly* assembly = nullptr;
    const CSurfacing* surfacing = nullptr; // none for the board itself
};
