#include "protocol/messages/CFLCUDownLoadNote.h"

CFLCUDownLoadNoteRequest::CFLCUDownLoadNoteRequest() : CuKvRequest(OP_CU_DownLoadNote, 128, 128) {}

void CFLCUDownLoadNoteRequest::bind(CuFieldSet& fs)
{
    fs.add("m_dbOperator", m_dbOperator);
    fs.add("m_trialSeq", m_trialSeq);
    fs.add("m_caseID", m_caseID);
    fs.add("m_CaseDepartment", m_CaseDepartment);
}
