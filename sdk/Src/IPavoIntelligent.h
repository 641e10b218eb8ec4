#pragma once
// Intelligent-video function module (type 6): rules, people-count queries,
// tracking cameras.
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoIntelligent : public IPavoFuncBase {
public:
    virtual int GetIvsRule(const char* cameraId, int value) = 0;
    virtual int QueryPersonCount(const char* cameraId, int startTime, int endTime, int granularity) = 0;
    virtual int QueryPersonCountBypage(const char* cameraId, int querySession, int beginNumber, int count) = 0;
    virtual int StopQueryPersonCount(const char* cameraId, int querySession) = 0;
    virtual int IntelligentManualTrack(const char* cameraId, int object, int left, int top, int right, int bottom) = 0;
    virtual int MasterSlaveIntellManualTrack(const char* cameraId, int object) = 0;
    virtual int MasterSlaveIntellFixedPointTrack(const char* cameraId, int pointX, int pointY) = 0;
};

} // namespace Pavo
