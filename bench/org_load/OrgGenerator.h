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

} // namespace orgbench
