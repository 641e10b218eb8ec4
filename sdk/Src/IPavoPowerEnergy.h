#pragma once
// Power and energy function module (type 20).
#include "sdk/Src/IPavoFuncBase.h"
#include <cstdint>

namespace Pavo {

class IPavoPowerEnergy : public IPavoFuncBase {
public:
    virtual int PowerEnergyCtrl(const char* id, const char* ctrId, int op, int label) = 0;
    virtual int PowerEnergyGetStatus(const char* deviceId, const char* chnId, int label) = 0;
    virtual int QueryPEPic(int ftpOperation, const char* text, const char* remoteName, const char* localPath) = 0;
    virtual int QueryPEDataCount(const char* devCode, int channelSeq, int64_t beginDate, int64_t endDate, int type) = 0;
    virtual int QueryPEData(const char* devCode, int channelSeq, int64_t beginDate, int64_t endDate, int startIndex,
                            int count, int type) = 0;
};

} // namespace Pavo
