// The one-page PDF with the U3D file as an interactive 3D annotation.
#pragma once

#include "SceneViewConfig.h"

#include <string>

// The U3D file that the PDF page embeds, resolved against the working folder.
extern const char* const temporaryU3dName;

double radiansToDegrees(double radians);

// Writes the page to destination; returns 0 when the PDF was saved, 1 otherwise.
int writePdf(const std::string& destination, const SceneViewConfig& config);
