#pragma once
// "cuDpAlarm" (202): a checkpoint vehicle alarm from the picture server.
#include <cstdint>

#include "protocol/messages/CheckpointFields.h"

class CFLCUDpAlarmRequest : public CuKvRequest<CFLCUDpAlarmRequest>,
                            public CheckpointAlarmHead,
                            public CheckpointPictures {
public:
    CFLCUDpAlarmRequest();
    void bind(CuFieldSet& fs);
    // The picture paths keep at most 255 bytes of what arrives.
    int decode(const char* text, int length) override;

    uint32_t carNumColor = 0;
    uint32_t carColor = 0;
    uint32_t logo = 0;
    uint32_t wayNo = 0;
    uint32_t picGroupStoreID = 0;
    uint32_t isNeedStore = 1;
    uint32_t isStored = 0;
    char _szCameraId[64] = {0};
    char _szDeviceName[256] = {0};
    char _szDeviceChnName[256] = {0};
    char _szCarNum[32] = {0};
    uint32_t _nCarType = 0;
    uint32_t _nCarSpeed = 0;
    uint32_t _nCarLen = 0;
    uint32_t _nCardirect = 0;
    uint32_t _nMaxSpeed = 0;
    uint32_t _nMinSpeed = 0;
    uint32_t _nRtPlate0 = 0;
    uint32_t _nRtPlate1 = 0;
    uint32_t _nRtPlate2 = 0;
    uint32_t _nRtPlate3 = 0;
};

using CFLCUDpAlarmResponse = CuEmptyResponseOf<OP_cuDpAlarm>;
