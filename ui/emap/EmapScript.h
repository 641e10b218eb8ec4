#pragma once
// Script texts that tell the map page about states, alarms, GPS positions,
// rights, device changes, keys and TV walls.
#include <cstdint>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace Wyn {

struct EmapStateEntry {
    std::string devId;
    int state = 0;
    int type = 0;
};

struct EmapAlarmEntry {
    std::string alarmId;
    std::string alarmName;
    int alarmType = 0;
    int alarmState = 0;
    int64_t alarmTime = 0; // seconds since 1970; 0 writes an empty text
    int alarmLevel = 0;
    std::vector<std::string> linkCameras;
    std::vector<std::string> linkAlarmOuts;
};

struct EmapGpsEntry {
    std::string title;
    std::string devId;
    int devType = 0;
    int channelAmount = 0;
    int64_t dateTime = 0;
    double mapX = 0, mapY = 0, speed = 0, angle = 0, height = 0;
};

struct EmapTvWall {
    int id = 0;
    std::string name;
};

namespace EmapScript {

// Channels per state call.
constexpr int kBatch = 12;

// Text of a JavaScript single-quoted string literal's body.
std::string EscapeJsLiteral(const std::string& utf8);
// prefix (ending in an opening quote) + the payload as a literal + "')".
std::string Call(const char* prefix, const std::string& payload);
// Styled JSON text of {"array": entries} with its line feeds removed.
std::string ArrayPayload(const Json::Value& entries);

std::string StateChange(const char* prefix, const std::vector<EmapStateEntry>& entries);
std::string AlarmMessage(const EmapAlarmEntry& alarm);
std::string GpsInfo(const EmapGpsEntry& gps);
std::string DevInfoChange(int method, int devType, const std::string& devId);
std::string DevRightChange();
std::string DownKey(int key);
std::string TvMatrixNotify(const std::vector<EmapTvWall>& walls);
std::string SetDevToMapCenter(const std::string& channelId);
std::string Logout(const std::string& loginName, const std::string& digest);
// The logout script as it may be logged: the digest masked.
std::string LogoutForLog(const std::string& loginName);

// State of a channel on the page, from its device's type and status and its flags.
int MapChannelState(int deviceType, int deviceStatus, int flags);

// Reads "longitude(", "latidude(", "speed(", "angle(" and "height(" of a GPS
// text; false when one is missing or a value is longer than 20 characters.
bool ParseGps(const std::string& text, EmapGpsEntry* out);

// The channel entries in script calls of at most kBatch entries.
std::vector<std::string> BatchedStateChange(const char* prefix, const std::vector<EmapStateEntry>& entries);

// "yyyy-MM-dd hh:mm:ss" of a time in seconds since 1970, empty for 0.
std::string TimeText(int64_t secs);

} // namespace EmapScript
} // namespace Wyn
