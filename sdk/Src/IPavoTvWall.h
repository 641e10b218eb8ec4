#pragma once
// TV-wall function module (type 9).
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/PavoRecordsTvWall.h"
#include <cstdint>
#include <vector>

namespace Pavo {

// Four picture-in-picture screens of a matrix.
struct TvWallPipInfo {
    char matrixId[32] = {};
    int32_t entries[4][8] = {}; // screenID, left, top, right, bottom, bigChn, smallChn, pip
};

class IPavoTvWall : public IPavoFuncBase {
public:
    virtual int GetTvWallList() = 0;
    virtual int GetTvWallInfo(int tvWallId, int value) = 0;
    virtual int GetTvWallSchemeList(int tvWallId) = 0;
    virtual int GetTvWallSchemeInfo(int tvWallId, int type, const char* deviceCode, int taskId) = 0;
    virtual int ModifySchemeBaseInfo(int tvWallId, int taskId, const char* name, const char* desc) = 0;
    virtual int DelTvWallTask(int tvWallId, int taskId) = 0;
    virtual int MapToTvWall(const TvWallMapInfo* info) = 0;
    virtual int DecoderConfig(const char* data, int length) = 0;
    virtual int TvWallSchemeConfig(const char* name, const TvWallSchemeConfigEntry* configs, int count) = 0;
    virtual int TvWallGetRunTask(const char* name) = 0;
    virtual int TvWallPowerControl(const char* matrixId, int tvWallDBId, int tvIndex, int power) = 0;
    virtual int TvWallSignalAdjust(const char* name, int ignored, const int32_t* rect, int value1, int value2) = 0;
    virtual int TvWallSignalAdjustByName(const char* name, int ignored) = 0;
    virtual int Reserved(int ignored1, int ignored2) = 0;
    virtual int TvWallLayoutCfg(int tvWallId) = 0;
    virtual int PIPMapToTvWall(const TvWallPipInfo* info) = 0;
    virtual int TvWallSNVDPlayPort(const char* devid, float speed, int port) = 0;
    virtual int TvWallLock(int tvWallId, int lock, int retaintime, int clientid, const char* clientname,
                           int clientlevel) = 0;
    virtual int TvWallScreenAddFrame(const TvWallFrameInfo* info) = 0;
    virtual int TvWallProjRunInfo(int tvWallId) = 0;
    virtual int TvWallCurrentTask() = 0;
};

} // namespace Pavo
