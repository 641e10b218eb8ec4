#pragma once
// One bay of the picture grid, and a bay to open again later.
#include <cstring>
#include <list>
#include <string>

#include "components/ANPRMonitor/CarInfo.h"

namespace Wyn {

struct BayWndInfo {
    BayWndInfo() { memset(&block, 0, sizeof(block)); }
    std::string channelId;
    std::string channelName;
    int sessionId = 0;
    int cell = -1;
    bool carReceived = false;
    std::list<ANPR_PIC_DATA> pictures;
    CAR_INFO_EX_T block;
};

struct BayReopenInfo {
    int cell = -1;
    std::string channelId;
};

} // namespace Wyn
