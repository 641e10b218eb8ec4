#include "protocol/messages/CFLReportSpanTestInfo.h"

namespace {

void bindEnd(CuFieldSet& fs, CFLReportSpanTestInfoRequest::End& e, const char* const keys[9])
{
    fs.add(keys[0], e.devId);
    fs.add(keys[1], e.chnNum);
    fs.add(keys[2], e.chnId);
    fs.add(keys[3], e.devName);
    fs.add(keys[4], e.devChnName);
    fs.add(keys[5], e.capTime);
    fs.add(keys[6], e.carSpeed);
    fs.add(keys[7], e.posId);
    fs.add(keys[8], e.posName);
}

const char* const kStart[9] = {"startDevId",   "startChnNum",   "startChnId", "startDevName", "startDevChnName",
                               "startCapTime", "startCarSpeed", "startPosId", "startPosName"};
const char* const kEnd[9] = {"endDevId",   "endChnNum",   "endChnId", "endDevName", "endDevChnName",
                             "endCapTime", "endCarSpeed", "endPosId", "endPosName"};
const char* const kPic[6] = {"picURL0", "picURL1", "picURL2", "picURL3", "picURL4", "picURL5"};
const char* const kPlate[4] = {"rtPlate0", "rtPlate1", "rtPlate2", "rtPlate3"};

} // namespace

CFLReportSpanTestInfoRequest::CFLReportSpanTestInfoRequest() : CuKvRequest(OP_reportSpanTestInfo, 512, 512) {}

void CFLReportSpanTestInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("areaId", areaId);
    fs.add("areaName", areaName);
    bindEnd(fs, start, kStart);
    bindEnd(fs, end, kEnd);
    fs.add("areaRange", areaRange);
    fs.add("minSpeed", minSpeed);
    fs.add("maxSpeed", maxSpeed);
    fs.add("carNum", carNum);
    fs.add("carNumType", carNumType);
    fs.add("carNumColor", carNumColor);
    fs.add("carColor", carColor);
    fs.add("carType", carType);
    fs.add("carLogo", carLogo);
    fs.add("carAvgSpeed", carAvgSpeed);
    fs.add("isIllegalSpeed", isIllegalSpeed);
    fs.add("picNum", picNum);
    for (int i = 0; i < 6; ++i)
        fs.add(kPic[i], picURL[i]);
    for (int i = 0; i < 4; ++i)
        fs.add(kPlate[i], rtPlate[i]);
    fs.add("carPlatePicURL", carPlatePicURL);
}
