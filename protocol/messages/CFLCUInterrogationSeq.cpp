#include "protocol/messages/CFLCUInterrogationSeq.h"

CFLCUInterrogationSeqRequest::CFLCUInterrogationSeqRequest()
    : CuKvRequest(OP_CU_InterrogationSeq, 256, 256, CuExactKeys, CuTrailingSeparator)
{
}

void CFLCUInterrogationSeqRequest::bind(CuFieldSet& fs)
{
    fs.add("m_dbOperator", m_dbOperator);
    fs.add("m_caseId", m_caseId);
}

void CFLCUInterrogationSeqResponse::bind(CuFieldSet& fs)
{
    fs.add("m_caseId", m_caseId);
    fs.add("m_seq", m_seq);
}
