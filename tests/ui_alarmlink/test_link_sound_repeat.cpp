// A steady run of alarms that play a sound file through the linkage window:
// the objects the window leaves behind stay bounded, whatever the number of
// alarms (no sound device here, as on a console without one).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSound>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <mutex>
#include <unordered_set>

#include "AlarmLinkFixture.h"
#include "ui/AlarmLink/QAlarmLinkCtrl.h"

// Qt's hook table: a callback for every object made and destroyed.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

// The objects alive in the process while it is installed.
class ObjectCensus {
public:
    enum { kAddQObject = 3, kRemoveQObject = 4 };
    ObjectCensus()
    {
        s_self = this;
        m_add = qtHookData[kAddQObject];
        m_remove = qtHookData[kRemoveQObject];
        qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&Added);
        qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(&Removed);
    }
    ~ObjectCensus()
    {
        qtHookData[kAddQObject] = m_add;
        qtHookData[kRemoveQObject] = m_remove;
        s_self = nullptr;
    }
    long Alive()
    {
        std::lock_guard<std::mutex> g(m_lock);
        return long(m_alive.size());
    }

private:
    static void Added(QObject* o)
    {
        std::lock_guard<std::mutex> g(s_self->m_lock);
        s_self->m_alive.insert(o);
    }
    static void Removed(QObject* o)
    {
        std::lock_guard<std::mutex> g(s_self->m_lock);
        s_self->m_alive.erase(o);
    }
    static ObjectCensus* s_self;
    std::mutex m_lock;
    std::unordered_set<QObject*> m_alive;
    quintptr m_add = 0, m_remove = 0;
};
ObjectCensus* ObjectCensus::s_self = nullptr;

// A 16-bit mono PCM wave file of the given length.
bool WriteWave(const QString& path, double seconds)
{
    const quint32 rate = 22050, samples = quint32(seconds * rate), data = samples * 2;
    QByteArray b;
    auto u32 = [&b](quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&b](quint16 v) {
        b.append(char(v & 0xff));
        b.append(char(v >> 8));
    };
    b.append("RIFF");
    u32(36 + data);
    b.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    b.append("data");
    u32(data);
    for (quint32 i = 0; i < samples; ++i)
        u16(quint16((i / 20) % 2 ? 8000 : -8000));
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// Alarms one a tenth of a second, each with the scheme's sound file (longer
// than the gap, as the console's own alarm sound is against one alarm a
// second): after the first few the objects alive no longer grow with them.
TEST(LinkSoundRepeat, ObjectsStayBoundedUnderASteadyRunOfSoundAlarms)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Sound/sound_en"))));
    ASSERT_TRUE(WriteWave(dir.filePath(QStringLiteral("Sound/sound_en/alarm.wav")), 2.0));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));

    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping sound" : "sound once");
        Wyn::QAlarmLinkCtrl window;
        auto* alarm = linktest::Alarm(1, 300, {});
        alarm->m_nLoopCount = -1;
        alarm->m_bPlaySoundLoop = loop;
        alarm->m_strNoticeSound = "./Sound/sound_en/alarm.wav";
        ObjectCensus census;
        auto round = [&](int n) {
            for (int i = 0; i < n; ++i) {
                window.OnAlarmNotify(alarm);
                QTest::qWait(100);
            }
            QTest::qWait(500);
        };
        round(5);
        ASSERT_NE(window.CurrentSound(), nullptr);
        EXPECT_EQ(window.CurrentSound()->fileName(), dir.filePath(QStringLiteral("Sound/sound_en/alarm.wav")));
        const long settled = census.Alive();
        round(40);
        EXPECT_LT(census.Alive() - settled, 10) << "objects alive grew with the alarms";
        ASSERT_NE(window.CurrentSound(), nullptr);
        EXPECT_EQ(window.CurrentSound()->loops(), loop ? int(QSound::Infinite) : 1);
        window.OnDealALarmSound();
        alarm->release();
    }
    QDir::setCurrent(before);
}

} // namespace
