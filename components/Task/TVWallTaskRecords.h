#pragma once
// Screens of the current wall, the window work set of the task being edited
// and the send records of the TV-wall task component.
#include <map>
#include <string>
#include <vector>

namespace Wyn {

struct TVWallCombinedScreen_t {
    int tvIdx = 0;
    int screenId = 0;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    int screenAlarmWall = 0;
    int screenSeq = 0;
};

// One screen of the current wall and the decoder output that drives it.
struct TVWallScreenCfg {
    bool enabled = false;
    bool online = false;
    int reserved = 0;
    std::string decoderId; // empty: no decoder
    std::string reservedText;
    int deviceType = 0;
    int screenId = 0;
    std::string name;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    int tvIdx = 0; // -1 for a combined screen
    int unit = 0;
    int maxWndNum = 0;
    int wndNum = 0;
    int reserved1 = 0;
    int reserved2 = 0;
    bool isCombined = false;
    std::vector<TVWallCombinedScreen_t> combined;
};

// Fixed part of one window of a task screen.
struct TVWallSubTv_t {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    int zorder = 0;
    std::string name;
    int isAlarm = 0;
    int isHighLight = -1;
    int isOpenAudio = -1;
};

// Work set of one screen: its split and its windows by id.
struct TVWallScreenWnds {
    int wndNum = 0;
    int mode = 0; // screenMode - 1
    std::map<int, TVWallSubTv_t> windows;
};

// One channel of a window in the work set.
struct TVWallChannel_t {
    std::string name;
    std::string channelId;
    std::string deviceId;
    int no = 0;
    int subStream = 1;
    int timeSpan = 10;
    int presetPos = -1;
    int manufacturerType = 1;
    std::string OsdText;
    bool enableOsd = false;
};

// A screen's windows by device type: key 0 plain, 1 combined screens.
struct TVWallDevWndRule {
    int key = 0;
    int wndNum = 0;
};

// Key "%d-%d" of screen id and window id.
typedef std::map<std::string, std::vector<TVWallChannel_t>> TVWallWndChannelMap;
typedef std::map<int, TVWallScreenWnds> TVWallScreenWndMap;
typedef std::map<int, TVWallScreenCfg> TVWallScreenMap;

std::string TVWallWndKey(int screenId, int wndId);

struct TVWallSendParam {
    int kind = 0;
    int wallId = 0;
    int screenId = 0; // -1: every screen for kinds 15 and 16
    int value = 0;    // the window id for kind 1
    std::string projName;
    int extra[4] = {0, 0, 0, 0};  // extra[0]: task id for kinds 0, 3, 14, 18
    float rect[4] = {0, 0, 0, 0}; // left, top, width, height in percent for kinds 4 and 6
};

// What goes to the TV-wall module's send-to-wall operation.
struct MapToTvWallParam {
    int kind = 0;
    char decoderId[32] = {};
    int tvIdx = 0;
    int value = 0;
    int isCombined = 0;
    int taskId = 0;
    std::string data; // the task document for one decoder
    int dataLen = 0;
    float values[4] = {0, 0, 0, 0};
    int wallId = 0;
    int wallVersion = 0;
    int screenId = 0;
};

} // namespace Wyn
