#include "protocol/messages/CFLNotifyPtsPictureInfo.h"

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
    fs.add("img0Path", img0Path);
    fs.add("img1Path", img1Path);
    fs.add("img2Path", img2Path);
    fs.add("img3Path", img3Path);
    fs.add("img4Path", img4Path);
    fs.add("img5Path", img5Path);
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
