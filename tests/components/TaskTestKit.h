#pragma once
// A listener that writes down every call of the task engine, and a clock the
// test moves by hand.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "components/Task/ITaskListener.h"
#include "components/Task/ITaskPtz.h"
#include "components/Task/TaskClock.h"

namespace tasktest {

class ManualClock : public Wyn::TaskClock {
public:
    uint32_t Tick() override { return tick; }
    int SecondsOfDay() override { return seconds; }
    // Moves both time bases on.
    void Advance(int s)
    {
        tick += static_cast<uint32_t>(s) * 1000u;
        seconds = (seconds + s) % 86400;
    }
    uint32_t tick = 5000;
    int seconds = 0;
};

class RecordingListener : public Wyn::ITaskListener {
public:
    int OnOpenVideo(const char* id, int stream, int wnd) override
    {
        Add("open " + std::to_string(wnd) + " " + id + " " + std::to_string(stream));
        return 0;
    }
    int OnSpliteWindow(Wyn::SmartWnd_SplitInfo_t split) override
    {
        lastSplit = split;
        Add("split " + std::to_string(split.row) + "x" + std::to_string(split.col) + "/" + std::to_string(split.count));
        return 0;
    }
    int OnSpliteWindow(int count) override
    {
        Add("split " + std::to_string(count));
        return 0;
    }
    int OnRecoverWindow() override
    {
        Add("recover");
        return 0;
    }
    int OnGetPlayWndInfo(int wnd, int* playing) override
    {
        Add("playing? " + std::to_string(wnd));
        if (!answersPlaying)
            *playing = 0;
        return 0;
    }
    int OnCloseAllWnd() override
    {
        Add("close all");
        return 0;
    }
    int OnTaskNotify(int id, int type, void* user, const char* proj) override
    {
        Add("task " + std::to_string(type) + " " + std::to_string(id) +
            (user == this ? " me"
             : user       ? " other"
                          : "") +
            (proj ? std::string(" [") + proj + "]" : std::string()));
        return 0;
    }
    int OnProjNotify(const char* proj, int type, void* user) override
    {
        Add("proj " + std::to_string(type) + " " + (proj ? proj : "") + (user == this ? " me" : user ? " other" : ""));
        return 0;
    }

    // The calls since the last Take.
    std::vector<std::string> Take()
    {
        std::lock_guard<std::mutex> g(m_lock);
        std::vector<std::string> out;
        out.swap(m_calls);
        return out;
    }

    // Waits until a call of that text was made; false after timeoutMs.
    bool WaitFor(const std::string& call, int timeoutMs)
    {
        std::unique_lock<std::mutex> g(m_lock);
        return m_cv.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] {
            for (const std::string& c : m_calls)
                if (c == call)
                    return true;
            return false;
        });
    }

    bool answersPlaying = true;
    Wyn::SmartWnd_SplitInfo_t lastSplit;

private:
    void Add(const std::string& s)
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_calls.push_back(s);
        m_cv.notify_all();
    }
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<std::string> m_calls;
};

class RecordingPtz : public Wyn::ITaskPtz {
public:
    int HasPtzRight(const char*) override { return right; }
    int GotoPrePoint(const char* id, int preset) override
    {
        calls.push_back(std::string(id) + "@" + std::to_string(preset));
        return 0;
    }
    int right = 1;
    std::vector<std::string> calls;
};

} // namespace tasktest
