// The sizes a board is cut at: its nominal box and its cut box, which grows the face by the joinery
// that sticks out of its edges.
#pragma once

class CBoard;

namespace cutting
{
// The board's dimensions; for a slanted board the dimensions it had when it was slanted.
void getNominalDimensions(const CBoard& board, double dimensions[3]);

// The face box of the outline with every edge whose joinery lengthens the board (tenon, tongue,
// dovetails) moved outwards by the joinery's first dimension; the thickness is kept. A slanted board
// is cut at its nominal size. An outline that is the face rectangle (also with the whole-number corners
// a new board gets) is taken at the board's exact dimensions.
void getCutBox(const CBoard& board, double location[3], double dimensions[3]);
} // namespace cutting
