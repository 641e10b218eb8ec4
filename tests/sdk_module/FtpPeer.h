#pragma once
// A real FTP server (pyftpdlib) on a loopback port, serving a folder of its
// own with one account; uploads can be slowed to a crawl so that a test can
// cut the connection in the middle of one, the commands it receives written
// to a file, and the sizes it reports skewed.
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
    struct Options {
        int readLimit = 0;              // bytes per second of uploads (0: no limit)
        std::string host = "127.0.0.1"; // where it listens
        int port = 0;                   // 0: a free port
        std::string commandLog;         // every command line but PASS is appended here
        int sizeSkew = 0;               // added to every size the server reports
    };
    // The port, or -1.
    int Start(const std::string& root, const std::string& user, const std::string& password, int readLimit = 0)
    {
        Options o;
        o.readLimit = readLimit;
        return Start(root, user, password, o);
    }
    int Start(const std::string& root, const std::string& user, const std::string& password, const Options& o)
    {
        static const char* kScript = "import os, sys\n"
                                     "from pyftpdlib.authorizers import DummyAuthorizer\n"
                                     "from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler\n"
                                     "from pyftpdlib.servers import FTPServer\n"
                                     "root, user, pw, limit, host, port, log, skew = sys.argv[1:9]\n"
                                     "a = DummyAuthorizer()\n"
                                     "a.add_user(user, pw, root, perm='elradfmwMT')\n"
                                     "class H(FTPHandler):\n"
                                     "    def pre_process_command(self, line, cmd, arg):\n"
                                     "        if log and cmd != 'PASS':\n"
                                     "            with open(log, 'a') as f:\n"
                                     "                f.write(line + '\\n')\n"
                                     "        FTPHandler.pre_process_command(self, line, cmd, arg)\n"
                                     "    def ftp_SIZE(self, path):\n"
                                     "        if int(skew) == 0 or not os.path.isfile(path):\n"
                                     "            return FTPHandler.ftp_SIZE(self, path)\n"
                                     "        self.respond('213 %d' % (os.path.getsize(path) + int(skew)))\n"
                                     "H.authorizer = a\n"
                                     "if int(limit) > 0:\n"
                                     "    d = ThrottledDTPHandler\n"
                                     "    d.read_limit = int(limit)\n"
                                     "    H.dtp_handler = d\n"
                                     "s = FTPServer((host, int(port)), H)\n"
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
            std::string limit = std::to_string(o.readLimit), port = std::to_string(o.port),
                        skew = std::to_string(o.sizeSkew);
            execl("/usr/bin/python3", "python3", "-c", kScript, root.c_str(), user.c_str(), password.c_str(),
                  limit.c_str(), o.host.c_str(), port.c_str(), o.commandLog.c_str(), skew.c_str(), (char*)nullptr);
            _exit(127);
        }
        close(out[1]);
        FILE* f = fdopen(out[0], "r");
        int port = -1;
        if (!f || fscanf(f, "%d", &port) != 1)
            port = -1;
        if (f)
            fclose(f);
        if (port < 0)
            Kill();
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
