// Runs our IDTF-to-U3D program beside the converter, without a shell.
#pragma once

#include <string>

// The folder of the running executable, without a trailing separator.
std::string getExecutableFolder();

// Converts the IDTF file into the U3D file; returns the converter's exit code (0 on success) or a
// negative value when it could not be started or crashed.
int runIdtfConverter(const std::string& u3dPath, const std::string& idtfPath);
