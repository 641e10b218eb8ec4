#include "protocol/messages/CFLCUSyncTime.h"

CFLCUSyncTimeRequest::CFLCUSyncTimeRequest() : CuKvRequest(OP_CU_SyncTime, 128, 128, CuExactKeys, CuTrailingSeparator)
{
}

void CFLCUSyncTimeRequest::bind(CuFieldSet& fs)
{
    fs.add("flag1", flag1);
    fs.add("userId", userId);
    fs.add("devid", devid);
    fs.add("devip", devip);
    fs.add("username", username);
}
