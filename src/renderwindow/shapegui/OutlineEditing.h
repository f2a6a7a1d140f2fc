// Gives the 3D engine the maker of the outline editors, one per board.
#pragma once

void installOutlineEditing();
