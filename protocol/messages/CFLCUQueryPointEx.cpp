#include "protocol/messages/CFLCUQueryPointEx.h"

#include <cstring>
#include <memory>
#include <string>

#include "qbx/DJson.h"
#include "qbx/DPrintLog.h"

CFLCUQueryPointExRequest::CFLCUQueryPointExRequest() : CuKvRequest(OP_cuQueryPointEx, 256, 512) {}

void CFLCUQueryPointExRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("channelno", channelno);
    fs.add("cameraid", cameraid);
    fs.add("devid", devid);
}

CFLCUQueryPointExResponse::CFLCUQueryPointExResponse()
{
    setOperation(OP_cuQueryPointEx);
}

namespace {

int32_t intOf(const qbx::Json::Value& v, const char* key)
{
    const qbx::Json::Value& m = v[key];
    if (m.isInt())
        return m.asInt();
    if (m.isUInt())
        return (int32_t)m.asUInt();
    return 0;
}

} // namespace

// A JSON document: not a form the field-set codec writes.
int CFLCUQueryPointExResponse::encode()
{
    try {
        qbx::Json::Value list;
        size_t n = count < kMaxEntries ? count : kMaxEntries;
        for (size_t i = 0; i < n; ++i) {
            qbx::Json::Value e;
            e["Code"] = (int)points[i].Code;
            e["Name"] = std::string(points[i].Name, cuTextLen(points[i].Name, sizeof points[i].Name));
            e["WatchPoint"] = points[i].WatchPoint;
            e["LeisureTime"] = points[i].LeisureTime;
            e["Enable"] = points[i].Enable;
            list.append(e);
        }
        qbx::Json::Value root;
        root["params"]["QueryPointList"] = list;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        qbx::Json::StyledWriter writer;
        std::string text = writer.write(root);
#pragma GCC diagnostic pop
        if (text.size() >= (size_t)HTTPCommon::kBodySize) {
            QBX_ERROR("messages", "watch-point list of %u bytes does not fit the body", (unsigned)text.size());
            return -1;
        }
        char* b = bodyBuffer();
        memset(b, 0, HTTPCommon::kBodySize);
        memcpy(b, text.data(), text.size());
        CuFamily::setBody(*this, HTTP_CT_JSON, (int)text.size());
    } catch (const std::exception& e) {
        QBX_ERROR("messages", "watch-point list not written: %s", e.what());
        return -1;
    }
    return encodeResponse();
}

int CFLCUQueryPointExResponse::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_SHORT, -2);
    if (rc < 0 || CuFamily::isFailureAnswer(*this))
        return rc;
    try {
        qbx::Json::CharReaderBuilder builder;
        builder["allowComments"] = true;
        std::unique_ptr<qbx::Json::CharReader> reader(builder.newCharReader());
        qbx::Json::Value root;
        std::string errors;
        const char* b = body();
        if (!reader->parse(b, b + bodyLength(), &root, &errors)) {
            QBX_ERROR("messages", "watch-point list does not parse: %s", errors.c_str());
            return -1;
        }
        size_t n = 0;
        if (root.isObject() && root["params"].isObject()) {
            const qbx::Json::Value& list = root["params"]["QueryPointList"];
            if (list.isArray()) {
                for (qbx::Json::ArrayIndex i = 0; i < list.size() && n < kMaxEntries; ++i) {
                    const qbx::Json::Value& e = list[i];
                    CuWatchPoint p;
                    if (e.isObject()) {
                        p.Code = (uint8_t)intOf(e, "Code");
                        const qbx::Json::Value& name = e["Name"];
                        cuCopyText(p.Name, sizeof p.Name, name.isString() ? name.asCString() : "");
                        p.WatchPoint = intOf(e, "WatchPoint");
                        p.LeisureTime = intOf(e, "LeisureTime");
                        p.Enable = intOf(e, "Enable");
                    }
                    points[n++] = p;
                }
            }
        }
        count = (uint8_t)n;
    } catch (const std::exception& e) {
        QBX_ERROR("messages", "watch-point list not read: %s", e.what());
        return -1;
    }
    return rc;
}
