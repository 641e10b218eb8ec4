// "Localcfg.ini": groups, keys and defaults; damaged files; a writer killed mid-write.
#include <csignal>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>

#include "KitTestEnv.h"
#include "qbx/DPrintLog.h"
#include "ui/common/DamagedFiles.h"
#include "ui/common/QLocalIni.h"
#include "ui/common/QLocalIniValue.h"

namespace {
enum Kind { Text, Int, Bool };

struct Setting {
    const char* group;
    const char* key;
    Kind kind;
    const char* def;   // the default the readers pass
    const char* value; // a value to write
    const char* line;  // the line the write leaves in the group's section
};

// Every group and key of the system with its kind and default.
const Setting kSettings[] = {
    {"Language", "type", Text, "1", "2", "type=2"},
    {"DST", "enable", Bool, "0", "1", "enable=1"},
    {"IPC", "ShowOne", Bool, "1", "0", "ShowOne=0"},
    {"DevinfoCompress", "compress", Bool, "1", "0", "compress=0"},
    {"OEM", "app", Text, "Tolva", "Guard", "app=Guard"},
    {"OEM", "version", Text, "3.0", "4.2", "version=4.2"},
    {"playback", "recordtype", Text, "2", "1", "recordtype=1"},
    {"playback", "videotype", Int, "0", "3", "videotype=3"},
    {"DevicePlaybackMode", "PlaybackMode", Text, "2", "1", "PlaybackMode=1"},
    {"LinkRecord", "RecordSource", Int, "3", "1", "RecordSource=1"},
    {"TaskConfig", "streamType", Int, "1", "2", "streamType=2"},
    {"TaskConfig", "spinTimes", Int, "10", "30", "spinTimes=30"},
    {"TVWallConfig", "streamType", Int, "1", "0", "streamType=0"},
    {"TVWallConfig", "spinTimes", Int, "10", "15", "spinTimes=15"},
    {"OpenWindows", "DeviceConfig", Text, "", "DEV1,DEV2", "DeviceConfig=\"DEV1,DEV2\""},
    {"SpiteWindows", "DeviceConfig", Text, "", "NVD", "DeviceConfig=NVD"},
    {"SpiteWindows", "NVDBigSrcCapBySub", Bool, "0", "1", "NVDBigSrcCapBySub=1"},
    {"AddFrame", "DeviceType", Text, "", "501", "DeviceType=501"},
    {"AlarmSchemeMaxNum", "maxnum", Text, "80", "120", "maxnum=120"},
    {"SystemEvent", "maxcount", Int, "1000", "500", "maxcount=500"},
    {"StateAlarm", "maxcount", Int, "1000", "2000", "maxcount=2000"},
    {"ManualRecord_Enable", "enable", Bool, "1", "0", "enable=0"},
    {"Login", "AllowPlainPassword", Bool, "0", "1", "AllowPlainPassword=1"},
};

QString Read(QLocalIni& ini, const Setting& s)
{
    const QString g = QString::fromLatin1(s.group), k = QString::fromLatin1(s.key);
    switch (s.kind) {
    case Int: return QString::number(ini.ReadInt(g, k, QString::fromLatin1(s.def).toInt()));
    case Bool: return ini.ReadBool(g, k, QString::fromLatin1(s.def) == QLatin1String("1")) ? "1" : "0";
    default: return ini.ReadString(g, k, QString::fromUtf8(s.def));
    }
}

void Write(QLocalIni& ini, const Setting& s)
{
    const QString g = QString::fromLatin1(s.group), k = QString::fromLatin1(s.key), v = QString::fromUtf8(s.value);
    switch (s.kind) {
    case Int: ini.WriteInt(g, k, v.toInt()); break;
    case Bool: ini.WriteBool(g, k, v == QLatin1String("1")); break;
    default: ini.WriteString(g, k, v); break;
    }
}

// The lines of one "[group]" section of the file.
QStringList Section(const QByteArray& file, const char* group)
{
    QStringList lines;
    bool inside = false;
    for (const QByteArray& raw : file.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inside = line == QStringLiteral("[%1]").arg(QLatin1String(group));
        else if (inside && !line.isEmpty())
            lines << line;
    }
    return lines;
}

QString LogText()
{
    return QString::fromUtf8(kittest::ReadFile(QString::fromLocal8Bit(qbx::DPrintLog::instance()->LogPath())));
}

const QString kPath = QStringLiteral("Localcfg.ini");
} // namespace

TEST(LocalIni, EveryKeyReadsItsDefaultAndWritesItsLine)
{
    QFile::remove(kPath);
    QLocalIni ini(kPath);
    for (const Setting& s : kSettings)
        EXPECT_EQ(Read(ini, s), QString::fromUtf8(s.def)) << s.group << "/" << s.key;
    for (const Setting& s : kSettings) {
        Write(ini, s);
        // The write is in the file before the reader goes away.
        EXPECT_TRUE(Section(kittest::ReadFile(kPath), s.group).contains(QString::fromUtf8(s.line)))
            << s.group << "/" << s.key << "\n"
            << kittest::ReadFile(kPath).toStdString();
    }
    QLocalIni again(kPath);
    for (const Setting& s : kSettings)
        EXPECT_EQ(Read(again, s), QString::fromUtf8(s.value)) << s.group << "/" << s.key;
}

TEST(LocalIni, HandWrittenFileReadsAsThePartSays)
{
    kittest::WriteFile(kPath, "[OEM]\napp=Guard,Pro\n[DST]\nenable=true\n[IPC]\nShowOne=1\n"
                              "[DevinfoCompress]\ncompress=0\n[big]\nn=8589934592\nbad=12ab\n");
    QLocalIni ini(kPath);
    EXPECT_EQ(ini.ReadString("OEM", "app", "Tolva"), QStringLiteral("Guard,Pro"));
    EXPECT_FALSE(ini.ReadBool("DST", "enable", true)) << "a stored \"true\" reads as false";
    EXPECT_TRUE(ini.ReadBool("IPC", "ShowOne", false));
    EXPECT_FALSE(ini.ReadBool("DevinfoCompress", "compress", true));
    EXPECT_TRUE(ini.ReadBool("Missing", "key", true));
    EXPECT_EQ(ini.ReadInt64("big", "n", 7), 8589934592LL);
    EXPECT_EQ(ini.ReadInt64("big", "bad", 7), 0);
    EXPECT_EQ(ini.ReadInt64("big", "none", 7), 7);
    ini.WriteInt64("big", "m", -5);
    EXPECT_TRUE(Section(kittest::ReadFile(kPath), "big").contains(QStringLiteral("m=-5")));
}

TEST(LocalIni, MissingEmptyOrRandomFileGivesDefaults)
{
    QByteArray noise(4096, '\0');
    QRandomGenerator gen(42);
    for (char& c : noise)
        c = char(gen.bounded(256));
    noise.replace('\n', '=');
    const QByteArray files[] = {QByteArray(), QByteArray(""), noise, QByteArray("[DST]\nenable=1\n\0\xff\xfe", 19)};
    for (int i = 0; i < 4; ++i) {
        QFile::remove(kPath);
        if (i > 0)
            kittest::WriteFile(kPath, files[i]);
        QLocalIni ini(kPath);
        for (const Setting& s : kSettings)
            EXPECT_EQ(Read(ini, s), QString::fromUtf8(s.def)) << "file " << i << " " << s.group << "/" << s.key;
    }
    EXPECT_TRUE(LogText().contains(QLatin1String("Localcfg.ini is corrupt, using defaults")));
    EXPECT_TRUE(LogText().contains(QLatin1String("Localcfg.ini is missing, using defaults")));
    // Writing over a damaged file leaves a clean one with the new value only.
    QLocalIni ini(kPath);
    ini.WriteInt("TaskConfig", "spinTimes", 12);
    QLocalIni again(kPath);
    EXPECT_EQ(again.ReadInt("TaskConfig", "spinTimes", 10), 12);
    EXPECT_EQ(again.ReadString("DST", "enable", "none"), QStringLiteral("none"));
}

// A damaged file is kept aside under a name of its own, never over a copy
// kept before, the operator is told, and the settings start from defaults.
TEST(LocalIni, ADamagedFileIsKeptAsideWithANotice)
{
    for (const QString& old : QDir().entryList({QStringLiteral("Localcfg.ini*")}))
        QFile::remove(old);
    DamagedFiles::TakeNotes();
    const QByteArray first("[Language]\ntype=2\n\0\xff\xfe garbage", 30);
    const QByteArray second("\x01\x02[Ftp]\xc3\x28", 9);
    // Cut inside a key: the reader would drop the last line without a word.
    const QByteArray cut("[Language]\ntype=2\n[Ftp]\nDefaultUser=guest\nDefaultPass");
    const struct {
        QByteArray bytes;
        QString kept;
    } damages[] = {{first, kPath + QStringLiteral(".bad")},
                   {second, kPath + QStringLiteral(".bad.2")},
                   {cut, kPath + QStringLiteral(".bad.3")}};
    for (const auto& d : damages) {
        kittest::WriteFile(kPath, d.bytes);
        {
            QLocalIni ini(kPath);
            EXPECT_EQ(ini.ReadString("Language", "type", "1"), QStringLiteral("1"));
            EXPECT_TRUE(ini.WriteString("OEM", "app", "Guard"));
        }
        EXPECT_EQ(kittest::ReadFile(d.kept), d.bytes) << d.kept.toStdString();
        const QStringList notes = DamagedFiles::TakeNotes();
        ASSERT_EQ(notes.size(), 1);
        EXPECT_EQ(notes.first(), QStringLiteral("The local settings file Localcfg.ini was damaged: it was kept as %1 "
                                                "and the settings are back to their defaults.")
                                     .arg(d.kept));
        // The new file holds what was written since, and nothing of the damaged one.
        EXPECT_EQ(kittest::ReadFile(kPath), QByteArray("[OEM]\napp=Guard\n"));
    }
    EXPECT_EQ(kittest::ReadFile(kPath + QStringLiteral(".bad")), first);
}

// A line without '=' is one QSettings cannot read: the other keys stay
// readable, and a write still lands (dropping that line).
TEST(LocalIni, FileWithAStrayLineKeepsItsKeysAndTakesWrites)
{
    QFile::remove(kPath);
    kittest::WriteFile(kPath, QByteArray("[Local]\nSerialPort=3\n\nC:\\Program Files\\x\n"));
    {
        QLocalIni ini(kPath);
        EXPECT_EQ(ini.ReadInt("Local", "SerialPort", 0), 3);
        EXPECT_TRUE(ini.WriteInt("TaskConfig", "spinTimes", 12));
        EXPECT_EQ(ini.ReadInt("TaskConfig", "spinTimes", 10), 12);
    }
    QLocalIni again(kPath);
    EXPECT_EQ(again.ReadInt("TaskConfig", "spinTimes", 10), 12);
    EXPECT_EQ(again.ReadInt("Local", "SerialPort", 0), 3);
    EXPECT_FALSE(kittest::ReadFile(kPath).contains("Program Files"));
}

TEST(LocalIni, WriterKilledMidWriteLeavesAWholeFile)
{
    const QString writer = qEnvironmentVariable("TOLVA_INI_WRITER");
    ASSERT_FALSE(writer.isEmpty());
    QFile::remove(kPath);
    {
        QLocalIni ini(kPath);
        ini.WriteString("OEM", "app", "Guard");
    }
    for (int round = 0; round < 6; ++round) {
        QProcess child;
        child.start(writer, {QDir::current().absoluteFilePath(kPath)});
        ASSERT_TRUE(child.waitForReadyRead(10000));
        ASSERT_TRUE(child.readAll().contains("writing"));
        // Let it get a few writes further than the last round, then kill it.
        const int target = round * 3 + 2;
        QDeadlineTimer deadline(20000);
        int seen = -1;
        while (!deadline.hasExpired()) {
            QSettings peek(kPath, QSettings::IniFormat);
            seen = peek.value("TaskConfig/spinTimes", -1).toInt();
            if (seen >= target)
                break;
        }
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(10000));
        ASSERT_GE(seen, target);

        QLocalIni ini(kPath);
        EXPECT_EQ(ini.ReadString("OEM", "app", "none"), QStringLiteral("Guard")) << "round " << round;
        const int n = ini.ReadInt("TaskConfig", "spinTimes", -1);
        const QString text = ini.ReadString("Filler", "text", QString());
        EXPECT_GE(n, target);
        EXPECT_TRUE(text == QString(20000, 'x') + QString::number(n) ||
                    text == QString(20000, 'x') + QString::number(n - 1))
            << "round " << round << " n " << n << " text size " << text.size();
    }
}

// Rewrites of the same size in quick succession (here on memory, where
// they fall within one millisecond) each read back.
TEST(LocalIni, QuickWritesOfTheSameSizeReadBack)
{
    const QString dir =
        QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    const QString path = dir + QStringLiteral("/tolva-ini-quick-%1.ini").arg(QCoreApplication::applicationPid());
    QFile::remove(path);
    {
        QLocalIni ini(path);
        for (int i = 0; i < 200; ++i) {
            ASSERT_TRUE(ini.WriteInt("TaskConfig", "spinTimes", i % 10));
            ASSERT_EQ(ini.ReadInt("TaskConfig", "spinTimes", -1), i % 10) << i;
        }
    }
    QFile::remove(path);
}

// A setting read again and again follows the file: written by the settings
// writer (quick rewrites of the same size too), edited in place, removed, or
// another file asked for.
TEST(LocalIniValue, FollowsTheFileItReads)
{
    const QString other = QStringLiteral("Other.ini");
    kittest::WriteFile(other, "[playback]\nrecordtype=7\n");
    enum Change { Remove, Write, Edit, None };
    struct Step {
        const char* what;
        Change change;
        const char* text; // the value written, or the file's bytes
        const QString* path;
        const char* expected;
    };
    const Step steps[] = {
        {"no file", Remove, "", &kPath, "2"},
        {"still none", None, "", &kPath, "2"},
        {"written", Write, "3", &kPath, "3"},
        {"the same again", None, "", &kPath, "3"},
        {"another file", None, "", &other, "7"},
        {"back to the first", None, "", &kPath, "3"},
        {"rewritten, same size", Write, "1", &kPath, "1"},
        {"rewritten again at once", Write, "4", &kPath, "4"},
        {"edited in place", Edit, "[playback]\nrecordtype=12\n", &kPath, "12"},
        {"key gone", Edit, "[playback]\nvideotype=3\n", &kPath, "2"},
        {"removed", Remove, "", &kPath, "2"},
    };
    QLocalIniValue value(QStringLiteral("playback"), QStringLiteral("recordtype"), QStringLiteral("2"));
    for (const Step& step : steps) {
        switch (step.change) {
        case Remove: QFile::remove(kPath); break;
        case Write: ASSERT_TRUE(QLocalIni(kPath).WriteString("playback", "recordtype", step.text)); break;
        case Edit: kittest::WriteFile(kPath, step.text); break;
        case None: break;
        }
        EXPECT_EQ(value.Read(*step.path), QString::fromLatin1(step.expected)) << step.what;
    }
    QFile::remove(other);
}
