#include "protocol/messages/CFLCUWantedAlarm.h"

CFLCUWantedAlarmRequest::CFLCUWantedAlarmRequest() : CuKvRequest(OP_cuWantedAlarm, 4224, 4224) {}

int CFLCUWantedAlarmRequest::decode(const char* text, int length)
{
    int rc = CuKvRequest::decode(text, length);
    for (char* p : {img0Path, img1Path, img2Path, img3Path, img4Path, img5Path})
        p[255] = 0;
    return rc;
}

void CFLCUWantedAlarmRequest::bind(CuFieldSet& fs)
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
    fs.add("surveyId", surveyId);
    fs.add("optOrg", optOrg);
    fs.add("captureOrg", captureOrg);
    fs.add("opteUser", opteUser);
    fs.add("optAlart", optAlart);
    fs.add("optLevel", optLevel);
    fs.add("optState", optState);
    fs.add("carType", carType);
    fs.add("carTypeName", carTypeName);
    fs.add("carNum", carNum);
    fs.add("carNumColor", carNumColor);
    fs.add("carLicenName", carLicenName);
    fs.add("carNumType", carNumType);
    fs.add("carnoTypeName", carnoTypeName);
    fs.add("carColor", carColor);
    fs.add("carPower", carPower);
    fs.add("carLen", carLen);
    fs.add("frameNo", frameNo);
    fs.add("bckColor", bckColor);
    fs.add("optType", optType);
    fs.add("beginDate", beginDate);
    fs.add("endDate", endDate);
    fs.add("identify", identify);
    fs.add("ownName", ownName);
    fs.add("ownAddr", ownAddr);
    fs.add("ownPhone", ownPhone);
    fs.add("optNote", optNote);
    fs.add("orderlyPhone", orderlyPhone);
    fs.add("linkMan", linkMan);
    fs.add("linkmanPhone", linkmanPhone);
    fs.add("oriUrl", oriUrl);
    fs.add("picGroupStoreID", picGroupStoreID);
    fs.add("isNeedStore", isNeedStore);
    fs.add("isStored", isStored);
    fs.add("logo", logo);
    fs.add("img0Path", img0Path);
    fs.add("img1Path", img1Path);
    fs.add("img2Path", img2Path);
    fs.add("img3Path", img3Path);
    fs.add("img4Path", img4Path);
    fs.add("img5Path", img5Path);
    fs.add("picPort", picPort);
    fs.add("picPorty", picPorty);
    fs.add("message", message);
}

CFLCUWantedAlarmResponse::CFLCUWantedAlarmResponse() : CuEmptyAnswer(OP_cuWantedAlarm, true) {}
