#include "protocol/messages/CFLCUStopQueryDiagnosisInfo.h"

CFLCUStopQueryDiagnosisInfoRequest::CFLCUStopQueryDiagnosisInfoRequest() : CuKvRequest(OP_cuStopQueryDiagInfo, 128, 128)
{
}

void CFLCUStopQueryDiagnosisInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}
