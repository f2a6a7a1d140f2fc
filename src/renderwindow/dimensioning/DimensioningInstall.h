// Gives every 3D view its dimensioning coordinator.
#pragma once

void installDimensioning();
