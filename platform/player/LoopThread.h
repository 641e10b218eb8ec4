#pragma once
// A thread for one of a player's own loops (a file's reader, the sound), used
// as a std::thread. A loop that ends leaves its thread waiting a while for the
// next loop started in the process: starting a thread costs far more than
// waking one, and players are made and dropped with every window.
#include <functional>
#include <memory>

namespace Lumo {

class LoopThread {
public:
    LoopThread() = default;
    // Runs loop on a waiting thread, else on a new one.
    explicit LoopThread(std::function<void()> loop);
    // Waits for a loop still running.
    ~LoopThread();
    LoopThread(LoopThread&& other) noexcept;
    // Waits for this one's loop first.
    LoopThread& operator=(LoopThread&& other) noexcept;
    LoopThread(const LoopThread&) = delete;
    LoopThread& operator=(const LoopThread&) = delete;

    bool joinable() const { return m_run != nullptr; }
    // Waits for the loop's end; its thread goes on waiting for another.
    // From inside the loop it throws std::system_error, as std::thread's does.
    void join();

    // Threads of the process waiting for a loop.
    static int Waiting();

    struct Run;

private:
    std::shared_ptr<Run> m_run;
};

} // namespace Lumo
