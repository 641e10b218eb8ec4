#pragma once
// tolva-sim as a child process: started with arguments, its "listening PORT"
// line read, operator commands written to its standard input, killed at will.
// It ends with the process that started it, also when that one is killed; it
// is started from the main thread (tests/fakes/ChildOfTest.h).
#include <string>
#include <vector>

namespace cmstest {

class SimProcess {
public:
    ~SimProcess() { Kill(); }
    // Starts TOLVA_BIN_DIR/tolva-sim with args and the environment entries
    // "K=V" of env added; the port it listens on, or -1.
    int Start(const std::vector<std::string>& args, const std::vector<std::string>& env = {});
    // One command line; the simulator's one-line reply.
    std::string Command(const std::string& line);
    // SIGKILL and reap.
    void Kill();
    int Port() const { return m_port; }
    int Pid() const { return m_pid; }

private:
    std::string ReadLine(int timeoutMs);
    int m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    int m_port = -1;
    std::string m_buffer;
};

} // namespace cmstest
