// Grain direction codes. A board's (IBoard::getGrainDirection) names the axis its grain runs along, in
// the board's axis order (height, width, depth), or no grain; a material's (IMaterial::getGrainDirection)
// names the sheet side the grain runs along, or none.
#pragma once

namespace grain
{
enum class BoardGrain : int
{
    AlongHeight = 0,
    AlongWidth = 1,
    AlongDepth = 2,
    NoGrain = 3,
};

enum class MaterialGrain : int
{
    None = 0,
    AlongSheetWidth = 1,
    AlongSheetLength = 2,
};

// A board without grain, or on a material without grain, may be turned on the sheet.
constexpr bool mayTurnOnSheet(BoardGrain boardGrain, MaterialGrain materialGrain)
{
    return boardGrain == BoardGrain::NoGrain || materialGrain == MaterialGrain::None;
}

// A turn that exchanges the board's width and depth axes exchanges those two grain codes.
constexpr BoardGrain acrossWidthAndDepth(BoardGrain boardGrain)
{
    return boardGrain == BoardGrain::AlongWidth   ? BoardGrain::AlongDepth
           : boardGrain == BoardGrain::AlongDepth ? BoardGrain::AlongWidth
                                                  : boardGrain;
}
} // namespace grain

using grain::BoardGrain;
using grain::MaterialGrain;
