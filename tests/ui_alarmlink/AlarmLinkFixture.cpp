#include "AlarmLinkFixture.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace linktest {

QStringList& Journal()
{
    static QStringList lines;
    return lines;
}

namespace {
// "dev$unit$index$n" split; false for another shape.
bool Split(const char* id, std::string* device, int* unit, int* n)
{
    const std::string s = id ? id : "";
    const size_t a = s.find('$'), b = s.find('$', a + 1), c = s.find('$', b + 1);
    if (a == std::string::npos || b == std::string::npos || c == std::string::npos)
        return false;
    *device = s.substr(0, a);
    *unit = std::atoi(s.substr(a + 1, b - a - 1).c_str());
    *n = std::atoi(s.substr(c + 1).c_str());
    return *n >= 1 && *n <= 40;
}
} // namespace

bool Devices::IsRight(const char* id, int right, int unitType)
{
    std::string device;
    int unit = 0, n = 0;
    if (!Split(id, &device, &unit, &n) || unit != unitType)
        return false;
    if (device == "d1")
        return true;
    return device == "d2" && right == 128 && n != 9;
}

int Devices::GetChnlDeviceInfo(const char* id, Wyn::DeviceInfo* out)
{
    std::string device;
    int unit = 0, n = 0;
    if (!Split(id, &device, &unit, &n) || (device != "d1" && device != "d2" && device != "d3" && device != "p1"))
        return -1;
    out->strDeviceId = device;
    out->strName = "Device " + device;
    out->nType = device == "p1" ? 801 : device == "d2" ? 196609 : 65538;
    return 0;
}

int Devices::GetChnlBaseInfo(const char* id, Wyn::ChannelInfo* out)
{
    Wyn::DeviceInfo d;
    if (GetChnlDeviceInfo(id, &d) != 0)
        return -1;
    out->strName = std::string("Channel ") + id;
    return 0;
}

Pavo::IPavoFuncBase* Entity::GetFuncMdl(int32_t type)
{
    if (type == 3)
        return &ptz;
    if (type == 20 && withPower)
        return &power;
    return nullptr;
}

Wyn::AlarmLinkInfo* Alarm(int source, int type, const std::map<std::string, int>& cameras,
                          const std::map<std::string, int>& outputs)
{
    auto* a = new Wyn::AlarmLinkInfo();
    a->m_strSourceId = "src-" + std::to_string(source);
    a->m_strSourceName = "Source " + std::to_string(source);
    a->m_nAlarmType = type;
    a->m_nAlarmTime = 1798500000;
    for (const auto& c : cameras)
        a->m_mapLinkVideo[c.first].m_nStayTime = c.second;
    for (const auto& o : outputs) {
        a->m_mapLinkAction[o.first].m_nStayTime = o.second;
        a->m_mapLinkAction[o.first].m_bAutoOpen = true;
    }
    return a;
}

} // namespace linktest

namespace {
int g_argc = 1;
char g_name[] = "ui_alarmlink";
char* g_argv[] = {g_name, nullptr};

// One QApplication for the suite, offscreen unless the test says otherwise,
// run in a folder of its own.
class LinkEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(g_argc, g_argv);
        m_dir = new QTemporaryDir;
        ASSERT_TRUE(m_dir->isValid());
        ASSERT_TRUE(QDir::setCurrent(m_dir->path()));
    }
    void TearDown() override
    {
        delete qApp;
        delete m_dir;
    }

private:
    QTemporaryDir* m_dir = nullptr;
};

const auto* g_env = ::testing::AddGlobalTestEnvironment(new LinkEnvironment);
} // namespace
