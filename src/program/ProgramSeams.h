// The composition root: installs every seam by which a lower library reaches a higher one, the widget
// presenters of messages, long steps and storage dialogs, the wheel guard and the termination handler.
// main calls it once the application object exists, before anything can ask the user something; the
// whole-program and main-window test fixtures call it too, so that the program and its tests run with
// the same installations. Nothing it installs needs the 3D engine or the photo renderer to exist yet.
#pragma once

void installProgramSeams();
