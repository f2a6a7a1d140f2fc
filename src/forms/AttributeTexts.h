// The texts that name an edge's joinery and contouring in the board details panel and the board
// attributes table.
#pragma once

#include "codes/ContouringType.h"
#include "codes/JoineryType.h"

#include <string>

class IContouring;
class IJoinery;

// 0 "None", 1 "RoundOver", 2 "Cove", 3 "Chamfer", 4 "VGrove", 5 "RoundOverWitt", 6 "Roman", else
// "Unknown".
std::string getEdgeProfileTypeName(eContouringType type);
// 0 "None", 1 "Butt", 2 "Biscuit", 3 "Tenon", 4 "Tongue&Groove", 5 "Miter", 6 "MiterFlipped",
// 7 "Dado", 8 "ThroughDovetail", 9 "BlindDovetail", 10 "Groove", 11 "Rabbet", 12 "RabbetFlipped",
// 13 "GrooveFlipped", else "Unknown".
std::string getJoineryTypeName(JoineryType type);

// The type name, "_" and each value, the vertical placement ("V_Centered" or offset and height), then
// the horizontal offset and length; numbers with six significant digits.
std::string joineryText(const IJoinery& joinery);
// The profile name, "_" and each value, offset and length, then "_flipped_X" and "_flipped_Y" when
// the flags are set.
std::string contouringText(const IContouring& contouring, bool flippedX, bool flippedY);
