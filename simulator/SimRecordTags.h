#pragma once
// The record tags clients added to the simulated server, for its operator.
#include <string>

namespace tolvasim {
// "ok tags count=N" followed by " ID:CAMERA" for each tag kept.
std::string SimRecordTagReport();
} // namespace tolvasim
