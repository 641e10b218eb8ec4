#pragma once
// One window ("SubTv") of a task screen and the channels that tour through it.
#include <string>
#include <vector>

#include "components/Task/TVWallTaskRecords.h"

namespace Wyn {

struct TVWallChannel_Info {
    char id[64] = {};
    int subStream = 0;
    int timeSpan = 0;
    int presetPos = -1;
    char deviceId[64] = {};
    int no = -1;
    int devType = 1;
    int alarmType = 0;
    char OsdText[256] = {};
    int manufacturerType = 0;
    int trackID = 701;
    bool enableOsd = false;
    int connType = 0;
    int patrolMode = 0;
    int fishFitMode = 0;
    int fishShowMode = 0;
    char groupId[64] = {};
};

class TVWallSubTv_Info {
public:
    explicit TVWallSubTv_Info(int id) : m_id(id) {}
    int GetId() const { return m_id; }
    void SetInfo(const TVWallSubTv_t& info);
    void GetInfo(TVWallSubTv_t& info) const { info = m_info; }
    // Appends a channel with devType 1 and the other fields at their defaults.
    TVWallChannel_Info* AddChannel(const char* id, const char* deviceId, int no, int subStream, int timeSpan,
                                   int presetPos, int manufacturerType, int trackID, const char* osdText,
                                   bool enableOsd, int connType);
    int GetChannelCount() const { return int(m_channels.size()); }
    const std::vector<TVWallChannel_Info>& Channels() const { return m_channels; }

private:
    int m_id;
    TVWallSubTv_t m_info;
    std::vector<TVWallChannel_Info> m_channels;
};

} // namespace Wyn
