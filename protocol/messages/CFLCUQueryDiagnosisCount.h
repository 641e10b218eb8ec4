#pragma once
// "cuQueryDiagCount" (326): video-diagnosis result counts per type; the answer body is a "DiagnosisCountInfo" document.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuDiagnosis.h"

class CFLCUQueryDiagnosisCountRequest : public CuKvRequest<CFLCUQueryDiagnosisCountRequest> {
public:
    CFLCUQueryDiagnosisCountRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t diagnosisId = 0;
    char diagDeviceId[260] = {0};
    uint32_t startTime = 0;
    uint32_t endtime = 0;
    uint32_t channelno = 4294967295;
    char diagType[260] = {0};
};

// Separate body: root "DiagnosisCountInfo" with one "DiagnosisCount" per record.
class CFLCUQueryDiagnosisCountResponse : public CuSeparateResponse, public CuDiagnosisList<DiagnosisCountRecord> {
public:
    CFLCUQueryDiagnosisCountResponse();
};
