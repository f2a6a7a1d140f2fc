// A fully furnished project tree for the model-root and container tests (walls, drawings with lines
// on every kind of owner, assemblies with doors, drawers and hardware, each with furnished boards)
// and a field-by-field comparison of two project trees.
#pragma once

class CAssembly;
class CDimensionDrawing;
class CDoor;
class CHardware;
class CProject;

namespace projectfixtures
{
// A drawing with two lines, one on an item and one on a face, named after the tag.
CDimensionDrawing* makeDrawing(const char* tag);
// A hardware item with a furnished board and a drawing.
CHardware* makeHardware(const char* tag);
// A door with a furnished board, a hardware item (with its board) and a drawing.
CDoor* makeDoor(const char* tag);
// An assembly with two boards, a door, a drawer, a hardware item and a drawing.
CAssembly* makeAssembly(const char* tag);
// A project of two assemblies with two walls and a drawing, every property set.
CProject* makeProject();

// Compares every stored field of the two trees (database ids included when withIds): properties,
// keys, next free keys and every child down to the boards' attributes and the drawings' lines.
void expectSameProject(const CProject& expected, const CProject& actual, bool withIds);
void expectSameAssembly(const CAssembly& expected, const CAssembly& actual, bool withIds);
void expectSameDoor(const CDoor& expected, const CDoor& actual, bool withIds);
void expectSameHardware(const CHardware& expected, const CHardware& actual, bool withIds);
void expectSameDrawing(const CDimensionDrawing& expected, const CDimensionDrawing& actual, bool withIds);
} // namespace projectfixtures
