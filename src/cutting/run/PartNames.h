// The names a parts table shows for a piece: the board's name behind the names of the door, drawer and
// hardware it sits in, and its top-level assembly's name.
#pragma once

#include <string>

class CAssembly;
class CBoard;

namespace cutting
{
// "door hardware board" for a board in hardware in a door; the board's own name in an assembly; empty
// without a board.
std::string qualifiedBoardName(const CBoard* board);
std::string assemblyName(const CAssembly* assembly);
} // namespace cutting
