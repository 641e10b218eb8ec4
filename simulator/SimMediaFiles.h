#pragma once
// Where the simulator's media helpers (the Python scripts) and its pictures
// are: the folder TOLVA_SIM_MEDIA_DIR names, else sim-media/ beside the
// program, which the build fills.
#include <string>

namespace tolvasim {

// The folder of the running program.
std::string SimProgramDir();
// name in the media folder.
std::string SimMediaFile(const std::string& name);

} // namespace tolvasim
