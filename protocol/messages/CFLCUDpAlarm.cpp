#include "protocol/messages/CFLCUDpAlarm.h"

CFLCUDpAlarmRequest::CFLCUDpAlarmRequest() : CuKvRequest(OP_cuDpAlarm, 4224, 4224) {}

int CFLCUDpAlarmRequest::decode(const char* text, int length)
{
    int rc = CuKvRequest::decode(text, length);
    for (char* p : {img0Path, img1Path, img2Path, img3Path, img4Path, img5Path})
        p[255] = 0;
    return rc;
}

void CFLCUDpAlarmRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
    fs.add("status", status);
    fs.add("channelno", channelno);
    fs.add("alarmLevel", alarmLevel);
    fs.add("alarmTime", alarmTime);
    fs.add("devtype", devtype);
    fs.add("id", id);
    fs.add("ptsIp", ptsIp);
    fs.add("ptsIpy", ptsIpy);
    fs.add("carNumColor", carNumColor);
    fs.add("carColor", carColor);
    fs.add("logo", logo);
    fs.add("wayNo", wayNo);
    fs.add("picGroupStoreID", picGroupStoreID);
    fs.add("isNeedStore", isNeedStore);
    fs.add("isStored", isStored);
    fs.add("img0Path", img0Path);
    fs.add("img1Path", img1Path);
    fs.add("img2Path", img2Path);
    fs.add("img3Path", img3Path);
    fs.add("img4Path", img4Path);
    fs.add("img5Path", img5Path);
    fs.add("picPort", picPort);
    fs.add("picPorty", picPorty);
    fs.add("message", message);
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

CFLCUDpAlarmResponse::CFLCUDpAlarmResponse() : CuEmptyAnswer(OP_cuDpAlarm, true) {}
