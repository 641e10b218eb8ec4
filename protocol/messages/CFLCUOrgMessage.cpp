#include "protocol/messages/CFLCUOrgMessage.h"

#include "protocol/CFLOperationTable.h"

CFLCUOrgMessageRequest::CFLCUOrgMessageRequest() : CuKvRequest(OP_cuOrgMessage, 4224, 4224)
{
    setUnit(CFLUnitOf("OP_CLIENT"));
}

int CFLCUOrgMessageRequest::decode(const char* text, int length)
{
    m_reading = true;
    int rc = CuKvRequest::decode(text, length);
    m_reading = false;
    return rc;
}

void CFLCUOrgMessageRequest::bind(CuFieldSet& fs)
{
    fs.add("regionOpt", regionOpt);
    fs.add("op", op);
    fs.add("parentId", parentId);
    fs.add("id", id);
    fs.add("name", name);
    fs.add("type", type);
    fs.add("encode", encodeCode);
    fs.add("mem", mem);
    fs.add("lastencode", lastencode);
    fs.add("parentencode", parentencode);
    fs.add(m_reading ? "codeing" : "coding", coding);
}
