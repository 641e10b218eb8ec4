#pragma once
// What the map module's Init takes besides the login and the device
// information: an entity without function modules, a PTZ, a playback that
// keeps its listener and lock requests, an alarm analysis that keeps its
// listeners.
#include <vector>

#include "components/Playback/IPlaybackComponent.h"
#include "sdk/Src/IPavoEntity.h"
#include "tests/ui_ptz/PtzFakes.h"
#include "tests/ui_query/FakeAlarmAnalyse.h"
#include "ui/emap/QEmapCtrl.h"

namespace Wyn {

class EntityWithoutModules : public Pavo::IPavoEntity {
public:
    int32_t Init() override { return 0; }
    int32_t UnInit() override { return 0; }
    Pavo::IPavoFuncBase* GetFuncMdl(int32_t) override { return nullptr; }
    int32_t SetInitOptions(int32_t, int32_t, int32_t, int32_t) override { return 0; }
    void SetIgnoreOrgChange(bool) override {}
    int32_t SetDevInfoCompress(int32_t) override { return 0; }
    void SetPlainLoginAllowed(bool) override {}
    int32_t GetSequence() override { return 0; }
};

struct PlaybackFake : IPlaybackComponent {
    std::vector<LockRecordParam> locks;
    IPlaybackListener* listener = nullptr;
    int registered = 0;
    int Init(Pavo::IPavoEntity*, IQueryComponent*, int) override { return 0; }
    void DetachComponent() override {}
    void SetRenderComponent(IRenderComponent*) override {}
    int AddListen(IPlaybackListener* l, int) override
    {
        listener = l;
        ++registered;
        return 0;
    }
    int DeleteListen(IPlaybackListener*) override
    {
        --registered;
        return 0;
    }
    int GetStreamByTime(const char*, int, int64_t, int64_t, int, Pavo::fPavoMediaDataCallBack, void*,
                        IPlaybackListener*) override
    {
        return -1;
    }
    int GetCenterStreamByFile(const char*, const Pavo::PlaybackQueryParam&, Pavo::fPavoMediaDataCallBack, void*,
                              IPlaybackListener*) override
    {
        return -1;
    }
    int GetDeviceStreamByFile(const char*, const Pavo::PlaybackQueryParam&, Pavo::fPavoMediaDataCallBack, void*,
                              IPlaybackListener*) override
    {
        return -1;
    }
    int PauseStream(int) override { return -1; }
    int ContinueStream(int, float) override { return -1; }
    int SetStreamSpeed(int, float) override { return -1; }
    int SeekStream(int, int64_t) override { return -1; }
    int CloseStream(int) override { return -1; }
    int GetSessionId(int) override { return -1; }
    int SetCenterSeriesPlayFiles(const QueryRecFileSet_t*) override { return -1; }
    int ClearCenterPlaySeriesFiles(int) override { return -1; }
    int OperatorTagInfo(Pavo::RecordTagInfo, int) override { return -1; }
    int OperatorLockRecord(LockRecordParam p) override
    {
        locks.push_back(p);
        return int(locks.size()) + 40;
    }
    int SetDevicePlaybackMode(int) override { return 0; }
    int GetDevicePlaybackMode() override { return 1; }
};

struct EmapComponents {
    EntityWithoutModules entity;
    ptztest::FakePtz ptz;
    PlaybackFake playback;
    FakeAlarm alarm;
    // -3: the entity has no general module.
    int Init(QEmapCtrl& map, IClientInitComponent* login, IDeviceInfoComponent* deviceInfo)
    {
        return map.Init(&entity, login, deviceInfo, &ptz, &playback, &alarm);
    }
};

} // namespace Wyn
