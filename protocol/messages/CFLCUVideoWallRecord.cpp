#include "protocol/messages/CFLCUVideoWallRecord.h"

CFLCUVideoWallRecordRequest::CFLCUVideoWallRecordRequest() : CuKvRequest(OP_cuVideoWallRecord, 256, 256) {}

void CFLCUVideoWallRecordRequest::bind(CuFieldSet& fs)
{
    fs.add("recordFlag", recordFlag);
    fs.add("cameraId", cameraId);
    fs.add("devId", devId);
    fs.add("subStream", subStream);
    fs.add("duration", duration);
    fs.add("type", type);
}
