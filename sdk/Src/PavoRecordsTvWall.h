#pragma once
// TV-wall records (602..623); 624 is in PavoRecordsDevice.h.
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>
#include <vector>

namespace Pavo {

struct TvWallEntry {
    int32_t dbid = 0;          // the TV-wall id
    char name[256] = {};
    char orgCode[64] = {};
    int32_t stat = 0;
    int32_t right = 0;
    int32_t version = 0;
};

class GetTvWallListMsg : public PavoCBMessage {
public:
    GetTvWallListMsg() : PavoCBMessage(602, PAVO_KIND_REQUEST) {}
    int32_t entryCount = 0;
    std::vector<TvWallEntry> entries;
};

class GetTvWallInfoMsg : public PavoCBMessage {
public:
    GetTvWallInfoMsg() : PavoCBMessage(603, PAVO_KIND_REQUEST) {}
    int32_t tvWallId = 0;
    int32_t value = 0;
    std::vector<char> layoutText;   // terminated
    int32_t layoutTextLen = 0;
};

struct TvWallTaskEntry {
    int32_t taskId = 0;
    char name[64] = {};
    char desc[256] = {};
};

class GetTvWallSchemeListMsg : public PavoCBMessage {
public:
    GetTvWallSchemeListMsg() : PavoCBMessage(612, PAVO_KIND_REQUEST) {}
    int32_t tvWallId = 0;
    std::vector<TvWallTaskEntry> tasks;
    int32_t taskCount = 0;
};

class GetTvWallSchemeInfoMsg : public PavoCBMessage {
public:
    GetTvWallSchemeInfoMsg() : PavoCBMessage(613, PAVO_KIND_REQUEST) {}
    int32_t tvWallId = 0;
    int32_t taskId = 0;
    char deviceCode[64] = {};
    int32_t type = 0;
    std::vector<char> taskText;     // terminated
    int32_t taskTextSize = 0;       // text length plus one
};

class ModifySchemeBaseInfoMsg : public PavoCBMessage {
public:
    ModifySchemeBaseInfoMsg() : PavoCBMessage(615, PAVO_KIND_REQUEST) {}
    int32_t tvWallId = 0;
    int32_t taskId = 0;
    char name[64] = {};
    char desc[256] = {};
};

class DelTvWallTaskMsg : public PavoCBMessage {
public:
    DelTvWallTaskMsg() : PavoCBMessage(614, PAVO_KIND_REQUEST) {}
    int32_t tvWallId = 0;
    int32_t taskId = 0;
    char filename[256] = {};
};

class MapToTvWallMsg : public PavoCBMessage {
public:
    MapToTvWallMsg() : PavoCBMessage(604, PAVO_KIND_REQUEST) {}
    int32_t type = 0;
    char matrixId[32] = {};
    int32_t tvIndex = 0;
    int32_t subTvIndex = 0;
    int32_t tvType = 0;
    int32_t splitNum = 0;
    std::vector<char> taskData;
    int32_t taskDataLen = 0;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    int32_t tvWallDBId = 0;
    int32_t tvWallVersion = 0;
    int32_t screenId = 0;
};

class DecoderConfigMsg : public PavoCBMessage {
public:
    DecoderConfigMsg() : PavoCBMessage(605, PAVO_KIND_REQUEST) {}
    std::vector<char> data;
    int32_t dataLen = 0;
};

// Serves 606 and 611; the record reads 611.
class TvWallNotifyMsg : public PavoCBMessage {
public:
    TvWallNotifyMsg() : PavoCBMessage(611, PAVO_KIND_NOTIFY) {}
    int32_t changeKind = 0;
    TvWallEntry wall;
    char text[1024] = {};
};

class TvWallGetRunTaskMsg : public PavoCBMessage {
public:
    TvWallGetRunTaskMsg() : PavoCBMessage(607, PAVO_KIND_REQUEST) {}
    char name[32] = {};
    void* pData = nullptr;
    int32_t value = 0;
};

class TvWallPowerControlMsg : public PavoCBMessage {
public:
    TvWallPowerControlMsg() : PavoCBMessage(608, PAVO_KIND_REQUEST) {}
    char matrixId[32] = {};
    int32_t tvWallDBId = -1;
    int32_t tvIndex = -1;
    uint8_t power = 0;
};

// Serves 609 and 610 and carries the id it is built for.
class TvWallSignalAdjustMsg : public PavoCBMessage {
public:
    explicit TvWallSignalAdjustMsg(int cmd = 609) : PavoCBMessage(cmd, PAVO_KIND_REQUEST) {}
    char name[32] = {};
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
};

class TvWallLayoutCfgMsg : public PavoCBMessage {
public:
    TvWallLayoutCfgMsg() : PavoCBMessage(616, PAVO_KIND_REQUEST) {}
    int32_t tvWallId = 0;
};

class TvWallSNVDPlayPortMsg : public PavoCBMessage {
public:
    TvWallSNVDPlayPortMsg() : PavoCBMessage(617, PAVO_KIND_REQUEST) {}
    char devid[32] = {};
    int32_t port = -1;
    float speed = 0;
};

struct PipEntry {
    int32_t screenID = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t bigChn = 0;
    int32_t smallChn = 0;
    int32_t pip = 0;
};

class PIPMapToTvWallMsg : public PavoCBMessage {
public:
    PIPMapToTvWallMsg() : PavoCBMessage(618, PAVO_KIND_REQUEST) {}
    char matrixId[32] = {};
    PipEntry entries[4];
};

class TvWallLockMsg : public PavoCBMessage, public JsonAnswerFields {
public:
    TvWallLockMsg() : PavoCBMessage(619, PAVO_KIND_REQUEST) {}
    int32_t tvwallid = -1;
    int32_t clientid = -1;
    char clientname[64] = {};
    int32_t clientlevel = -1;
    int32_t lock = -1;
    int32_t retaintime = -1;
};

class TvWallProjRunInfoMsg : public PavoCBMessage {
public:
    TvWallProjRunInfoMsg() : PavoCBMessage(621, PAVO_KIND_REQUEST) {}
    int32_t tvWallId = 0;
    std::vector<char> runInfo;
    int32_t value = 0;
};

class TvWallRunInfoNotify : public PavoCBMessage {
public:
    TvWallRunInfoNotify() : PavoCBMessage(622, PAVO_KIND_NOTIFY) {}
    std::vector<char> runInfo;
    int32_t value = 0;
};

class TvWallScreenAddFrameMsg : public PavoCBMessage {
public:
    TvWallScreenAddFrameMsg() : PavoCBMessage(623, PAVO_KIND_REQUEST) {}
    char matrixId[32] = {};
    int32_t tvWallDBId = 0;
    int32_t screenId = 0;
    int32_t subTvIndex = 0;
    int32_t tvIndex = 0;
    int32_t tvType = 0;
    uint8_t frame = 0;
};

} // namespace Pavo
