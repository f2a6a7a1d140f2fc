// Gives the 3D engine the maker of the slanting editors, one per board.
#pragma once

void installSlantingEditing();
