#pragma once
// "cuQueryDiagInfo" (327): one page of video-diagnosis results; the answer body is a "DiagnosisInfo" document.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuDiagnosis.h"

class CFLCUQueryDiagnosisInfoRequest : public CuKvRequest<CFLCUQueryDiagnosisInfoRequest> {
public:
    CFLCUQueryDiagnosisInfoRequest();
    void bind(CuFieldSet& fs);

    char id[32] = {0};
    uint32_t count = 0;
    uint32_t beginNum = 0;
    char diagType[260] = {0};
};

// Separate body: root "DiagnosisInfo" with one "Diagnosis" per record.
class CFLCUQueryDiagnosisInfoResponse : public CuSeparateResponse, public CuDiagnosisList<DiagnosisRecord> {
public:
    CFLCUQueryDiagnosisInfoResponse();
};
