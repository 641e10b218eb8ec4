#pragma once
// Thread base of the file analyser: one thread running Run.
#include <thread>

class CSPThread {
public:
    CSPThread() = default;
    virtual ~CSPThread() { Join(); }
    CSPThread(const CSPThread&) = delete;
    CSPThread& operator=(const CSPThread&) = delete;

    bool Start();
    // Waits for the thread without limit.
    void Join();
    bool IsRunning() const { return m_started && m_running; }

protected:
    virtual void Run() = 0;

private:
    bool m_started = false;
    bool m_running = false;
    std::thread m_thread;
};
