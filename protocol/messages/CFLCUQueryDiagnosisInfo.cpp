#include "protocol/messages/CFLCUQueryDiagnosisInfo.h"

CFLCUQueryDiagnosisInfoRequest::CFLCUQueryDiagnosisInfoRequest() : CuKvRequest(OP_cuQueryDiagInfo, 1024, 1024) {}

void CFLCUQueryDiagnosisInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("count", count);
    fs.add("beginNum", beginNum);
    fs.add("diagType", diagType);
}

CFLCUQueryDiagnosisInfoResponse::CFLCUQueryDiagnosisInfoResponse()
    : CuSeparateResponse(OP_cuQueryDiagInfo),
      CuDiagnosisList("DiagnosisInfo", "Diagnosis", &CuDiagnosis::write, &CuDiagnosis::read)
{
}
