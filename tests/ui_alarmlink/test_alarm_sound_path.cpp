// Which sound file a scheme's path names: relative paths under the
// control's folder only, the "sound_zh" subfolder as the fallback, .wav only.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui/AlarmLink/AlarmSoundPath.h"

namespace {

TEST(AlarmSoundPath, OnlyExistingWavFilesUnderTheControlFolderPlay)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + QStringLiteral("/control");
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Sound/sound_zh")));
    for (const char* f : {"/Sound/alarm.wav", "/Sound/sound_zh/zh.wav", "/Sound/notes.txt", "/top.wav"}) {
        QFile file(root + QLatin1String(f));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    {
        QFile outside(dir.path() + QStringLiteral("/x.wav"));
        ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* path;
        const char* file; // under root, empty: nothing plays
        const char* why;
    };
    for (const Case& c :
         {Case{"./Sound/alarm.wav", "/Sound/alarm.wav", ""}, Case{".\\Sound\\alarm.wav", "/Sound/alarm.wav", ""},
          Case{"Sound\\alarm.wav", "/Sound/alarm.wav", ""}, Case{"top.wav", "/top.wav", ""},
          Case{"./Sound/zh.wav", "/Sound/sound_zh/zh.wav", ""}, Case{"./Sound/ALARM.WAV", "", "missing"},
          Case{"../x.wav", "", "leaves the folder"}, Case{"../../x.wav", "", "leaves the folder"},
          Case{"Sound/../../x.wav", "", "leaves the folder"}, Case{"C:\\x.wav", "", "absolute"},
          Case{"c:/x.wav", "", "absolute"}, Case{"/etc/x.wav", "", "absolute"}, Case{"\\x.wav", "", "absolute"},
          Case{"./Sound/notes.txt", "", "not a wav file"}, Case{"", "", "empty"}, Case{"./", "", "empty"},
          Case{"./Sound/none.wav", "", "missing"}}) {
        QString why;
        const QString got = Wyn::ResolveAlarmSoundPath(QString::fromUtf8(c.path), root, &why);
        EXPECT_EQ(got, *c.file ? QFileInfo(root + QLatin1String(c.file)).absoluteFilePath() : QString()) << c.path;
        EXPECT_EQ(why, QLatin1String(c.why)) << c.path;
    }
}

} // namespace
