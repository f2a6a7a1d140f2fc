// A furnished cabinet in the controller's model for the shrink and stretch tests: a carcass 720 high,
// 600 wide and 560 deep at width 100 of the project, whose boards, door, drawer and hardware lie on
// both sides of its middle, with outlines spanning each board's face.
#pragma once

#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"

#include <array>
#include <string>

namespace cabinetfixture
{
using Triple = std::array<double, 3>;

struct Cabinet
{
    CProject* project = nullptr;
    CAssembly* cabinet = nullptr;
    CBoard* left = nullptr;       // side at width 0, thickness along the width
    CBoard* right = nullptr;      // side at width 582
    CBoard* bottom = nullptr;     // spans the width at height 0, thickness along the height
    CBoard* top = nullptr;        // spans the width at height 702
    CBoard* shelf = nullptr;      // left of the middle: width 18 to 218
    CBoard* rightShelf = nullptr; // right of the middle: width 320 to 582
    CBoard* touching = nullptr;   // starts exactly at the middle: width 300 to 582
    CDoor* door = nullptr;        // at width 300, holding the board "Panel"
    CBoard* panel = nullptr;
    CDrawer* drawer = nullptr; // spans the width, holding the board "Front"
    CBoard* front = nullptr;
    CHardware* handle = nullptr; // right of the middle
};

// Sets the board up: location, size, thickness axis and a rectangular outline over its face.
void placeBoard(CBoard& board, const std::string& name, Triple location, Triple size, int thicknessAxis);

// An empty project of 3000 x 4000 x 1000 (height, width, depth) in the controller's model, holding
// the cabinet (assembly key 0) as described above; the cabinet is current.
Cabinet install();

Triple locationOf(const double* values);
} // namespace cabinetfixture
