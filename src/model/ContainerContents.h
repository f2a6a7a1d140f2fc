// Whether a container still encloses what it holds after a resize, and whether an assembly's boards
// stay inside it with their joinery.
#pragma once

#include "geometryrules/ContainerFit.h"

class CAssembly;
class CBoard;
class CDoor;
class CDrawer;
class CHardware;
class CProject;

namespace containercontents
{
bool assemblyContentsFit(const CAssembly& assembly);
bool doorContentsFit(const CDoor& door);
bool drawerContentsFit(const CDrawer& drawer);
bool hardwareContentsFit(const CHardware& hardware);
// A project that is not the program's current one has its children loaded from the database first.
bool projectContentsFit(CProject& project);
// A slanted board's scene box within the parent (0.001 tolerance), and every joinery of its edges
// inside the assembly.
bool boardFitsAssembly(const CAssembly& assembly, const CBoard& board);

// The depth of a door's or drawer's front face in its own frame: the front of its frontmost board,
// 0 without boards.
double frontFaceDepth(const CDoor& door);
double frontFaceDepth(const CDrawer& drawer);
// Puts a handle or knob onto that face: its back against the face, standing out in front of it.
void placeOnFrontFace(CHardware& hardware, double frontFace);
} // namespace containercontents
