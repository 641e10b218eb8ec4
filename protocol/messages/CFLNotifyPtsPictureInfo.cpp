#include "protocol/messages/CFLNotifyPtsPictureInfo.h"

#include "protocol/messages/CheckpointFields.h"

CFLNotifyPtsPictureInfoRequest::CFLNotifyPtsPictureInfoRequest() : CuKvRequest(OP_funNotifyPtsPictureInfo, 1152, 1024)
{
}

void CFLNotifyPtsPictureInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("devid", devid);
    fs.add("devChnId", devChnId);
    fs.add("chnId", chnId);
    fs.add("devName", devName);
    fs.add("devChnName", devChnName);
    fs.add("carNum", carNum);
    fs.add("carNumType", carNumType);
    fs.add("carNumColor", carNumColor);
    fs.add("carSpeed", carSpeed);
    fs.add("carType", carType);
    fs.add("carColor", carColor);
    fs.add("carLen", carLen);
    fs.add("carDirect", carDirect);
    fs.add("wayId", wayId);
    fs.add("captureTime", captureTime);
    fs.add("picGroupStoreID", picGroupStoreID);
    fs.add("isNeedStore", isNeedStore);
    fs.add("isStored", isStored);
    fs.add("captureOrg", captureOrg);
    fs.add("optOrg", optOrg);
    fs.add("opteUser", opteUser);
    fs.add("optNote", optNote);
    cuBindImagePaths(fs, *this);
    fs.add("imgPlatePath", imgPlatePath);
    fs.add("carLog", carLog);
    fs.add("iLeft", iLeft);
    fs.add("iTop", iTop);
    fs.add("iRight", iRight);
    fs.add("iBottom", iBottom);
}

CFLNotifyPtsPictureInfoResponse::CFLNotifyPtsPictureInfoResponse() : CuXmlResponse(OP_funNotifyPtsPictureInfo) {}

void CFLNotifyPtsPictureInfoResponse::bind(CuFieldSet& fs)
{
    fs.add("result", result, CuRequired);
}
