#pragma once
// The simulated wall platform's side of TV-wall tasks: the tasks each wall
// keeps, wall locks and running tasks, and the simulated decoders, which
// record every matrix control they receive.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "qbx/DJson.h"

class CFLCUSaveDataRequest;

namespace tolvasim {

class SimAnswers;
struct SimSessionState;

// The decoder a layout screen of a wall is bound to (fallback unless rebound).
std::string SimTvWallScreenDecoder(int wall, int screen, const std::string& fallback);
// A stored owner file: type 1 files are TV-wall tasks of their wall.
void SimTvWallSaved(const CFLCUSaveDataRequest& request, const std::string& data);
// The "matrix." JSON methods; false for any other method.
bool SimTvWallJson(SimAnswers& sim, SimSessionState& s, const std::string& method, const Json::Value& in,
                   Json::Value& out);
// Sends a function message to every session; the number reached.
typedef std::function<int(int code, const std::string& msg1, const std::string& msg2, uint64_t p1, uint64_t p2)>
    SimFunSender;
// "tvwall ..." operator commands (see tolva-sim --help).
std::string SimTvWallCommand(const std::vector<std::string>& args, const SimFunSender& fun);

} // namespace tolvasim
