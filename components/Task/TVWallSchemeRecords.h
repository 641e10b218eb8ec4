#pragma once
// The records of a TV-wall scheme: tasks, their screens with sub-windows and
// combined screens, and the projects that chain tasks.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "components/Task/TVWallSubTv_Info.h"
#include "components/Task/TVWallTaskRecords.h"

namespace Wyn {

struct TVWallTask_t {
    std::string name; // at most 63 bytes
    int screen = 0;
    int tvWallCfgId = 0;
    std::string desc; // at most 255 bytes
    bool isOnlineSend = false;
    int isAlarmTime = 0;
    int prefTime = 0;
    int recordType = 0;
    int taskType = 0;
};

struct TVWallTaskScreen_t {
    std::string decodeId; // at most 63 bytes
    int tvIdx = 0;
    bool isCombined = false;
    int screenMode = 0;
    int splitNum = 1;
    int visitorMode = 0;
    int screenId = 0;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    int screenAlarmWall = 0;
    int screenSeq = 0;
    std::string name; // at most 127 bytes
    std::vector<TVWallCombinedScreen_t> combined;
};

class TVWallTaskScreen_Info {
public:
    explicit TVWallTaskScreen_Info(int wndNo) : m_wndNo(wndNo) {}
    int GetWndNo() const { return m_wndNo; }
    void SetInfo(const TVWallTaskScreen_t& info);
    void GetInfo(TVWallTaskScreen_t& info) const { info = m_info; }
    const TVWallTaskScreen_t& Info() const { return m_info; }
    void AddCombined(const TVWallCombinedScreen_t& c) { m_info.combined.push_back(c); }
    // Appends count sub-windows with ids 0 to count - 1; 0.
    int CreateSubTvs(int count);
    void ClearSubTvs();
    int GetSubTvCount() const { return int(m_subTvs.size()); }
    TVWallSubTv_Info* GetSubTv(int position)
    {
        return position < 0 || position >= int(m_subTvs.size()) ? nullptr : m_subTvs[size_t(position)].get();
    }
    TVWallSubTv_Info* GetFirstSubTv();
    TVWallSubTv_Info* GetNextSubTv();
    // -1 for none, and when the other screen has more sub-windows than its splitNum.
    int CopyFrom(const TVWallTaskScreen_Info* other);
    std::unique_ptr<TVWallTaskScreen_Info> Clone() const;

private:
    friend class TVWallRecordSpares;
    int m_wndNo;
    TVWallTaskScreen_t m_info;
    std::vector<std::unique_ptr<TVWallSubTv_Info>> m_subTvs;
    size_t m_cursor = 0;
    bool m_placed = false;
};

class TVWallTask_Info {
public:
    explicit TVWallTask_Info(int id) : m_id(id) {}
    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    void SetInfo(const TVWallTask_t& info);
    void GetInfo(TVWallTask_t& info) const { info = m_info; }
    const TVWallTask_t& Info() const { return m_info; }
    void SetName(const std::string& name);
    void SetDesc(const std::string& desc);
    int GetScreenCount() const { return int(m_screens.size()); }
    // None for an empty entry or a position outside the vector.
    TVWallTaskScreen_Info* GetScreen(int index);
    const TVWallTaskScreen_Info* GetScreen(int index) const;
    // Replaces the screens by count new ones with wndNo 0 to count - 1; screen = count.
    int InitScreens(int count);
    void ClearScreens();
    int CopyFrom(const TVWallTask_Info* other);
    std::unique_ptr<TVWallTask_Info> Clone() const;

private:
    friend class TVWallRecordSpares;
    int m_id;
    TVWallTask_t m_info;
    std::vector<std::unique_ptr<TVWallTaskScreen_Info>> m_screens;
};

struct TVWallITask_t {
    int id = 0;
    int beginTime = 0;
    int endTime = 0;
    int span = 0;
};

class TVWallProject_Info {
public:
    TVWallProject_Info(const std::string& name, int type);
    const std::string& GetName() const { return m_name; }
    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    bool HasITask(int beginTime, int taskId) const;
    TVWallITask_t* AddITask(int taskId, int beginTime, int endTime, int span);
    int RemoveTask(int taskId);
    void ClearITasks();
    int GetITaskCount() const { return int(m_entries.size()); }
    TVWallITask_t* GetFirstITask();
    TVWallITask_t* GetNextITask();
    const std::list<TVWallITask_t>& Entries() const { return m_entries; }
    int CopyFrom(const TVWallProject_Info* other);
    std::unique_ptr<TVWallProject_Info> Clone() const;

private:
    std::string m_name; // at most 63 bytes
    int m_type;
    std::list<TVWallITask_t> m_entries;
    std::list<TVWallITask_t>::iterator m_cursor;
    bool m_placed = false;
};

} // namespace Wyn
