#pragma once
// A hand-driven clock and timer for the PTZ engine, and a listener that keeps
// every call as one line of text.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "components/Ptz/IPtzListener.h"
#include "components/Ptz/IPtzTimeSource.h"

namespace ptztest {

class ManualTime : public Wyn::IPtzTimeSource {
public:
    int64_t Now() override
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_now;
    }
    int CreateTimer(qbx::DTimerHandler* handler) override
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_handler = handler;
        return m_id;
    }
    int StartTimer(int id, int periodMs) override
    {
        std::lock_guard<std::mutex> l(m_mutex);
        if (id != m_id || !m_handler)
            return -1;
        m_period = periodMs;
        return 0;
    }
    void DestroyTimer(int id) override
    {
        if (beforeDestroy)
            beforeDestroy();
        std::lock_guard<std::mutex> l(m_mutex);
        if (id == m_id) {
            m_handler = nullptr;
            m_period = 0;
        }
    }
    // Period of the running timer in ms; 0 when it does not run.
    int Period()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_period;
    }
    // One second later, with a tick when the timer runs.
    void Second()
    {
        qbx::DTimerHandler* h;
        {
            std::lock_guard<std::mutex> l(m_mutex);
            ++m_now;
            h = m_period > 0 ? m_handler : nullptr;
        }
        if (h)
            h->OnTimer(m_id);
    }
    void Seconds(int n)
    {
        for (int i = 0; i < n; ++i)
            Second();
    }
    // Runs as a timer destroyed: a real timer's tick in flight ends before DestroyTimer returns.
    std::function<void()> beforeDestroy;

private:
    std::mutex m_mutex;
    int64_t m_now = 1767000000;
    qbx::DTimerHandler* m_handler = nullptr;
    const int m_id = 7;
    int m_period = 0;
};

class Recorder : public Wyn::IPtzListener {
public:
    int OnRightGrabed(const char* c, const char* n, const char* u, const char* level) override
    {
        return Add("RightGrabed " + S(c) + " " + S(n) + " " + S(u) + " " + S(level));
    }
    int OnQueryPrePoint(Wyn::IPtzComponent* p) override
    {
        component = p;
        return Add("QueryPrePoint");
    }
    int OnQueryCruise(Wyn::IPtzComponent*) override { return Add("QueryCruise"); }
    int OnPtzAutoUnlock(const char* c) override { return Add("AutoUnlock " + S(c)); }
    int OnPtzLockResult(int type, const char* c, const char* u, int r) override
    {
        return Add("LockResult " + N(type) + " " + S(c) + " " + S(u) + " " + N(r));
    }
    int OnPtzLockByUser(int r, const char* u) override { return Add("LockByUser " + N(r) + " " + S(u)); }
    int OnPrepointOperResult(const char* c, const char* name, int id, int oper, int r, const char* u) override
    {
        return Add("Preset " + S(c) + " " + S(name) + " " + N(id) + " " + N(oper) + " " + N(r) + " " + S(u));
    }
    int OnCruiseOperResult(const char* c, int length, int r) override
    {
        return Add("CruiseOper " + S(c) + " " + N(length) + " " + N(r));
    }
    int OnQuerySitInfoResult(const char* c, int x, int y, int z, int seq, int r) override
    {
        return Add("Sit " + S(c) + " " + N(x) + " " + N(y) + " " + N(z) + " " + N(seq) + " " + N(r));
    }
    int OnDeviceInfoResult(Wyn::DeviceInfoMsg_s* msg, int r) override
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            infos.push_back(msg);
        }
        return Add("DeviceInfo " + N(r) + " " + S(msg ? msg->text[0] : nullptr) + " " +
                   S(msg ? msg->text[13] : nullptr));
    }
    int OnDeviceStatusInfoResult(Wyn::DeviceStatusInfoMsg_s* msg, int r) override
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            statuses.push_back(msg);
        }
        return Add("DeviceStatus " + N(r) + " " + S(msg ? msg->head[0] : nullptr) + " " + S(msg ? msg->wide : nullptr) +
                   " " + S(msg ? msg->tail[7] : nullptr));
    }
    int OnStartManualRecordResult(int r) override { return Add("Device 1 " + N(r)); }
    int OnStopManualRecordResult(int r) override { return Add("Device 2 " + N(r)); }
    int OnDeviceRecoveryResult(int r) override { return Add("Device 3 " + N(r)); }
    int OnStopRecoveryResult(int r) override { return Add("Device 4 " + N(r)); }
    int OnDeviceAlarmResetResult(int r) override { return Add("Device 5 " + N(r)); }
    int OnDeviceRebootResult(int r) override { return Add("Device 6 " + N(r)); }
    int OnDeviceAlarmNotify(int r) override { return Add("Device 7 " + N(r)); }
    int OnQueryFocusStatueResult(const char* c, float zoom, float focus, int status) override
    {
        return Add("Focus " + S(c) + " " + N(int(zoom)) + " " + N(int(focus)) + " " + N(status));
    }
    int OnQueryPrePointEx(Wyn::IPtzComponent*, const char* c) override { return Add("QueryPrePointEx " + S(c)); }
    int OnAlarmInReport(int r, const char* c, int status, int seq) override
    {
        return Add("AlarmInReport " + N(r) + " " + S(c) + " " + N(status) + " " + N(seq));
    }
    int OnAlarmInEnableResult(int r, const char* c, int enable) override
    {
        return Add("AlarmInEnable " + N(r) + " " + S(c) + " " + N(enable));
    }
    int OnFishEyeSetInfoResult(bool ok, const char* text) override
    {
        return Add("FishEyeSet " + N(ok) + " " + S(text));
    }
    int OnFishEyeControlResult(bool ok, const char* text) override
    {
        return Add("FishEyeControl " + N(ok) + " " + S(text));
    }

    // Waits until a line equal to line has come, counting from index from.
    bool Wait(const std::string& line, size_t from = 0, int ms = 5000)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        return m_cv.wait_for(l, std::chrono::milliseconds(ms), [&] {
            for (size_t i = from; i < m_lines.size(); ++i)
                if (m_lines[i] == line)
                    return true;
            return false;
        });
    }
    std::vector<std::string> Lines()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_lines;
    }
    size_t Size()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_lines.size();
    }
    // The lines after index from.
    std::vector<std::string> Since(size_t from)
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return from < m_lines.size() ? std::vector<std::string>(m_lines.begin() + long(from), m_lines.end())
                                     : std::vector<std::string>();
    }

    Wyn::IPtzComponent* component = nullptr;
    // The records seen, by address: they are the component's and valid during the call only.
    std::vector<Wyn::DeviceInfoMsg_s*> infos;
    std::vector<Wyn::DeviceStatusInfoMsg_s*> statuses;

private:
    static std::string S(const char* s) { return s ? s : "null"; }
    static std::string N(int v) { return std::to_string(v); }
    int Add(const std::string& line)
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_lines.push_back(line);
        m_cv.notify_all();
        return 0;
    }
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<std::string> m_lines;
};

} // namespace ptztest
