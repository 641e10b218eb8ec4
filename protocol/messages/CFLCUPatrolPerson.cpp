#include "protocol/messages/CFLCUPatrolPerson.h"

CFLCUPatrolPersonRequest::CFLCUPatrolPersonRequest() : CuKvRequest(OP_cuPatrolPerson, 192, 1024) {}

void CFLCUPatrolPersonRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("personid", personid);
    fs.add("personname", personname);
    fs.add("linkphone", linkphone);
    fs.add("linkaddress", linkaddress);
    fs.add("groupid", groupid);
    fs.add("remark", remark);
    fs.add("opttype", opttype);
}
