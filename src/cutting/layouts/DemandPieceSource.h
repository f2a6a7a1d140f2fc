// One part a run asks the optimiser for: a board, or a surfacing on one of its faces, with the
// top-level assembly it belongs to.
#pragma once

class CAssembly;
class CBoard;
class CSurfacing;

struct DemandPieceSource
{
    const CBoard* board = nullptr;
    const CAssembly* assembly = nullptr;
    const CSurfacing* surfacing = nullptr; // none for the board itself
};
