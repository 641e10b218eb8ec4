// Serial control keyboard: frame tables through Dispatch, and the whole path
// through a pseudo-terminal pair standing for the port.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "RealMonitorTestEnv.h"
#include "ui/RealMonitor/QNKBCommunicate.h"
#include "ui/RealMonitor/QNKBSerialPort.h"

using Wyn::QNKBCommunicate;

namespace {

QByteArray Frame(unsigned char command, unsigned char state, unsigned char param, unsigned char b1 = 0)
{
    QByteArray f(8, '\0');
    f[0] = char(0x90);
    f[1] = char(b1);
    f[2] = char(command);
    f[3] = char(state);
    f[4] = char(param);
    unsigned sum = 0;
    for (int i = 0; i < 7; ++i)
        sum += static_cast<unsigned char>(f[i]);
    f[7] = char(sum & 0xFF);
    return f;
}

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Every signal of the keyboard as one text, in emission order.
struct Recorder {
    explicit Recorder(QNKBCommunicate& k)
    {
        QObject::connect(&k, &QNKBCommunicate::sgnMsgSplitOrSelWnd, [this](int v, bool sel) {
            events << QStringLiteral("wnd(%1,%2)").arg(v).arg(sel ? "true" : "false");
        });
        QObject::connect(&k, &QNKBCommunicate::sgnMsgPtzOpr, [this](int op, int step, int value) {
            events << QStringLiteral("ptz(%1,%2,%3)").arg(op).arg(step).arg(value);
        });
    }
    QStringList events;
};

struct DispatchCase {
    const char* name;
    QByteArray frame;
    QStringList expected;
};

TEST(NkbDispatch, FramesGiveTheirWindowCommandsAndPtzOperations)
{
    const DispatchCase cases[] = {
        // Frames written out from the protocol's words.
        {"up press", Hex("900041013c00000e"), {"ptz(0,10,10)"}},
        {"up release", Hex("900041003c00000d"), {"ptz(0,-1,-1)"}},
        {"up, byte 7 off by one", Hex("900041013c00000f"), {}},
        {"row up", Frame(0x0A, 1, 0), {"wnd(-2,true)"}},
        {"row down", Frame(0x0B, 1, 0), {"wnd(-3,true)"}},
        {"left", Frame(0x0C, 1, 0), {"wnd(-1,true)"}},
        {"right", Frame(0x0D, 1, 0), {"wnd(0,true)"}},
        {"single/grid", Frame(0x0F, 1, 0), {"wnd(-4,true)"}},
        {"left released", Frame(0x0C, 0, 0), {}},
        {"split 1", Frame(0x1B, 1, 0), {"wnd(1,false)"}},
        {"split 4", Frame(0x1C, 1, 0), {"wnd(4,false)"}},
        {"split 9", Frame(0x1D, 1, 0), {"wnd(9,false)"}},
        {"split 16", Frame(0x1E, 1, 0), {"wnd(16,false)"}},
        {"split 16 released", Frame(0x1E, 0, 0), {}},
        {"split by number", Frame(0xA2, 1, 7), {"wnd(7,false)"}},
        {"select 5 press", Frame(0xA3, 1, 5), {"wnd(5,true)"}},
        {"select 5 release", Frame(0xA3, 0, 5), {"wnd(5,true)"}},
        {"select, state 2", Frame(0xA3, 2, 5), {}},
        {"down-right step 255/6", Frame(0x48, 1, 255), {"ptz(7,42,42)"}},
        {"north-east", Frame(0x47, 1, 12), {"ptz(5,2,2)"}},
        {"south-west", Frame(0x46, 1, 12), {"ptz(6,2,2)"}},
        {"zoom in", Frame(0x22, 1, 60), {"ptz(8,10,0)"}},
        {"zoom in released", Frame(0x22, 0, 60), {"ptz(8,-1,-1)"}},
        {"zoom in (I)", Frame(0x49, 1, 60), {"ptz(8,10,0)"}},
        {"zoom in (I) released", Frame(0x49, 0, 60), {"ptz(59,-1,-1)"}},
        {"zoom out (J) released", Frame(0x4A, 0, 0), {"ptz(59,-1,-1)"}},
        {"iris close", Frame(0x24, 1, 6), {"ptz(13,1,0)"}},
        {"go to preset 3", Frame(0x2E, 1, 3), {"ptz(17,0,3)"}},
        {"go to preset released", Frame(0x2E, 0, 3), {"ptz(59,-1,-1)"}},
        {"set preset 12", Frame(0x2D, 1, 12), {"ptz(18,2,12)"}},
        {"cruise 2 start", Frame(0x2B, 1, 2), {"ptz(24,0,2)"}},
        {"cruise stop", Frame(0x2B, 1, 0), {"ptz(25,0,0)"}},
        {"cruise released with 0", Frame(0x2B, 0, 0), {"ptz(25,-1,-1)"}},
        {"cruise released with 2", Frame(0x2B, 0, 2), {"ptz(24,-1,-1)"}},
        {"delete cruise", Frame(0x5A, 1, 4), {"ptz(28,0,4)"}},
        {"light", Frame(0x29, 1, 1), {"ptz(34,0,1)"}},
        {"auto rotation on", Frame(0x5D, 1, 1), {"ptz(36,0,0)"}},
        {"auto rotation off", Frame(0x5D, 1, 2), {"ptz(37,0,0)"}},
        {"menu open", Frame(0x30, 1, 0), {"ptz(45,0,0)"}},
        {"line scan stop", Frame(0x2A, 1, 0), {"ptz(53,0,0)"}},
        {"line scan start", Frame(0x5E, 1, 9), {"ptz(52,1,9)"}},
        {"track record", Frame(0x5B, 1, 2), {"ptz(54,0,2)"}},
        {"track run", Frame(0x2C, 1, 3), {"ptz(56,0,3)"}},
        {"track stop", Frame(0x2C, 1, 0), {"ptz(57,0,0)"}},
        {"more functions 0x7F", Frame(0x7F, 1, 5), {"ptz(59,0,0)"}},
        {"more functions '1'", Frame(0x31, 0, 5), {"ptz(59,-1,-1)"}},
        {"move, state 2", Frame(0x41, 2, 60), {}},
        {"ignored 0xFE", Frame(0xFE, 1, 1), {}},
        {"unknown 0x33", Frame(0x33, 1, 1), {}},
        {"unknown 0xA4", Frame(0xA4, 1, 1), {}},
    };
    for (const DispatchCase& c : cases) {
        QNKBCommunicate keyboard;
        Recorder rec(keyboard);
        keyboard.Dispatch(reinterpret_cast<const unsigned char*>(c.frame.constData()));
        EXPECT_EQ(rec.events, c.expected) << c.name;
    }
}

TEST(NkbSerialPort, PortNumbersMapToDevicesOfThePattern)
{
    qunsetenv("TOLVA_NKB_DEVICE");
    EXPECT_EQ(Wyn::QNKBSerialPort::PortName(3), QStringLiteral("COM3"));
    EXPECT_EQ(Wyn::QNKBSerialPort::DevicePath(3), QStringLiteral("/dev/ttyS2"));
    EXPECT_EQ(Wyn::QNKBSerialPort::DevicePath(12), QStringLiteral("/dev/ttyS11"));
    qputenv("TOLVA_NKB_DEVICE", "/tmp/kb/port%1");
    EXPECT_EQ(Wyn::QNKBSerialPort::DevicePath(1), QStringLiteral("/tmp/kb/port0"));
    qunsetenv("TOLVA_NKB_DEVICE");
    EXPECT_EQ(Wyn::QNKBSerialPort::Open(0), -1);
}

// A pseudo-terminal pair; the keyboard's port 3 is a link to its slave side.
class NkbPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[128] = {};
        ASSERT_EQ(openpty(&m_master, &m_slave, name, nullptr, nullptr), 0);
        m_slavePath = QString::fromLocal8Bit(name);
        m_dir = rmtest::WorkDir() + QStringLiteral("/nkb");
        QDir().mkpath(m_dir);
        QFile::remove(m_dir + QStringLiteral("/ttyS2"));
        ASSERT_TRUE(QFile::link(m_slavePath, m_dir + QStringLiteral("/ttyS2")));
        qputenv("TOLVA_NKB_DEVICE", (m_dir + QStringLiteral("/ttyS%1")).toLocal8Bit());
    }
    void TearDown() override
    {
        qunsetenv("TOLVA_NKB_DEVICE");
        ::close(m_master);
        ::close(m_slave);
    }

    // Port settings as the keyboard applies them (seen from the test's own slave descriptor).
    bool Configured() const
    {
        termios tio{};
        if (tcgetattr(m_slave, &tio) != 0)
            return false;
        return cfgetispeed(&tio) == B9600 && cfgetospeed(&tio) == B9600 && (tio.c_cflag & CSIZE) == CS8 &&
               !(tio.c_cflag & PARENB) && !(tio.c_cflag & CSTOPB) && (tio.c_cflag & CREAD) &&
               !(tio.c_lflag & (ICANON | ECHO)) && !(tio.c_iflag & (ICRNL | IXON));
    }
    // Descriptors of this process open on the slave side.
    int OpenOnSlave() const
    {
        int n = 0;
        for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System))
            if (fd.symLinkTarget() == m_slavePath)
                ++n;
        return n;
    }
    int Waiting() const
    {
        int n = -1;
        ioctl(m_slave, FIONREAD, &n);
        return n;
    }
    void Write(const QByteArray& bytes)
    {
        ASSERT_EQ(::write(m_master, bytes.constData(), size_t(bytes.size())), bytes.size());
    }
    void StartAndWaitConfigured(QNKBCommunicate& keyboard)
    {
        keyboard.StartNKB(true);
        keyboard.SetCOMPort(3);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Configured(); }, 10000));
    }

    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QString m_dir;
};

TEST_F(NkbPty, FramesBetweenGarbageGiveTheirActions)
{
    QNKBCommunicate keyboard;
    Recorder rec(keyboard);
    StartAndWaitConfigured(keyboard);
    EXPECT_EQ(OpenOnSlave(), 2);

    QByteArray bytes;
    bytes += Hex("0013");             // garbage
    bytes += Frame(0xA3, 1, 5);       // select window 5
    bytes += Hex("9001");             // a stray start byte
    bytes += Frame(0x1C, 1, 0);       // layout of 4
    bytes += Hex("900041013c00000f"); // bad checksum: refused
    bytes += Hex("ffff7e");
    bytes += Hex("900041013c00000e"); // up, step 10
    bytes += Hex("900041013c00000e"); // the same press repeated: dropped
    bytes += Hex("900041003c00000d"); // release
    bytes += Frame(0x44, 1, 30);      // right, step 5
    bytes += Frame(0x43, 1, 30);      // left: another continuous press
    bytes += Frame(0x44, 1, 30);      // right again passes
    bytes += Hex("90");               // a start byte with too few bytes after it
    bytes += Frame(0x2E, 1, 7);       // go to preset 7
    Write(bytes);

    const QStringList expected = {"wnd(5,true)", "wnd(4,false)", "ptz(0,10,10)", "ptz(0,-1,-1)",
                                  "ptz(3,5,5)",  "ptz(2,5,5)",   "ptz(3,5,5)",   "ptz(17,1,7)"};
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.events.size() >= expected.size(); }, 15000));
    EXPECT_EQ(rec.events, expected);
}

TEST_F(NkbPty, FrameSplitOverTwoReadsIsAssembled)
{
    QNKBCommunicate keyboard;
    Recorder rec(keyboard);
    StartAndWaitConfigured(keyboard);
    const QByteArray frame = Frame(0xA2, 1, 7);
    Write(frame.left(3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Waiting() == 0; }, 5000)); // the reader took the first part
    Write(frame.mid(3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.events.size() >= 1; }, 5000));
    EXPECT_EQ(rec.events, QStringList{"wnd(7,false)"});
}

TEST_F(NkbPty, PortZeroClosesThePortAndAnotherNumberOpensAgain)
{
    QNKBCommunicate keyboard;
    Recorder rec(keyboard);
    StartAndWaitConfigured(keyboard);
    ASSERT_EQ(OpenOnSlave(), 2);
    keyboard.SetCOMPort(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return OpenOnSlave() == 1; }, 5000)) << OpenOnSlave();

    // Idle: nothing read while no port is set.
    Write(Frame(0x1B, 1, 0));
    QTest::qWait(400);
    EXPECT_TRUE(rec.events.isEmpty());
    EXPECT_EQ(Waiting(), 8);

    keyboard.SetCOMPort(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return OpenOnSlave() == 2; }, 5000)) << OpenOnSlave();
    // Configuring purges what waited; a new frame goes through.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Waiting() == 0; }, 5000));
    Write(Frame(0x1D, 1, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rec.events.isEmpty(); }, 5000));
    EXPECT_EQ(rec.events.last(), QStringLiteral("wnd(9,false)"));
}

TEST_F(NkbPty, DisabledAtStartThenEnabledWithThePortOpensIt)
{
    QNKBCommunicate keyboard;
    Recorder rec(keyboard);
    keyboard.StartNKB(false);
    keyboard.SetCOMPort(3); // no reader yet: not kept
    QTest::qWait(300);
    EXPECT_EQ(OpenOnSlave(), 1);

    keyboard.StartNKB(true);
    keyboard.SetCOMPort(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Configured(); }, 10000));
    Write(Frame(0x0D, 1, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rec.events.isEmpty(); }, 5000));
    EXPECT_EQ(rec.events, QStringList{"wnd(0,true)"});
}

TEST_F(NkbPty, StopClosesThePortAndAnImmediateRestartReadsAgain)
{
    QNKBCommunicate keyboard;
    Recorder rec(keyboard);
    StartAndWaitConfigured(keyboard);
    keyboard.StartNKB(false);
    EXPECT_EQ(OpenOnSlave(), 1);
    // The line's settings are spoilt while the port is closed: once they are back, the reopened
    // port is configured, and its purge of waiting input is over.
    termios tio{};
    ASSERT_EQ(0, tcgetattr(m_slave, &tio));
    cfsetispeed(&tio, B1200);
    cfsetospeed(&tio, B1200);
    ASSERT_EQ(0, tcsetattr(m_slave, TCSANOW, &tio));
    ASSERT_FALSE(Configured());
    keyboard.StartNKB(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return OpenOnSlave() == 2; }, 5000)) << OpenOnSlave();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Configured() && Waiting() == 0; }, 5000));
    Write(Frame(0x0C, 1, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rec.events.isEmpty(); }, 5000));
    EXPECT_EQ(rec.events, QStringList{"wnd(-1,true)"});
}

TEST_F(NkbPty, DestroyingTheKeyboardClosesItsPort)
{
    {
        QNKBCommunicate keyboard;
        StartAndWaitConfigured(keyboard);
        EXPECT_EQ(OpenOnSlave(), 2);
    }
    EXPECT_EQ(OpenOnSlave(), 1);
}

} // namespace
