#pragma once
// Argument records of the map page's commands and their readers.
#include <cstdint>
#include <string>
#include <vector>

namespace Wyn {

struct EMapOpenVideo {
    std::string channelId;
    int windowID = 0;
    int screenX = 0;
    int screenY = 0;
    int dialogFlag = 0;
};

struct EMapOpenRecord {
    std::string beginTime; // "yyyy-MM-dd hh:mm:ss" or empty when not 19 characters
    std::string endTime;
    int source = 0;
    std::string channelId;
    int alarmType = 0;
    int screenX = 0;
    int screenY = 0;
    int streamType = 0;
};

struct EMapRunPreTask {
    std::string channelId;
    int prePoint = 0;
    std::string prePointName;
};

struct EMapCloseVideo {
    std::string channelId;
    int windowID = 0;
    int dialogFlag = 0;
};

struct DoorCtrlMsg {
    std::string devId;
    int cmdType = 0;
    int64_t start = 0;
    int64_t end = 0;
};

struct AlarmHostMsg {
    std::string devId;
    int type = 0;
    int cmdType = 0;
    int64_t start = 0;
    int64_t end = 0;
};

struct EMapDevState {
    std::string devId;
    int type = 0;
};

struct EMapOperatorLockRecord {
    std::vector<std::string> channels;
    std::string beginTime;
    std::string endTime;
    int nRecSrcType = 0;
    int nOperatingType = 0;
    std::string szReason;
};

struct EMapBindTv {
    int operateType = 0;
    std::vector<std::string> channels;
};

namespace EmapCommands {

// The count entries of a page command's table, for range loops.
template <class T>
struct EntryTable {
    T* first;
    int count;
    T* begin() const { return first; }
    T* end() const { return first && count > 0 ? first + count : first; }
};
template <class T>
EntryTable<T> Entries(T* first, int count)
{
    return {first, count};
}

// Entries read of one command's array.
constexpr int kMaxEntries = 1000;

// Each returns false when the text is not a JSON object (the command then does nothing).
bool ReadDevStates(const std::string& text, std::vector<EMapDevState>* out);
bool ReadOpenVideo(const std::string& text, std::vector<EMapOpenVideo>* out);
bool ReadOpenRecord(const std::string& text, std::vector<EMapOpenRecord>* out);
bool ReadRunPreTask(const std::string& text, std::vector<EMapRunPreTask>* out);
bool ReadCloseVideo(const std::string& text, std::vector<EMapCloseVideo>* out);
bool ReadDoorCtrl(const std::string& text, std::vector<DoorCtrlMsg>* out);
bool ReadAlarmHost(const std::string& text, std::vector<AlarmHostMsg>* out);
bool ReadChannelList(const std::string& text, std::vector<std::string>* out);
bool ReadBindTv(const std::string& text, EMapBindTv* out);
// False also for an empty "chanlList"; *count is 0 for an empty array, else 1.
bool ReadLockRecord(const std::string& text, EMapOperatorLockRecord* out, int* count);

// A 19-character "yyyy-MM-dd hh:mm:ss" read field by field; else empty.
std::string NormalTime(const std::string& text);

} // namespace EmapCommands
} // namespace Wyn
