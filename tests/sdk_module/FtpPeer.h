#pragma once
// A real FTP server (pyftpdlib) on a free loopback port, serving a folder
// of its own with one account; uploads can be slowed to a crawl so that a
// test can cut the connection in the middle of one.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace cmstest {

class FtpPeer {
public:
    ~FtpPeer() { Kill(); }
    // The port, or -1.
    int Start(const std::string& root, const std::string& user, const std::string& password, int readLimit = 0)
    {
        static const char* kScript = "import sys\n"
                                     "from pyftpdlib.authorizers import DummyAuthorizer\n"
                                     "from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler\n"
                                     "from pyftpdlib.servers import FTPServer\n"
                                     "a = DummyAuthorizer()\n"
                                     "a.add_user(sys.argv[2], sys.argv[3], sys.argv[1], perm='elradfmwMT')\n"
                                     "h = FTPHandler\n"
                                     "h.authorizer = a\n"
                                     "if int(sys.argv[4]) > 0:\n"
                                     "    d = ThrottledDTPHandler\n"
                                     "    d.read_limit = int(sys.argv[4])\n"
                                     "    h.dtp_handler = d\n"
                                     "s = FTPServer(('127.0.0.1', 0), h)\n"
                                     "print(s.socket.getsockname()[1], flush=True)\n"
                                     "s.serve_forever()\n";
        int out[2];
        if (pipe(out) != 0)
            return -1;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(out[1], 1);
            close(out[0]);
            close(out[1]);
            std::string limit = std::to_string(readLimit);
            execl("/usr/bin/python3", "python3", "-c", kScript, root.c_str(), user.c_str(), password.c_str(),
                  limit.c_str(), (char*)nullptr);
            _exit(127);
        }
        close(out[1]);
        FILE* f = fdopen(out[0], "r");
        int port = -1;
        if (!f || fscanf(f, "%d", &port) != 1)
            port = -1;
        if (f)
            fclose(f);
        return port;
    }
    void Kill()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

private:
    pid_t m_pid = -1;
};

} // namespace cmstest
