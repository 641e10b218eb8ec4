#pragma once
// A private X server for tests that need real windows: Xvfb on the first free
// display of a range, the application on it, the server stopped at the end.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <string>

namespace testkit {

class XvfbEnvironment : public ::testing::Environment {
public:
    // Displays firstDisplay to lastDisplay - 1 are tried; screen as Xvfb takes it ("1600x900x24").
    XvfbEnvironment(const char* appName, int firstDisplay, int lastDisplay, const char* screen)
        : m_name(appName), m_first(firstDisplay), m_last(lastDisplay), m_screen(screen)
    {
    }
    void SetUp() override
    {
        int display = -1;
        struct stat st;
        for (int n = m_first; n < m_last && display < 0; ++n) {
            const std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            if (stat(sock.c_str(), &st) != 0 && stat(lock.c_str(), &st) != 0)
                display = n;
        }
        ASSERT_GE(display, 0);
        const std::string name = ":" + std::to_string(display);
        m_xvfb = fork();
        if (m_xvfb == 0) {
            execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", m_screen.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        ASSERT_GT(m_xvfb, 0);
        const std::string sock = "/tmp/.X11-unix/X" + std::to_string(display);
        for (int i = 0; i < 200 && stat(sock.c_str(), &st) != 0; ++i)
            usleep(50 * 1000);
        ASSERT_EQ(0, stat(sock.c_str(), &st)) << "Xvfb did not start";
        setenv("DISPLAY", name.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        m_argv[0] = &m_name[0];
        new QApplication(m_argc, m_argv);
    }
    void TearDown() override
    {
        if (m_xvfb > 0) {
            kill(m_xvfb, SIGTERM);
            waitpid(m_xvfb, nullptr, 0);
        }
    }

private:
    std::string m_name;
    int m_first, m_last;
    std::string m_screen;
    pid_t m_xvfb = -1;
    int m_argc = 1;
    char* m_argv[2] = {nullptr, nullptr};
};

} // namespace testkit
