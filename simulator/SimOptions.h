#pragma once
// Command line of tolva-sim.
#include <string>

#include "simulator/SimConfig.h"

namespace tolvasim {

extern const char* const kSimHelp;

// 0 to run, 1 when --help was asked (help printed), -1 with an error text.
// The password comes from --password, else from passwordEnv (may be null).
int parseOptions(int argc, char** argv, const char* passwordEnv, SimConfig& cfg, std::string& error);

// The bundled demo organisation: next to the program, else in the source tree.
std::string defaultOrgFile(const std::string& programDir, const std::string& sourceTreeFile);

} // namespace tolvasim
