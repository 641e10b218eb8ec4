#pragma once
// A Python helper of the simulator: started with its standard input on a pipe
// (it ends when that closes), ready once it printed "READY <port> ..." on its
// standard output.
#include <sys/types.h>

#include <string>
#include <vector>

namespace tolvasim {

class SimScript {
public:
    SimScript() = default;
    ~SimScript();
    SimScript(const SimScript&) = delete;
    SimScript& operator=(const SimScript&) = delete;

    // Runs python3 with args unless it runs; true when it runs and said READY.
    // The script inherits keepFd (when not -1) and no other descriptor but
    // its standard ones. A secret (a password) goes to the script as the first
    // line of its standard input, never on its command line or in its
    // environment. After a failed start it is not tried again.
    bool Ensure(const std::vector<std::string>& args, const char* what, int keepFd = -1,
                const std::string& secret = std::string());
    // Kills the script at once, as a crash would (its connections close
    // unanswered); the next Ensure starts it again. False when none ran.
    bool Kill();
    // Stops the script where it stands (SIGSTOP: its sockets stay open) or lets it go on.
    bool Pause(bool paused);

private:
    pid_t m_pid = -1;
    int m_stdin = -1;
    bool m_failed = false;
};

} // namespace tolvasim
