#pragma once
// A private X server for tests that need real windows: the application on
// it, the server stopped at the end.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "tests/fakes/PrivateXvfb.h"

namespace testkit {

class XvfbEnvironment : public ::testing::Environment {
public:
    // screen as Xvfb takes it ("1600x900x24").
    XvfbEnvironment(const char* appName, const char* screen) : m_name(appName), m_x(screen) {}
    void SetUp() override
    {
        ASSERT_TRUE(m_x.Start()) << "Xvfb did not start";
        setenv("DISPLAY", m_x.Name().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        m_argv[0] = &m_name[0];
        new QApplication(m_argc, m_argv);
    }
    void TearDown() override { m_x.Stop(); }

private:
    std::string m_name;
    PrivateXvfb m_x;
    int m_argc = 1;
    char* m_argv[2] = {nullptr, nullptr};
};

} // namespace testkit
