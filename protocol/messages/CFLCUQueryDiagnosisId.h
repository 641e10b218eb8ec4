#pragma once
// "cuQueryDiagId" (325): the video-diagnosis plans; the answer body is a "DiagnosisIdInfo" document.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuDiagnosis.h"

class CFLCUQueryDiagnosisIdRequest : public CuKvRequest<CFLCUQueryDiagnosisIdRequest> {
public:
    CFLCUQueryDiagnosisIdRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
};

// Separate body: root "DiagnosisIdInfo" with one "DiagnosisId" per record.
class CFLCUQueryDiagnosisIdResponse : public CuSeparateResponse, public CuDiagnosisList<DiagnosisIdRecord> {
public:
    CFLCUQueryDiagnosisIdResponse();
};
