#include "protocol/messages/CFLCUOrgMessage.h"

#include "protocol/CFLOperationTable.h"

CFLCUOrgMessageRequest::CFLCUOrgMessageRequest() : CuKvRequest(OP_cuOrgMessage, 4224, 4224), info(new OrgMessageInfo())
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
    fs.add("parentId", info->parentId);
    fs.add("id", info->id);
    fs.add("name", info->name);
    fs.add("type", info->type);
    fs.add("encode", info->encode);
    fs.add("mem", info->mem);
    fs.add("lastencode", info->lastencode);
    fs.add("parentencode", info->parentencode);
    fs.add(m_reading ? "codeing" : "coding", info->coding);
}
