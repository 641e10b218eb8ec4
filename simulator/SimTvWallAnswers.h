#pragma once
// The demo walls' layout documents, served as the file of type 10 named by the wall id.
#include <string>

class CFLMessage;

namespace tolvasim {

// The layout text of a demo wall; empty for another id.
std::string SimTvWallLayout(int wallId);
// The answer to a file request of type 10.
std::string SimTvWallLayoutFile(const CFLMessage& request);

} // namespace tolvasim
