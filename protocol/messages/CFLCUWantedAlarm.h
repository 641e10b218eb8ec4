#pragma once
// "cuWantedAlarm" (203): a vehicle of a watch list passed a checkpoint camera.
#include "protocol/messages/CheckpointFields.h"

class CFLCUWantedAlarmRequest : public CuKvRequest<CFLCUWantedAlarmRequest>,
                                public CheckpointAlarmHead,
                                public SurveyFields<256>,
                                public CheckpointPictures {
public:
    CFLCUWantedAlarmRequest();
    void bind(CuFieldSet& fs);
    // The picture paths keep at most 255 bytes of what arrives.
    int decode(const char* text, int length) override;

    char surveyId[64] = {0};
    uint32_t picGroupStoreID = 0;
    uint32_t isNeedStore = 1;
    uint32_t isStored = 0;
    uint32_t logo = 0;
};

using CFLCUWantedAlarmResponse = CuEmptyResponseOf<OP_cuWantedAlarm>;
