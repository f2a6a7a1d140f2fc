// Hole names that are unique on a board: a name counts as taken when any hole of the board's surfaces
// or edges carries it, compared without blanks and tabs and regardless of letter case.
#pragma once

#include <string>

class CBoard;
class CHoleInEdgeHelper;
class CHoleInSurfaceHelper;

// Both names without blanks and tabs, lower-cased, are equal.
bool holeNamesEqual(const std::string& first, const std::string& second);
// No hole of a surface (in key order) or of an edge (in outline order) of the board has the name.
bool isHoleNameUniqueOnEdge(const std::string& name, const CBoard& board);
bool isHoleNameUniqueOnSurface(const std::string& name, const CBoard& board);
// The name when it is free; otherwise the name with a counter: "Drill" gives "Drill 2", "Drill 3"...;
// a name ending in a number counts on from it ("Hole 7" gives "Hole 8"; "12" gives "13"). The
// helper only tells the face kind apart.
std::string makeUniqueHoleNameOnEdge(const std::string& name, const CBoard& board, CHoleInEdgeHelper* helper);
std::string makeUniqueHoleNameOnSurface(const std::string& name, const CBoard& board,
                                        CHoleInSurfaceHelper* helper);
