#pragma once
// Writes an organisation document of a given size in the form the central
// server sends: a department tree listing devices and channels, the device
// table with encoder and alarm units, and device rights.
#include <string>

namespace orgbench {

struct OrgSize {
    int departments = 1000;
    int devices = 20000;
    int channelsPerDevice = 5; // four video channels and one alarm input
};

std::string GenerateOrganisation(const OrgSize& size);
// A large site of the given number of channels: devices of 16 channels,
// 125 of them to a department.
OrgSize LargeSite(int channels);
// Writes the document of size to path; false when it cannot be written.
bool WriteOrganisation(const OrgSize& size, const std::string& path);

} // namespace orgbench
