#pragma once
// The device-management server's answers to the device requests beside PTZ
// control in the simulator: device information and status options, GB/T
// 28181 operations, channel views, PTZ tasks, alarms, people counting,
// snapshots, OSD and configuration texts, alarm hosts, faces and
// intelligent-video alarms, burners, encode plans and the JSON commands.
// Each request is recorded in the PTZ log ("ptz get N") and answered from
// state kept per device.
#include <functional>
#include <string>
#include <vector>

class CFLMessage;

namespace tolvasim {

// True when request is one of those requests; answer then holds its answer
// bytes (empty for requests that get none). owns(deviceId): the server
// manages the device.
bool SimDmsDeviceAnswer(const CFLMessage& request, const std::function<bool(const std::string&)>& owns,
                        std::string& answer);

// "people silent CAMERA" leaves that camera's people-count pages unanswered,
// "people answer CAMERA" answers them again.
std::string SimPeopleCountCommand(const std::vector<std::string>& args);

} // namespace tolvasim
