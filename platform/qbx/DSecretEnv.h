#pragma once
// Secrets handed over in an environment variable.
#include <string>

namespace qbx {

// The value of name (empty when unset), removed from the environment and
// wiped from the process's environment block, which /proc/PID/environ shows
// for the process's whole life.
std::string TakeSecretEnv(const char* name);

} // namespace qbx
