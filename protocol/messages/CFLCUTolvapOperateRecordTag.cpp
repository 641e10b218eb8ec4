#include "protocol/messages/CFLCUTolvapOperateRecordTag.h"

CFLCUTolvapOperateRecordTagRequest::CFLCUTolvapOperateRecordTagRequest()
    : CuKvRequest(OP_CU_P_OperateRecordTag, 2176, 2176)
{
}

void CFLCUTolvapOperateRecordTagRequest::bind(CuFieldSet& fs)
{
    fs.add("_operateType", _operateType);
    fs.add("_trialseq", _trialseq);
    fs.add("_tagtime", _tagtime);
    fs.add("_caseid", _caseid);
    fs.add("_depCode", _depCode);
    fs.add("_content", _content);
}
