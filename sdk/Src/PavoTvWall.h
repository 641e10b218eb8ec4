#pragma once
#include "sdk/Src/IPavoTvWall.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoTvWall : public PavoFuncBaseImp<IPavoTvWall> {
public:
    explicit PavoTvWall(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoTvWall>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_TVWALL; }

    int GetTvWallList() override;
    int GetTvWallInfo(int tvWallId, int value) override;
    int GetTvWallSchemeList(int tvWallId) override;
    int GetTvWallSchemeInfo(int tvWallId, int type, const char* deviceCode, int taskId) override;
    int ModifySchemeBaseInfo(int tvWallId, int taskId, const char* name, const char* desc) override;
    int DelTvWallTask(int tvWallId, int taskId) override;
    int MapToTvWall(const TvWallMapInfo* info) override;
    int DecoderConfig(const char* data, int length) override;
    int TvWallSchemeConfig(const char* name, const TvWallSchemeConfigEntry* configs, int count) override;
    int TvWallGetRunTask(const char* name) override;
    int TvWallPowerControl(const char* matrixId, int tvWallDBId, int tvIndex, int power) override;
    int TvWallSignalAdjust(const char* name, int ignored, const int32_t* rect, int value1, int value2) override;
    int TvWallSignalAdjustByName(const char* name, int ignored) override;
    int Reserved(int ignored1, int ignored2) override;
    int TvWallLayoutCfg(int tvWallId) override;
    int PIPMapToTvWall(const TvWallPipInfo* info) override;
    int TvWallSNVDPlayPort(const char* devid, float speed, int port) override;
    int TvWallLock(int tvWallId, int lock, int retaintime, int clientid, const char* clientname,
                   int clientlevel) override;
    int TvWallScreenAddFrame(const TvWallFrameInfo* info) override;
    int TvWallProjRunInfo(int tvWallId) override;
    int TvWallCurrentTask() override;

private:
    // Builds record T of cmd (null when the gate is closed or there is none).
    template <class T>
    T* Begin(PavoFuncRequest& req, bool gate = true) const;
};

} // namespace Pavo
