#include "ui/emap/EmapCommands.h"

#include <json/json.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace Wyn {
namespace EmapCommands {

namespace {

bool Parse(const std::string& text, Json::Value* root)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = 64;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), root, &errors))
            return false;
    } catch (const std::exception&) {
        return false; // nested deeper than the reader's limit
    }
    return root->isObject();
}

// Values of the wrong type read as 0 or empty.
int Int(const Json::Value& e, const char* key)
{
    const Json::Value& v = e.isObject() ? e[key] : Json::Value::nullSingleton();
    if (v.isInt())
        return v.asInt();
    if (v.isDouble() && v.asDouble() >= -2147483648.0 && v.asDouble() <= 2147483647.0)
        return static_cast<int>(v.asDouble());
    if (v.isBool())
        return v.asBool() ? 1 : 0;
    return 0;
}

std::string Text(const Json::Value& e, const char* key)
{
    const Json::Value& v = e.isObject() ? e[key] : Json::Value::nullSingleton();
    return v.isString() ? v.asString() : std::string();
}

template <typename T, typename F>
bool ReadArray(const std::string& text, std::vector<T>* out, F fill)
{
    Json::Value root;
    if (!Parse(text, &root))
        return false;
    out->clear();
    const Json::Value& arr = root["array"];
    if (!arr.isArray())
        return true;
    const int n = std::min<int>(static_cast<int>(arr.size()), kMaxEntries);
    out->reserve(n);
    for (int i = 0; i < n; ++i) {
        T rec;
        fill(arr[i], &rec);
        out->push_back(rec);
    }
    return true;
}

} // namespace

std::string NormalTime(const std::string& t)
{
    if (t.size() != 19)
        return std::string();
    const size_t d1 = t.find('-');
    const size_t d2 = d1 == std::string::npos ? d1 : t.find('-', d1 + 1);
    const size_t sp = t.find(' ');
    const size_t c1 = t.find(':');
    const size_t c2 = c1 == std::string::npos ? c1 : t.find(':', c1 + 1);
    auto num = [&t](size_t from) { return from == std::string::npos ? 0 : std::atoi(t.c_str() + from + 1); };
    const int year = std::atoi(t.c_str());
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, num(d1), num(d2), num(sp), num(c1), num(c2));
    return buf;
}

bool ReadDevStates(const std::string& text, std::vector<EMapDevState>* out)
{
    return ReadArray(text, out, [](const Json::Value& e, EMapDevState* r) {
        r->devId = Text(e, "devId");
        r->type = Int(e, "type");
    });
}

bool ReadOpenVideo(const std::string& text, std::vector<EMapOpenVideo>* out)
{
    return ReadArray(text, out, [](const Json::Value& e, EMapOpenVideo* r) {
        r->channelId = Text(e, "channelId");
        r->windowID = Int(e, "windowID");
        r->screenX = Int(e, "screenX");
        r->screenY = Int(e, "screenY");
        r->dialogFlag = Int(e, "dialogFlag");
    });
}

bool ReadOpenRecord(const std::string& text, std::vector<EMapOpenRecord>* out)
{
    return ReadArray(text, out, [](const Json::Value& e, EMapOpenRecord* r) {
        r->beginTime = NormalTime(Text(e, "beginTime"));
        r->endTime = NormalTime(Text(e, "endTime"));
        r->source = Int(e, "source");
        r->alarmType = Int(e, "alarmType");
        r->channelId = Text(e, "channelId");
        r->screenX = Int(e, "screenX");
        r->screenY = Int(e, "screenY");
        r->streamType = 0;
    });
}

bool ReadRunPreTask(const std::string& text, std::vector<EMapRunPreTask>* out)
{
    return ReadArray(text, out, [](const Json::Value& e, EMapRunPreTask* r) {
        r->channelId = Text(e, "channelId");
        r->prePoint = Int(e, "prePoint");
        r->prePointName = Text(e, "prePointName");
    });
}

bool ReadCloseVideo(const std::string& text, std::vector<EMapCloseVideo>* out)
{
    return ReadArray(text, out, [](const Json::Value& e, EMapCloseVideo* r) {
        r->channelId = Text(e, "channelId");
        r->windowID = Int(e, "windowID");
        r->dialogFlag = Int(e, "dialogFlag");
    });
}

bool ReadDoorCtrl(const std::string& text, std::vector<DoorCtrlMsg>* out)
{
    return ReadArray(text, out, [](const Json::Value& e, DoorCtrlMsg* r) {
        r->devId = Text(e, "devId");
        r->cmdType = Int(e, "cmdType");
        r->start = Int(e, "start");
        r->end = Int(e, "end");
    });
}

bool ReadAlarmHost(const std::string& text, std::vector<AlarmHostMsg>* out)
{
    return ReadArray(text, out, [](const Json::Value& e, AlarmHostMsg* r) {
        r->devId = Text(e, "devId");
        r->type = Int(e, "type");
        r->cmdType = Int(e, "cmdType");
        r->start = Int(e, "start");
        r->end = Int(e, "end");
    });
}

bool ReadChannelList(const std::string& text, std::vector<std::string>* out)
{
    return ReadArray(text, out, [](const Json::Value& e, std::string* r) { *r = Text(e, "channelId"); });
}

bool ReadBindTv(const std::string& text, EMapBindTv* out)
{
    Json::Value root;
    if (!Parse(text, &root))
        return false;
    out->operateType = Int(root, "operateType");
    return ReadChannelList(text, &out->channels);
}

bool ReadLockRecord(const std::string& text, EMapOperatorLockRecord* out, int* count)
{
    Json::Value root;
    if (!Parse(text, &root))
        return false;
    *out = EMapOperatorLockRecord();
    *count = 0;
    const Json::Value& arr = root["array"];
    if (!arr.isArray() || arr.empty())
        return true;
    const Json::Value& e = arr[0];
    out->beginTime = Text(e, "beginTime");
    out->endTime = Text(e, "endTime");
    out->nRecSrcType = Int(e, "nRecSrcType");
    out->nOperatingType = Int(e, "nOperatingType");
    out->szReason = Text(e, "szReason");
    const std::string list = Text(e, "chanlList");
    if (list.empty())
        return false;
    size_t from = 0;
    for (;;) {
        const size_t comma = list.find(',', from);
        out->channels.push_back(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    *count = 1;
    return true;
}

} // namespace EmapCommands
} // namespace Wyn
