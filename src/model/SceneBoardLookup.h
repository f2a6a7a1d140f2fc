// How a board's verification reaches the display-free shape of the board's scene object. The scene
// installs a finder at start; without one (the model alone, model tests) a board has no scene board.
#pragma once

#include <functional>
#include <map>

class BoardShape;
class CBoard;
class CHole;
class CSlantingData;

namespace sceneboard
{
// The shape of the scene Board registered for the board, brought up to date with its outline parts
// (rebuild mask 7), or null when the board has no scene object.
using FindFunction = std::function<BoardShape*(const CBoard& board)>;

void installFinder(FindFunction function);
BoardShape* find(const CBoard& board);

// Where buildShape put a hole: its edge (-1 for the surface holes) and its key in that edge's or the
// surface's hole map.
struct ShapeHoleKey
{
    int edge = -1;
    int key = -1;
};
using ShapeHoleKeys = std::map<const CHole*, ShapeHoleKey>;

// Sets shape up from the model board as its scene board shows it: size, position, orientation, the
// outline with the edge profiles and, with withHoles, every surface and edge hole (unchecked) but the
// excepted one; keys, when given, receives where each hole went.
void buildShape(const CBoard& board, BoardShape& shape, bool withHoles, const CHole* except = nullptr,
                ShapeHoleKeys* keys = nullptr);
// Replaces the shape's outline with the slanting record's non-slanted points (thickness kept) and slants it
// as recorded, so that the shape carries the slant's transform, size and record.
void slantFromRecord(const CSlantingData& data, BoardShape& shape);
} // namespace sceneboard
