#pragma once
// A TV-wall task as sent to the decoders, and its scheme text for one decoder.
#include <string>
#include <vector>

#include "components/Task/TVWallSubTv_Info.h"

namespace Wyn {

struct TVWallTaskScreen_t {
    std::string decodeId;
    std::string name;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    int screenId = 0;
    int tvIdx = 0;
    bool isCombined = false;
    int screenMode = 1;
    int splitNum = 1;
    int visitorMode = 1;
    int screenAlarmWall = 0;
    int screenSeq = 0;
};

struct TVWallTaskScreen {
    TVWallTaskScreen_t info;
    std::vector<TVWallSubTv_Info> windows;
};

struct TVWallTask {
    unsigned id = 0;
    std::string name;
    unsigned tvWallCfgId = 0;
    std::string desc;
    std::vector<TVWallTaskScreen> screens;
};

// The "TVWallScheme" document holding the task with only the screens that
// decoder drives (every task is written, also without screens).
std::string TVWallTaskTextForDecoder(const TVWallTask& task, const std::string& decoderId);

} // namespace Wyn
