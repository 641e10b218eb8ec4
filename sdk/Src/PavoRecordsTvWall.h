#pragma once
// TV-wall records (602..623); 624 is in PavoRecordsDevice.h.
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>
#include <vector>

namespace Pavo {

struct TvWallEntry {
    int32_t dbid = 0; // the TV-wall id
    char name[256] = {};
    char orgCode[64] = {};
    int32_t stat = 0;
    int32_t right = 0;
    int32_t version = 0;
};

class GetTvWallListMsg : public PavoCBMessage {
public:
    GetTvWallListMsg() : PavoCBMessage(PAVO_CMD_GET_TV_WALL_LIST, PAVO_KIND_REQUEST) {}
    int32_t entryCount = 0;
    std::vector<TvWallEntry> entries;
};

class GetTvWallInfoMsg : public PavoCBMessage {
public:
    GetTvWallInfoMsg() : PavoCBMessage(PAVO_CMD_GET_TV_WALL_INFO, PAVO_KIND_REQUEST) {}
    int32_t tvWallId = 0;
    int32_t value = 0;
    std::vector<char> layoutText; // terminated
    int32_t layoutTextLen = 0;
};

struct TvWallTaskEntry {
    int32_t taskId = 0;
    char name[64] = {};
    char desc[256] = {};
};

class GetTvWallSchemeListMsg : public PavoCBMessage {
public:
    GetTvWallSchemeListMsg() : PavoCBMessage(PAVO_CMD_GET_TV_WALL_SCHEME_LIST, PAVO_KIND_REQUEST) {}
    int32_t tvWallId = 0;
    std::vector<TvWallTaskEntry> tasks;
    int32_t taskCount = 0;
};

class GetTvWallSchemeInfoMsg : public PavoCBMessage {
public:
    GetTvWallSchemeInfoMsg() : PavoCBMessage(PAVO_CMD_GET_TV_WALL_SCHEME_INFO, PAVO_KIND_REQUEST) {}
    int32_t tvWallId = 0;
    int32_t taskId = 0;
    char deviceCode[64] = {};
    int32_t type = 0;
    std::vector<char> taskText; // terminated
    int32_t taskTextSize = 0;   // text length plus one
};

class ModifySchemeBaseInfoMsg : public PavoCBMessage {
public:
    ModifySchemeBaseInfoMsg() : PavoCBMessage(PAVO_CMD_MODIFY_SCHEME_BASE_INFO, PAVO_KIND_REQUEST) {}
    int32_t tvWallId = 0;
    int32_t taskId = 0;
    char name[64] = {};
    char desc[256] = {};
};

class DelTvWallTaskMsg : public PavoCBMessage {
public:
    DelTvWallTaskMsg() : PavoCBMessage(PAVO_CMD_DEL_TV_WALL_TASK, PAVO_KIND_REQUEST) {}
    int32_t tvWallId = 0;
    int32_t taskId = 0;
    char filename[256] = {};
};

// A window put on a wall screen; the record of the request is made of it.
struct TvWallMapInfo {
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

class MapToTvWallMsg : public PavoCBMessage, public TvWallMapInfo {
public:
    MapToTvWallMsg() : PavoCBMessage(PAVO_CMD_MAP_TO_TV_WALL, PAVO_KIND_REQUEST) {}
};

class DecoderConfigMsg : public PavoCBMessage {
public:
    DecoderConfigMsg() : PavoCBMessage(PAVO_CMD_DECODER_CONFIG, PAVO_KIND_REQUEST) {}
    std::vector<char> data;
    int32_t dataLen = 0;
};

// One configuration of a TV-wall scheme; it owns copies of its two data blocks.
struct TvWallSchemeConfigEntry {
    char name[64] = {};
    std::vector<char> data1;
    int32_t data1Len = 0;
    std::vector<char> data2;
    int32_t data2Len = 0;
    int32_t last = 0;
};

// The layout slot 12 fills for 606: the scheme's name and its configurations.
class TvWallSchemeConfigMsg : public PavoCBMessage {
public:
    TvWallSchemeConfigMsg() : PavoCBMessage(PAVO_CMD_TV_WALL_SCHEME_CONFIG, PAVO_KIND_REQUEST) {}
    char name[32] = {};
    int32_t configCount = 0;
    std::vector<TvWallSchemeConfigEntry> configs;
};

class TvWallNotifyMsg : public PavoCBMessage {
public:
    TvWallNotifyMsg() : PavoCBMessage(PAVO_CMD_TV_WALL_NOTIFY, PAVO_KIND_NOTIFY) {}
    int32_t changeKind = 0;
    TvWallEntry wall;
    char text[1024] = {};
};

class TvWallGetRunTaskMsg : public PavoCBMessage {
public:
    TvWallGetRunTaskMsg() : PavoCBMessage(PAVO_CMD_TV_WALL_GET_RUN_TASK, PAVO_KIND_REQUEST) {}
    char name[32] = {};
    void* pData = nullptr;
    int32_t value = 0;
};

class TvWallPowerControlMsg : public PavoCBMessage {
public:
    TvWallPowerControlMsg() : PavoCBMessage(PAVO_CMD_TV_WALL_POWER_CONTROL, PAVO_KIND_REQUEST) {}
    char matrixId[32] = {};
    int32_t tvWallDBId = -1;
    int32_t tvIndex = -1;
    uint8_t power = 0;
};

// Serves 609 and 610 and carries the id it is built for.
class TvWallSignalAdjustMsg : public PavoCBMessage {
public:
    explicit TvWallSignalAdjustMsg(int cmd = PAVO_CMD_TV_WALL_SIGNAL_ADJUST) : PavoCBMessage(cmd, PAVO_KIND_REQUEST) {}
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
    TvWallLayoutCfgMsg() : PavoCBMessage(PAVO_CMD_TV_WALL_LAYOUT_CFG, PAVO_KIND_REQUEST) {}
    int32_t tvWallId = 0;
};

class TvWallSNVDPlayPortMsg : public PavoCBMessage {
public:
    TvWallSNVDPlayPortMsg() : PavoCBMessage(PAVO_CMD_TV_WALL_SNVD_PLAY_PORT, PAVO_KIND_REQUEST) {}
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
    PIPMapToTvWallMsg() : PavoCBMessage(PAVO_CMD_PIP_MAP_TO_TV_WALL, PAVO_KIND_REQUEST) {}
    char matrixId[32] = {};
    PipEntry entries[4];
};

class TvWallLockMsg : public PavoCBMessage, public JsonAnswerFields {
public:
    TvWallLockMsg() : PavoCBMessage(PAVO_CMD_TV_WALL_LOCK, PAVO_KIND_REQUEST) {}
    int32_t tvwallid = -1;
    int32_t clientid = -1;
    char clientname[64] = {};
    int32_t clientlevel = -1;
    int32_t lock = -1;
    int32_t retaintime = -1;
};

class TvWallProjRunInfoMsg : public PavoCBMessage {
public:
    TvWallProjRunInfoMsg() : PavoCBMessage(PAVO_CMD_TV_WALL_PROJ_RUN_INFO, PAVO_KIND_REQUEST) {}
    int32_t tvWallId = 0;
    std::vector<char> runInfo;
    int32_t value = 0;
};

class TvWallRunInfoNotify : public PavoCBMessage {
public:
    TvWallRunInfoNotify() : PavoCBMessage(PAVO_CMD_TV_WALL_RUN_INFO_NOTIFY, PAVO_KIND_NOTIFY) {}
    std::vector<char> runInfo;
    int32_t value = 0;
};

// A frame added to a wall screen: the caller's request and its record are
// made of it.
struct TvWallFrameInfo {
    char matrixId[32] = {};
    int32_t tvWallDBId = 0;
    int32_t screenId = 0;
    int32_t subTvIndex = 0;
    int32_t tvIndex = 0;
    int32_t tvType = 0;
    uint8_t frame = 0;
};

class TvWallScreenAddFrameMsg : public PavoCBMessage, public TvWallFrameInfo {
public:
    TvWallScreenAddFrameMsg() : PavoCBMessage(PAVO_CMD_TV_WALL_SCREEN_ADD_FRAME, PAVO_KIND_REQUEST) {}
};

} // namespace Pavo
