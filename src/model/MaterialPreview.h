// How the change-materials plan reaches the 3D scene: the scene installs the two functions at start
// (installSceneHooks); without them (the model alone) the plan changes no look, which the log says once.
#pragma once

#include "codes/DimensionNames.h"
#include "codes/GrainDirection.h"

#include <functional>
#include <string>

class IBoard;
class ITexture;

namespace materialpreview
{
// Shows the board with the planned material of that name made from the texture (registered with the
// engine on first use), the texture scaled and rotated (radians).
using ShowFunction = std::function<void(IBoard& board, const std::string& material, const ITexture* texture,
                                        float scale, double rotation)>;
// Gives the board its own look back.
using ResetFunction = std::function<void(IBoard& board)>;

void install(ShowFunction show, ResetFunction reset);
void show(IBoard& board, const std::string& material, const ITexture* texture, float scale, double rotation);
void reset(IBoard& board);

// The texture's turn on a board: a quarter turn unless the grain runs along the texture already
// (a horizontal or vertical board with grain along its depth, a flat one with grain along its height).
double textureRotation(ThicknessAxis thicknessAxis, BoardGrain grain);
// The engine's name of a texture: "CustomColor" and the id for a colour, else the file's name without
// its folders and its four-character extension, so that it never leads outside the textures folder.
std::string engineTextureName(const ITexture& texture);
} // namespace materialpreview
