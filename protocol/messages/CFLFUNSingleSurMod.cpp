#include "protocol/messages/CFLFUNSingleSurMod.h"

CFLFUNSingleSurModRequest::CFLFUNSingleSurModRequest() : CuKvRequest(OP_funSingleSurMod, 4224, 5128) {}

void CFLFUNSingleSurModRequest::bind(CuFieldSet& fs)
{
    fs.add("optSurvet", optSurvet);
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
}

CFLFUNSingleSurModResponse::CFLFUNSingleSurModResponse() : CuEmptyAnswer(OP_funSingleSurMod, true) {}
