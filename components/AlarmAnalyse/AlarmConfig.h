#pragma once
// The alarm configuration of a scheme (root "AlarmConfig"): sounds per alarm
// type, sound and map behaviour, alarm levels by time of day, and the alarm
// outputs and videos linked to each alarm source (rule number).
#include <cstdint>
#include <list>
#include <map>
#include <string>

struct AlarmNotice {
    int32_t id = 0;
    std::string name;
    std::string file;
};

struct AlarmConfigPeriod {
    int32_t beginHour = 0, beginMinute = 0, beginSecond = 0;
    int32_t endHour = 0, endMinute = 0, endSecond = 0;
    int32_t level = 0;
};

struct VideoLinkItem {
    std::string deviceId;
    std::string deviceName;
    int32_t prePoint = 0;
    int32_t stayTime = 0;
};

struct ActionLinkItem {
    std::string deviceId;
    std::string deviceName;
    int32_t autoOpen = 0;
    int32_t stayTime = 0;
};

typedef std::list<VideoLinkItem> VideoLinkList;
typedef std::list<ActionLinkItem> ActionLinkList;
typedef std::list<AlarmConfigPeriod> AlarmConfigPeriodList;

class AlarmConfig {
public:
    // 0 ok, 3 the text did not parse, 2 no root "AlarmConfig", 4 a required attribute is missing.
    int ParseBuffer(const char* text, int length);
    // 0 ok, 2 no buffer, 3 buffer too small; length gets the full text length.
    int SaveBuffer(char* buffer, unsigned capacity, int& length) const;

    // 5 when the type has an entry already (nothing changes), else 0.
    int AddNotice(int32_t type, const AlarmNotice& notice);
    // Copies the stored sound file into notice.file; 6 when the type has no entry.
    int GetNoticeFile(int32_t type, AlarmNotice& notice) const;
    void CopyNoticesTo(AlarmConfig& other) const;
    AlarmNotice& operator[](int32_t type) { return notices[type]; }
    const std::map<int32_t, AlarmNotice>& Notices() const { return notices; }

    void SetLinkActions(int32_t rule, const ActionLinkList& list) { linkActions[rule] = list; }
    void SetLinkVideos(int32_t rule, const VideoLinkList& list) { linkVideos[rule] = list; }
    // Append the rule's items to list; -1 when the rule has no entry.
    int GetLinkActions(int32_t rule, ActionLinkList& list) const;
    int GetLinkVideos(int32_t rule, VideoLinkList& list) const;

    // Replaces *list with the level periods; -1 for null.
    int GetPeriods(AlarmConfigPeriodList* list) const;
    void AddPeriod(const AlarmConfigPeriod& p) { levelPeriods.push_back(p); }
    const AlarmConfigPeriodList& Periods() const { return levelPeriods; }

    int CopyFrom(const AlarmConfig& source);

    bool GetPlaySoundLoop() const { return playSoundLoop; }
    void SetPlaySoundLoop(bool on) { playSoundLoop = on; }
    bool GetAlarmAlwaysFlash() const { return alarmAlwaysFlash; }
    void SetAlarmAlwaysFlash(bool on) { alarmAlwaysFlash = on; }
    bool GetAutoShowPic() const { return autoShowPic; }
    void SetAutoShowPic(bool on) { autoShowPic = on; }
    int32_t GetLoopCount() const { return loopCount; }
    void SetLoopCount(int32_t n) { loopCount = n; }
    int32_t GetDefaultLevel() const { return defaultLevel; }
    void SetDefaultLevel(int32_t level) { defaultLevel = level; }
    int32_t GetDivide() const { return divide; }
    void SetDivide(int32_t value) { divide = value; }

private:
    std::map<int32_t, AlarmNotice> notices;
    bool playSoundLoop = false;
    bool alarmAlwaysFlash = false;
    bool autoShowPic = false;
    std::map<int32_t, ActionLinkList> linkActions;
    std::map<int32_t, VideoLinkList> linkVideos;
    AlarmConfigPeriodList levelPeriods;
    int32_t defaultLevel = 0;
    int32_t divide = 0;
    int32_t loopCount = -1;
};
