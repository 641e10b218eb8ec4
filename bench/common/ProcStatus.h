#pragma once
// Resident memory (kB) and thread count of this process, from /proc/self/status.
#include <fstream>
#include <string>

namespace benchsim {

inline void ReadRssAndThreads(double& rssKb, double& threads)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:")
            status >> rssKb;
        else if (key == "Threads:")
            status >> threads;
        status.ignore(1 << 12, '\n');
    }
}

} // namespace benchsim
