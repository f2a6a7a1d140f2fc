// The composition root: installs every seam by which a lower library reaches a higher one. main calls
// it once the 3D engine and the photo renderer exist; the whole-program and main-window test fixtures
// call it too, so that the program and its tests run with the same installations.
#pragma once

void installProgramSeams();
