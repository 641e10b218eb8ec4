#pragma once
// "cuRealVideoDiagAlarm" (332): a real-time video-diagnosis alarm carrying one result record as a "DiagnosisInfo" document.
#include <cstdint>
#include <string>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuDiagnosis.h"

using CFLCURealVideoDiagnosisAlarmResponse = CuEmptyResponseOf<OP_cuRealVideoDiagAlarm>;

// Separate body: root "DiagnosisInfo" carrying the alarm record in its
// attributes and its detections as children.
class CFLCURealVideoDiagnosisAlarmRequest : public CuSeparateRequest, public CuXmlBodyText {
public:
    CFLCURealVideoDiagnosisAlarmRequest();
    int buildBody();
    // 0; -1 for no text or a length below 1; -2 for the cursor's error; -3
    // otherwise. Detections are appended to those already held.
    int parseBody(const char* text, int length);

    char devId[32] = {0};
    uint32_t occurTime = 0;
    DiagnosisRecord record;
};
