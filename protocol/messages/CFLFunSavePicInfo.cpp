#include "protocol/messages/CFLFunSavePicInfo.h"

CFLFunSavePicInfoRequest::CFLFunSavePicInfoRequest() : CuKvRequest(OP_funPicInfo, 4224, 4224) {}

void CFLFunSavePicInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("time", time);
    fs.add("id", id);
    fs.add("channelno", channelno);
    fs.add("type", type);
    fs.add("size", size);
    fs.add("filePath", filePath);
}
