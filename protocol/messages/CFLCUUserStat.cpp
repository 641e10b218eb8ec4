#include "protocol/messages/CFLCUUserStat.h"

CFLCUUserStatRequest::CFLCUUserStatRequest() : CuKvRequest(OP_userStat, 4224, 4224) {}

void CFLCUUserStatRequest::bind(CuFieldSet& fs)
{
    fs.add("status", status);
}
