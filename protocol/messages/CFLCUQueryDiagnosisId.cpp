#include "protocol/messages/CFLCUQueryDiagnosisId.h"

CFLCUQueryDiagnosisIdRequest::CFLCUQueryDiagnosisIdRequest() : CuKvRequest(OP_cuQueryDiagId, 128, 128) {}

void CFLCUQueryDiagnosisIdRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUQueryDiagnosisIdResponse::CFLCUQueryDiagnosisIdResponse()
    : CuSeparateResponse(OP_cuQueryDiagId),
      CuDiagnosisList("DiagnosisIdInfo", "DiagnosisId", &CuDiagnosis::writeId, &CuDiagnosis::readId)
{
}
