#include "protocol/messages/CFLCUModifyPathPlan.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "protocol/messages/CuKvCodec.h"
#include "protocol/messages/CuPairWalk.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"

namespace {

const size_t kPairWidth = 4224;

struct Writer {
    char* body;
    bool bad = false;
    void text(const char* k, const char* v)
    {
        if (strchr(v, '&'))
            bad = true;
        char pair[kPairWidth];
        qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%s&", k, v);
        qbx::DStr::strcat_x(body, HTTPCommon::kBodySize, pair);
    }
    void number(const char* k, uint32_t v)
    {
        char pair[64];
        qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%u&", k, v);
        qbx::DStr::strcat_x(body, HTTPCommon::kBodySize, pair);
    }
    void real(const char* k, double v, bool last)
    {
        char pair[400];
        qbx::DStr::sprintf_x(pair, sizeof pair, last ? "%s=%f" : "%s=%f&", k, v);
        qbx::DStr::strcat_x(body, HTTPCommon::kBodySize, pair);
    }
    void point(const char* prefix, const PathPoint& p, bool last)
    {
        std::string k(prefix);
        number((k + "Logi").c_str(), (uint32_t)(int32_t)p.logi);
        number((k + "Lati").c_str(), (uint32_t)(int32_t)p.lati);
        real((k + "Longitude").c_str(), p.longitude, false);
        real((k + "Latitude").c_str(), p.latitude, last);
    }
};

// Sets a point field by the key's ending; true when it was the latitude.
bool setPoint(PathPoint& p, const char* suffix, const char* v)
{
    if (strcmp(suffix, "Logi") == 0)
        p.logi = (int8_t)(uint8_t)cuToU32(v);
    else if (strcmp(suffix, "Lati") == 0)
        p.lati = (int8_t)(uint8_t)cuToU32(v);
    else if (strcmp(suffix, "Longitude") == 0)
        p.longitude = strtod(v, nullptr);
    else if (strcmp(suffix, "Latitude") == 0) {
        p.latitude = strtod(v, nullptr);
        return true;
    }
    return false;
}

} // namespace

CFLCUModifyPathPlanRequest::CFLCUModifyPathPlanRequest()
{
    setOperation(OP_cuModifyPathPlan);
    setMethodCode(HTTP_METHOD_POST);
}

// Point keys built from a prefix and a suffix, pass points repeated and the
// last pair without '&': the pairs are written one by one.
int CFLCUModifyPathPlanRequest::encode()
{
    char* b = bodyBuffer();
    memset(b, 0, HTTPCommon::kBodySize);
    Writer w{b};
    w.text("id", id);
    w.text("phoneNum", phoneNum);
    w.number("msgTime", msgTime);
    w.text("msgType", msgType);
    w.text("smsContext", smsContext);
    w.point("st", start, false);
    w.number("flag", flag);
    w.text("navigationType", navigationType);
    w.text("address", address);
    w.text("navigationMode", navigationMode);
    for (const PathPoint& p : passPoints)
        w.point("pass", p, false);
    for (int i = 0; i < 5; ++i)
        w.point("nopass", nopassPoints[i], i == 4);
    if (w.bad) {
        memset(b, 0, HTTPCommon::kBodySize);
        QBX_ERROR("messages", "cuModifyPathPlan not written: a text holds '&'");
        return -1;
    }
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, (int)strlen(b));
    return encodeRequest();
}

int CFLCUModifyPathPlanRequest::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    std::string copy(body(), (size_t)bodyLength());
    int pass = 0, nopass = 0;
    CuPairWalk::walk(&copy[0], strnlen(copy.c_str(), copy.size()), 1 << 20,
                     [&](const char* key, const char* value, size_t vlen) {
                         char v[kPairWidth];
                         cuCopyText(v, sizeof v, std::string(value, strnlen(value, vlen)).c_str());
                         const char* val = CuKvCodec::trim(v);
                         // A text cut to its field ends as a trimmed one would.
                         auto text = [&](char* dst, size_t width) {
                             cuCopyText(dst, width, val);
                             CuKvCodec::trim(dst);
                         };
                         if (strncmp(key, "nopass", 6) == 0) {
                             if (nopass < 5 && setPoint(nopassPoints[nopass], key + 6, val))
                                 ++nopass;
                         } else if (strncmp(key, "pass", 4) == 0) {
                             if (pass < 5 && setPoint(passPoints[pass], key + 4, val))
                                 ++pass;
                         } else if (strncmp(key, "st", 2) == 0 &&
                                    (strcmp(key + 2, "Logi") == 0 || strcmp(key + 2, "Lati") == 0 ||
                                     strcmp(key + 2, "Longitude") == 0 || strcmp(key + 2, "Latitude") == 0)) {
                             setPoint(start, key + 2, val);
                         } else if (strcmp(key, "id") == 0) {
                             text(id, sizeof id);
                         } else if (strcmp(key, "phoneNum") == 0) {
                             text(phoneNum, sizeof phoneNum);
                         } else if (strcmp(key, "msgTime") == 0) {
                             msgTime = cuToU32(val);
                         } else if (strcmp(key, "msgType") == 0) {
                             text(msgType, sizeof msgType);
                         } else if (strcmp(key, "smsContext") == 0) {
                             text(smsContext, sizeof smsContext);
                         } else if (strcmp(key, "flag") == 0) {
                             flag = cuToU32(val);
                         } else if (strcmp(key, "navigationType") == 0) {
                             text(navigationType, sizeof navigationType);
                         } else if (strcmp(key, "address") == 0) {
                             text(address, sizeof address);
                         } else if (strcmp(key, "navigationMode") == 0) {
                             text(navigationMode, sizeof navigationMode);
                         }
                     });
    return rc;
}
