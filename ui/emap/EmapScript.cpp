#include "ui/emap/EmapScript.h"

#include "ui/common/QNoDstDateTime.h"

#include <json/json.h>

#include <cstdio>
#include <cstdlib>

namespace Wyn {
namespace EmapScript {

std::string EscapeJsLiteral(const std::string& s)
{
    std::string out;
    out.reserve(s.size() + 16);
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\'': out += "\\'"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '<':
            if (i + 1 < s.size() && s[i + 1] == '/')
                out += "<\\";
            else
                out += '<';
            break;
        default:
            // U+2028 and U+2029 end a line inside a script.
            if (c == 0xE2 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80 &&
                (static_cast<unsigned char>(s[i + 2]) == 0xA8 || static_cast<unsigned char>(s[i + 2]) == 0xA9)) {
                out += static_cast<unsigned char>(s[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
                i += 2;
            } else if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out;
}

std::string Call(const char* prefix, const std::string& payload)
{
    return std::string(prefix) + EscapeJsLiteral(payload) + "')";
}

std::string ArrayPayload(const Json::Value& entries)
{
    Json::Value root(Json::objectValue);
    root["array"] = entries;
    Json::StyledWriter writer;
    std::string text = writer.write(root);
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\n')
            out += c;
    return out;
}

std::string StateChange(const char* prefix, const std::vector<EmapStateEntry>& entries)
{
    if (entries.empty())
        return std::string();
    Json::Value arr(Json::arrayValue);
    for (const EmapStateEntry& e : entries) {
        Json::Value v;
        v["devId"] = e.devId;
        v["state"] = e.state;
        v["type"] = e.type;
        arr.append(v);
    }
    return Call(prefix, ArrayPayload(arr));
}

static std::string LinkList(const std::vector<std::string>& ids)
{
    std::string out;
    for (const std::string& id : ids)
        out += id + ",";
    return out;
}

std::string TimeText(int64_t secs)
{
    if (secs == 0)
        return std::string();
    return QNoDstDateTime::fromTime_t(static_cast<uint>(secs))
        .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
        .toStdString();
}

std::string AlarmMessage(const EmapAlarmEntry& a)
{
    Json::Value v;
    v["alarmId"] = a.alarmId;
    v["alarmLevel"] = a.alarmLevel;
    v["alarmName"] = a.alarmName;
    v["alarmState"] = a.alarmState;
    v["alarmTime"] = TimeText(a.alarmTime);
    v["alarmType"] = a.alarmType;
    v["linkAlarmOuts"] = LinkList(a.linkAlarmOuts);
    v["linkCameras"] = LinkList(a.linkCameras);
    Json::Value arr(Json::arrayValue);
    arr.append(v);
    return Call("alarmMessage('", ArrayPayload(arr));
}

std::string GpsInfo(const EmapGpsEntry& g)
{
    Json::Value v;
    v["angle"] = g.angle;
    v["channelAmount"] = g.channelAmount;
    v["dateTime"] = TimeText(g.dateTime);
    v["devId"] = g.devId;
    v["devType"] = g.devType;
    v["height"] = g.height;
    v["mapX"] = g.mapX;
    v["mapY"] = g.mapY;
    v["speed"] = g.speed;
    v["title"] = g.title;
    Json::Value arr(Json::arrayValue);
    arr.append(v);
    return Call("realGpsInfo('", ArrayPayload(arr));
}

std::string DevInfoChange(int method, int devType, const std::string& devId)
{
    Json::Value v;
    v["devId"] = devId;
    v["devType"] = devType;
    v["method"] = method;
    Json::Value arr(Json::arrayValue);
    arr.append(v);
    return Call("devInfoChange('", ArrayPayload(arr));
}

std::string DevRightChange()
{
    return "devRightChange('')";
}

std::string DownKey(int key)
{
    return "downKeyHandle('" + std::to_string(key) + "')";
}

std::string TvMatrixNotify(const std::vector<EmapTvWall>& walls)
{
    if (walls.empty())
        return std::string();
    Json::Value arr(Json::arrayValue);
    for (const EmapTvWall& w : walls) {
        Json::Value v;
        v["id"] = w.id;
        v["name"] = w.name;
        arr.append(v);
    }
    return Call("tvMatrixNotify('", ArrayPayload(arr));
}

std::string SetDevToMapCenter(const std::string& channelId)
{
    Json::Value v;
    v["channelId"] = channelId;
    Json::Value arr(Json::arrayValue);
    arr.append(v);
    return Call("setDevToMapCenter('", ArrayPayload(arr));
}

static std::string LogoutObject(const std::string& name, const std::string& digest)
{
    Json::Value v(Json::objectValue);
    v["loginName"] = name;
    v["loginPass"] = digest;
    Json::FastWriter writer;
    std::string text = writer.write(v);
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

std::string Logout(const std::string& loginName, const std::string& digest)
{
    return Call("logOut('", LogoutObject(loginName, digest));
}

std::string LogoutForLog(const std::string& loginName)
{
    return Call("logOut('", LogoutObject(loginName, "***"));
}

int MapChannelState(int deviceType, int deviceStatus, int flags)
{
    switch (deviceType) {
    case 6: return (flags & 0x8) ? 2 : 1;
    case 601:
        if (deviceStatus == 2)
            return 1;
        if (flags & 0x2)
            return 2;
        if (flags & 0x4)
            return 4;
        if (flags & 0x8)
            return deviceStatus == 8 ? 32 : 8;
        return 1;
    case 701:
        if (deviceStatus == 2)
            return 1;
        if (flags & 0x2)
            return 2;
        if (flags & 0x4)
            return 4;
        return 1;
    default: return deviceStatus;
    }
}

bool ParseGps(const std::string& text, EmapGpsEntry* out)
{
    static const char* const keys[] = {"longitude(", "latidude(", "speed(", "angle(", "height("};
    double values[5] = {};
    for (int k = 0; k < 5; ++k) {
        const size_t at = text.find(keys[k]);
        if (at == std::string::npos)
            return false;
        const size_t from = at + std::char_traits<char>::length(keys[k]);
        const size_t end = text.find(')', from);
        if (end == std::string::npos || end - from > 20)
            return false;
        values[k] = std::atof(text.substr(from, end - from).c_str());
    }
    out->mapX = values[0];
    out->mapY = values[1];
    out->speed = values[2];
    out->angle = values[3];
    out->height = values[4];
    return true;
}

std::vector<std::string> BatchedStateChange(const char* prefix, const std::vector<EmapStateEntry>& entries)
{
    std::vector<std::string> calls;
    for (size_t from = 0; from < entries.size(); from += kBatch) {
        const size_t to = std::min(entries.size(), from + kBatch);
        calls.push_back(StateChange(prefix, std::vector<EmapStateEntry>(entries.begin() + from, entries.begin() + to)));
    }
    return calls;
}

} // namespace EmapScript
} // namespace Wyn
