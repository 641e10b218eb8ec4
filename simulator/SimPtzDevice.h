#pragma once
// The device-management server's side of PTZ control in the simulator.
#include <cstdint>
#include <functional>
#include <string>

class CFLMessage;

namespace tolvasim {

// True when request is a PTZ request of the device-management server; answer
// then holds its answer bytes. owns(deviceId): the server manages the device.
bool SimPtzDeviceAnswer(const CFLMessage& request, const std::function<bool(const std::string&)>& owns,
                        std::string& answer);
// The "cuPtzNotify" request telling a client that user took the camera over.
std::string SimPtzNotice(uint32_t sequence, const std::string& deviceId, uint32_t channel, const std::string& user);

} // namespace tolvasim
