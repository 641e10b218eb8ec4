#pragma once
#include "sdk/Src/IPavoPowerEnergy.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoPowerEnergy : public PavoFuncBaseImp<IPavoPowerEnergy> {
public:
    explicit PavoPowerEnergy(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoPowerEnergy>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_POWER_ENERGY; }

    int PowerEnergyCtrl(const char* id, const char* ctrId, int op, int label) override;
    int PowerEnergyGetStatus(const char* deviceId, const char* chnId, int label) override;
    int QueryPEPic(int ftpOperation, const char* text, const char* remoteName, const char* localPath) override;
    int QueryPEDataCount(const char* devCode, int channelSeq, int64_t beginDate, int64_t endDate, int type) override;
    int QueryPEData(const char* devCode, int channelSeq, int64_t beginDate, int64_t endDate, int startIndex, int count,
                    int type) override;
};

} // namespace Pavo
