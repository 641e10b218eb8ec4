#include "protocol/messages/CFLCUTVWallTaskUpdate.h"

CFLCUTVWallTaskUpdateRequest::CFLCUTVWallTaskUpdateRequest() : CuKvRequest(OP_updatetvwalltask, 2112, 2048) {}

void CFLCUTVWallTaskUpdateRequest::bind(CuFieldSet& fs)
{
    fs.add("taskId", taskId);
    fs.add("tvwallId", tvwallId);
    fs.add("name", name);
    fs.add("desc", desc);
}
