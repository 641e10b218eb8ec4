#include "protocol/messages/CuTrafficViolation.h"

#include <string>

namespace {
const char* const kPicKeys[6] = {"picName1", "picName2", "picName3", "picName4", "picName5", "picName6"};
const char* const kUrlKeys[4] = {"url", "url2", "url3", "url4"};
} // namespace

void CuTrafficViolation::bindWrite(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelid", channelid);
    fs.add("devName", devName);
    fs.add("chnlname", chnlname);
    fs.add("carNum", carNum);
    fs.add("captureDate", captureDate);
    fs.add("optNote", optNote);
    for (int i = 0; i < 6; ++i)
        fs.add(kPicKeys[i], picName[i]);
    bindNumbers(fs);
}

void CuTrafficViolation::bindRequired(CuFieldSet& fs)
{
    fs.add("id", id, CuRequired);
    fs.add("DeviceID", DeviceID, CuRequired);
    fs.add("channelid", channelid, CuRequired);
    fs.add("devName", devName, CuRequired);
    fs.add("chnlname", chnlname, CuRequired);
    fs.add("carNum", carNum, CuRequired);
    fs.add("captureDate", captureDate, CuRequired);
    fs.add("optNote", optNote, CuRequired);
    for (int i = 0; i < 3; ++i)
        fs.add(kPicKeys[i], picName[i], CuRequired);
}

void CuTrafficViolation::bindTrailing(CuFieldSet& fs)
{
    for (int i = 3; i < 6; ++i)
        fs.add(kPicKeys[i], picName[i]);
    bindNumbers(fs);
}

void CuTrafficViolation::bindNumbers(CuFieldSet& fs)
{
    fs.add("channelno", channelno);
    fs.add("type", type);
    fs.add("carNumType", carNumType);
    fs.add("carNumColor", carNumColor);
    fs.add("carColor", carColor);
    fs.add("carType", carType);
    fs.add("logo", logo);
    fs.add("wayNo", wayNo);
    fs.add("carSpeed", carSpeed);
    fs.add("carLen", carLen);
    fs.add("carDirect", carDirect);
    fs.add("maxSpeed", maxSpeed);
    fs.add("minSpeed", minSpeed);
    fs.add("serianum", serianum);
    for (int i = 0; i < 4; ++i)
        fs.add(kUrlKeys[i], url[i]);
    fs.add("dataType", dataType);
}
