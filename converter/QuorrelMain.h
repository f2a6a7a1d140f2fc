// The converter's main flow: options, engine set-up, IDTF, U3D, PDF page and clean-up.
#pragma once

// Runs the converter with the program's arguments and returns its exit code: -1 without arguments,
// 1 on any failure, 0 on success. Files besides the two arguments resolve against the working folder.
int runQuorrel(int argc, char** argv);
