#pragma once
// The device-management server's disc burner, encode plan, face and
// intelligent-video alarm queries in the simulator.
#include <functional>
#include <string>

class CFLMessage;

namespace tolvasim {

// True when request is one of those queries; answer then holds its answer
// bytes. owns(deviceId): the server manages the device.
bool SimBurnerFaceAnswer(const CFLMessage& request, const std::function<bool(const std::string&)>& owns,
                         std::string& answer);

} // namespace tolvasim
