#include "protocol/messages/CFLCUQueryDiagnosisId.h"

CFLCUQueryDiagnosisIdRequest::CFLCUQueryDiagnosisIdRequest() : CuKvRequest(325, 128, 128) {}

void CFLCUQueryDiagnosisIdRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUQueryDiagnosisIdResponse::CFLCUQueryDiagnosisIdResponse()
    : CuSeparateResponse(325), CuDiagnosisList("DiagnosisIdInfo", "DiagnosisId", &CuDiagnosis::writeId, &CuDiagnosis::readId)
{
}
