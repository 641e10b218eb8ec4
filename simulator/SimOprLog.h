#pragma once
// The operation-log entries the simulated server received, for its operator.
#include <string>

namespace tolvasim {
// "ok oprlog count=N" and, after one entry, "type=.. channel=.. time=.. msg=..".
std::string SimOprLogReport();
} // namespace tolvasim
