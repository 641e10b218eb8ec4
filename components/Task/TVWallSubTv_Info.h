#pragma once
// One window ("SubTv") of a task screen and the channels that tour through it.
#include <list>
#include <memory>
#include <string>

#include "components/Task/TVWallTaskRecords.h"

namespace Wyn {

// The texts are NUL-terminated; a new record empties them without clearing
// their whole buffers.
struct TVWallChannel_Info {
    TVWallChannel_Info() { Reset(); }
    // The values of a new record.
    void Reset()
    {
        id[0] = deviceId[0] = OsdText[0] = groupId[0] = '\0';
        subStream = 0;
        timeSpan = 0;
        presetPos = -1;
        no = -1;
        devType = 1;
        alarmType = 0;
        manufacturerType = 0;
        trackID = 701;
        enableOsd = false;
        connType = 0;
        patrolMode = 0;
        fishFitMode = 0;
        fishShowMode = 0;
    }

    char id[64];
    int subStream;
    int timeSpan;
    int presetPos;
    char deviceId[64];
    int no;
    int devType;
    int alarmType;
    char OsdText[256];
    int manufacturerType;
    int trackID;
    bool enableOsd;
    int connType;
    int patrolMode;
    int fishFitMode;
    int fishShowMode;
    char groupId[64];

    std::unique_ptr<TVWallChannel_Info> Clone() const { return std::make_unique<TVWallChannel_Info>(*this); }
};

// The scheme reader's form of one "Channel" of a "SubTv"; texts of any length.
struct TVWallChannelParam {
    std::string id;
    std::string deviceId;
    int no = 0;
    int subStream = 0;
    int timeSpan = 0;
    int presetPos = 0;
    int manufacturerType = 0;
    int trackID = 701;
    int alarmType = 0;
    int devType = 1;
    std::string OsdText;
    bool enableOsd = false;
    int connType = 0;
    int patrolMode = 0;
    int fishFitMode = 0;
    int fishShowMode = 0;
    std::string groupId;
};

class TVWallSubTv_Info {
public:
    explicit TVWallSubTv_Info(int id) : m_id(id) {}
    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    // The name is cut to 127 bytes.
    void SetInfo(const TVWallSubTv_t& info);
    void SetInfo(TVWallSubTv_t&& info);
    void GetInfo(TVWallSubTv_t& info) const { info = m_info; }
    // Appends a channel with devType 1, alarmType 0, the fish-eye and patrol modes 0 and no group.
    TVWallChannel_Info* AddChannel(const char* id, const char* deviceId, int no, int subStream, int timeSpan,
                                   int presetPos, int manufacturerType, int trackID, const char* osdText,
                                   bool enableOsd, int connType);
    TVWallChannel_Info* AddChannelFrom(const TVWallChannelParam& p);
    // Takes the channel; -1 for none.
    int InsertChannel(std::unique_ptr<TVWallChannel_Info> channel);
    // Releases the first channel of that id; -1 when there is none.
    int RemoveChannel(const char* id);
    void ClearChannels();
    int GetChannelCount() const { return int(m_channels.size()); }
    TVWallChannel_Info* GetFirstChannel();
    TVWallChannel_Info* GetNextChannel();
    // The tour step: the first channel when advance is false or the cursor is
    // at the end or unplaced, else the next one; none without channels.
    TVWallChannel_Info* NextTourChannel(bool advance);
    // Copies the fixed part and the channels, keeping this window's id; -1 for none.
    int CopyFrom(const TVWallSubTv_Info* other);
    std::unique_ptr<TVWallSubTv_Info> Clone() const;

private:
    friend class TVWallRecordSpares;
    void ResetCursors();

    int m_id;
    TVWallSubTv_t m_info;
    std::list<TVWallChannel_Info> m_channels;
    std::list<TVWallChannel_Info>::iterator m_browse;
    bool m_browsing = false;
    std::list<TVWallChannel_Info>::iterator m_tour;
    bool m_touring = false;
};

} // namespace Wyn
