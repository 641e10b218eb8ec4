#pragma once
#include "sdk/Src/IPavoIntelligent.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoIntelligent : public PavoFuncBaseImp<IPavoIntelligent> {
public:
    explicit PavoIntelligent(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoIntelligent>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_INTELLIGENT; }

    int GetIvsRule(const char* cameraId, int value) override;
    int QueryPersonCount(const char* cameraId, int startTime, int endTime, int granularity) override;
    int QueryPersonCountBypage(const char* cameraId, int querySession, int beginNumber, int count) override;
    int StopQueryPersonCount(const char* cameraId, int querySession) override;
    int IntelligentManualTrack(const char* cameraId, int object, int left, int top, int right, int bottom) override;
    int MasterSlaveIntellManualTrack(const char* cameraId, int object) override;
    int MasterSlaveIntellFixedPointTrack(const char* cameraId, int pointX, int pointY) override;
};

} // namespace Pavo
