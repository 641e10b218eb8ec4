#include "protocol/messages/CFLCUDpAlarm.h"

CFLCUDpAlarmRequest::CFLCUDpAlarmRequest() : CuKvRequest(OP_cuDpAlarm, 4224, 4224) {}

int CFLCUDpAlarmRequest::decode(const char* text, int length)
{
    int rc = CuKvRequest::decode(text, length);
    clipPaths();
    return rc;
}

void CFLCUDpAlarmRequest::bind(CuFieldSet& fs)
{
    bindHead(fs);
    fs.add("carNumColor", carNumColor);
    fs.add("carColor", carColor);
    fs.add("logo", logo);
    fs.add("wayNo", wayNo);
    fs.add("picGroupStoreID", picGroupStoreID);
    fs.add("isNeedStore", isNeedStore);
    fs.add("isStored", isStored);
    bindPictures(fs);
    fs.add("_szCameraId", _szCameraId);
    fs.add("_szDeviceName", _szDeviceName);
    fs.add("_szDeviceChnName", _szDeviceChnName);
    fs.add("_szCarNum", _szCarNum);
    fs.add("_nCarType", _nCarType);
    fs.add("_nCarSpeed", _nCarSpeed);
    fs.add("_nCarLen", _nCarLen);
    fs.add("_nCardirect", _nCardirect);
    fs.add("_nMaxSpeed", _nMaxSpeed);
    fs.add("_nMinSpeed", _nMinSpeed);
    fs.add("_nRtPlate0", _nRtPlate0);
    fs.add("_nRtPlate1", _nRtPlate1);
    fs.add("_nRtPlate2", _nRtPlate2);
    fs.add("_nRtPlate3", _nRtPlate3);
}
