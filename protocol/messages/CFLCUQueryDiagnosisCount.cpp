#include "protocol/messages/CFLCUQueryDiagnosisCount.h"

CFLCUQueryDiagnosisCountRequest::CFLCUQueryDiagnosisCountRequest() : CuKvRequest(OP_cuQueryDiagCount, 1024, 1024) {}

void CFLCUQueryDiagnosisCountRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("diagnosisId", diagnosisId);
    fs.add("diagDeviceId", diagDeviceId);
    fs.add("startTime", startTime);
    fs.add("endtime", endtime);
    fs.add("channelno", channelno);
    fs.add("diagType", diagType);
}

CFLCUQueryDiagnosisCountResponse::CFLCUQueryDiagnosisCountResponse()
    : CuSeparateResponse(OP_cuQueryDiagCount),
      CuDiagnosisList("DiagnosisCountInfo", "DiagnosisCount", &CuDiagnosis::writeCount, &CuDiagnosis::readCount)
{
}
