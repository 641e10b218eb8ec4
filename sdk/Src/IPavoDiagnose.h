#pragma once
// Video-quality diagnosis function module (type 18): paged report queries.
#include "sdk/Src/IPavoFuncBase.h"
#include <cstdint>

namespace Pavo {

class IPavoDiagnose : public IPavoFuncBase {
public:
    virtual int QueryDiagnoseCount(const char* orgCode) = 0;
    virtual int GetDiagnoseDate(int querySession, int startIndex, int count) = 0;
    virtual int StopDiagnose(int querySession) = 0;
    virtual int QueryChnListDiagnoseDate(const char* orgCode) = 0;
    virtual int QueryChnDiagnoseCount(const char* cameraId, int64_t beginDate, int64_t endDate) = 0;
    virtual int GetChnDiagnoseDate(int querySession, int startIndex, int count) = 0;
    virtual int StopChnDiagnose(int querySession) = 0;
};

} // namespace Pavo
