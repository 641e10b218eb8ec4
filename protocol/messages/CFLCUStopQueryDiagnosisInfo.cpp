#include "protocol/messages/CFLCUStopQueryDiagnosisInfo.h"

CFLCUStopQueryDiagnosisInfoRequest::CFLCUStopQueryDiagnosisInfoRequest() : CuKvRequest(328, 128, 128) {}

void CFLCUStopQueryDiagnosisInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUStopQueryDiagnosisInfoResponse::CFLCUStopQueryDiagnosisInfoResponse() : CuEmptyAnswer(328, true) {}
