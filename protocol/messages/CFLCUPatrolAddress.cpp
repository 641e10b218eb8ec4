#include "protocol/messages/CFLCUPatrolAddress.h"

CFLCUPatrolAddressRequest::CFLCUPatrolAddressRequest() : CuKvRequest(OP_cuPatrolAddress, 192, 1024) {}

void CFLCUPatrolAddressRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("addressid", addressid);
    fs.add("addressname", addressname);
    fs.add("groupid", groupid);
    fs.add("remark", remark);
    fs.add("state", state);
    fs.add("opttype", opttype);
}
