#pragma once
#include "sdk/Src/IPavoDiagnose.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoDiagnose : public PavoFuncBaseImp<IPavoDiagnose> {
public:
    explicit PavoDiagnose(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoDiagnose>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_DIAGNOSE; }

    int QueryDiagnoseCount(const char* orgCode) override;
    int GetDiagnoseDate(int querySession, int startIndex, int count) override;
    int StopDiagnose(int querySession) override;
    int QueryChnListDiagnoseDate(const char* orgCode) override;
    int QueryChnDiagnoseCount(const char* cameraId, int64_t beginDate, int64_t endDate) override;
    int GetChnDiagnoseDate(int querySession, int startIndex, int count) override;
    int StopChnDiagnose(int querySession) override;

private:
    template <class T>
    int Page(int cmd, int querySession, int startIndex, int count);
    template <class T>
    int Stop(int cmd, int querySession);
};

} // namespace Pavo
