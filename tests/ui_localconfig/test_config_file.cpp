// "Config.xml" as the parser reads and writes it, checked against files
// written out by hand in the file's own layout and read back with pugixml.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <pugixml.hpp>

#include "LocalConfigTestEnv.h"
#include "ui/common/DamagedFiles.h"
#include "ui/localconfig/CConfigParser.h"
#include "ui/localconfig/LocalConfigSection.h"

using namespace Wyn;
using lctest::PathIn;
using lctest::ReadFile;
using lctest::WriteFile;

namespace {

// The file a first start writes, @ standing for the working folder.
const char kDefaults[] =
    "<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>\n"
    "<WndShowInfo>\n\t<FPS>1</FPS>\n\t<ErrorInfo>1</ErrorInfo>\n</WndShowInfo>\n"
    "<BaseSettingInfo>\n\t<SplitNum>4</SplitNum>\n\t<AutoAdapt>1</AutoAdapt>\n"
    "\t<StreamType>1</StreamType>\n\t<MultiCast>0</MultiCast>\n\t<ConnectType>1</ConnectType>\n"
    "\t<NetTimeAdjust>0</NetTimeAdjust>\n\t<VideoCutiontime>1500</VideoCutiontime>\n"
    "\t<InstantPlayback>0</InstantPlayback>\n\t<PlaybackTime>15</PlaybackTime>\n"
    "\t<PtzBtnShow>0</PtzBtnShow>\n\t<PlayMode>3</PlayMode>\n"
    "\t<ShowDepWithoutDev>0</ShowDepWithoutDev>\n\t<PlaybackPreView>0</PlaybackPreView>\n"
    "\t<TimeFormat>12</TimeFormat>\n\t<DblkChage2MainStream>0</DblkChage2MainStream>\n"
    "\t<OpenStateOffSound>0</OpenStateOffSound>\n\t<StateOffSoundTimes>1</StateOffSoundTimes>\n"
    "\t<AutoRun>0</AutoRun>\n\t<EnableNKBControl>0</EnableNKBControl>\n"
    "\t<SerialPort>4</SerialPort>\n\t<EnableLargePicAdjustment>1</EnableLargePicAdjustment>\n"
    "\t<StartupPreviewType>0</StartupPreviewType>\n</BaseSettingInfo>\n"
    "<PicAccessInfo>\n\t<Silence>0</Silence>\n\t<ContinueNum>3</ContinueNum>\n"
    "\t<TimeSpan>2000</TimeSpan>\n\t<Path>@/Picture/</Path>\n\t<FtpPath></FtpPath>\n"
    "\t<FtpUseName>guest</FtpUseName>\n\t<Format>0</Format>\n</PicAccessInfo>\n"
    "<RecordConfig>\n\t<MaxTime>30</MaxTime>\n\t<CardRecordTime>20</CardRecordTime>\n"
    "\t<RecPath>@/Record/</RecPath>\n\t<RecMaxSize>1024</RecMaxSize>\n</RecordConfig>\n"
    "<AlarmInfo>\n\t<ShowNum>1000</ShowNum>\n\t<ShowAlarmFloatWnd>0</ShowAlarmFloatWnd>\n"
    "</AlarmInfo>\n"
    "<TalkConfInfo>\n\t<AutoAdjustTalk>0</AutoAdjustTalk>\n</TalkConfInfo>\n"
    "<ShowSetting>\n\t<AutoLoginBtn>0</AutoLoginBtn>\n\t<AlarmFtWndBtn>1</AlarmFtWndBtn>\n"
    "\t<ShowVideoLinkTime>1</ShowVideoLinkTime>\n</ShowSetting>\n"
    "<ProgressModule>\n\t<ScaleColor></ScaleColor>\n\t<ProgressColor></ProgressColor>\n"
    "</ProgressModule>\n"
    "<SmartWnd>\n\t<FrameBgClr></FrameBgClr>\n\t<FrameLineClr></FrameLineClr>\n"
    "\t<VideoBgClr></VideoBgClr>\n\t<VideoTextClr></VideoTextClr>\n"
    "\t<VideoBgPixmap></VideoBgPixmap>\n\t<LocalResBgPixmap></LocalResBgPixmap>\n</SmartWnd>\n"
    "<AlarmSchedule>\n\t<GetAlarmLinkActionChannel>0</GetAlarmLinkActionChannel>\n"
    "\t<AlarmAutoDisplayPicture>0</AlarmAutoDisplayPicture>\n</AlarmSchedule>\n"
    "<SMSConfig>\n\t<SMSDevice_SN></SMSDevice_SN>\n\t<SMS_ComSerial>1</SMS_ComSerial>\n"
    "\t<SMS_ComConfig>9600,N,8,1</SMS_ComConfig>\n</SMSConfig>\n"
    "<TaskConfig>\n\t<ShowLastFrame>0</ShowLastFrame>\n\t<AutoStartLastTask>0</AutoStartLastTask>\n"
    "\t<LastTaskId>0</LastTaskId>\n</TaskConfig>\n";

// A file in the written layout with a value of its own in every setting.
const char kOwn[] = "<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>\n"
                    "<WndShowInfo>\n\t<FPS>0</FPS>\n\t<ErrorInfo>1</ErrorInfo>\n</WndShowInfo>\n"
                    "<BaseSettingInfo>\n\t<SplitNum>16</SplitNum>\n\t<AutoAdapt>0</AutoAdapt>\n"
                    "\t<StreamType>3</StreamType>\n\t<MultiCast>1</MultiCast>\n\t<ConnectType>0</ConnectType>\n"
                    "\t<NetTimeAdjust>1</NetTimeAdjust>\n\t<VideoCutiontime>800</VideoCutiontime>\n"
                    "\t<InstantPlayback>1</InstantPlayback>\n\t<PlaybackTime>30</PlaybackTime>\n"
                    "\t<PtzBtnShow>1</PtzBtnShow>\n\t<PlayMode>4</PlayMode>\n"
                    "\t<ShowDepWithoutDev>1</ShowDepWithoutDev>\n\t<PlaybackPreView>1</PlaybackPreView>\n"
                    "\t<TimeFormat>24</TimeFormat>\n\t<DblkChage2MainStream>1</DblkChage2MainStream>\n"
                    "\t<OpenStateOffSound>1</OpenStateOffSound>\n\t<StateOffSoundTimes>5</StateOffSoundTimes>\n"
                    "\t<AutoRun>1</AutoRun>\n\t<EnableNKBControl>1</EnableNKBControl>\n"
                    "\t<SerialPort>7</SerialPort>\n\t<EnableLargePicAdjustment>0</EnableLargePicAdjustment>\n"
                    "\t<StartupPreviewType>2</StartupPreviewType>\n</BaseSettingInfo>\n"
                    "<PicAccessInfo>\n\t<Silence>1</Silence>\n\t<ContinueNum>5</ContinueNum>\n"
                    "\t<TimeSpan>500</TimeSpan>\n\t<Path>/srv/\xe5\x9b\xbe\xe7\x89\x87/</Path>\n"
                    "\t<FtpPath>127.0.0.1/pics</FtpPath>\n"
                    "\t<FtpUseName>uploader</FtpUseName>\n\t<Format>1</Format>\n</PicAccessInfo>\n"
                    "<RecordConfig>\n\t<MaxTime>10</MaxTime>\n\t<CardRecordTime>40</CardRecordTime>\n"
                    "\t<RecPath>/srv/\xe5\xbd\x95\xe5\x83\x8f/</RecPath>\n\t<RecMaxSize>512</RecMaxSize>\n"
                    "</RecordConfig>\n"
                    "<AlarmInfo>\n\t<ShowNum>200</ShowNum>\n\t<ShowAlarmFloatWnd>1</ShowAlarmFloatWnd>\n"
                    "</AlarmInfo>\n"
                    "<TalkConfInfo>\n\t<AutoAdjustTalk>1</AutoAdjustTalk>\n</TalkConfInfo>\n"
                    "<ShowSetting>\n\t<AutoLoginBtn>1</AutoLoginBtn>\n\t<AlarmFtWndBtn>1</AlarmFtWndBtn>\n"
                    "\t<ShowVideoLinkTime>0</ShowVideoLinkTime>\n</ShowSetting>\n"
                    "<ProgressModule>\n\t<ScaleColor>#112233</ScaleColor>\n\t<ProgressColor>#445566</ProgressColor>\n"
                    "</ProgressModule>\n"
                    "<SmartWnd>\n\t<FrameBgClr>#010203</FrameBgClr>\n\t<FrameLineClr>#040506</FrameLineClr>\n"
                    "\t<VideoBgClr>#070809</VideoBgClr>\n\t<VideoTextClr>#0A0B0C</VideoTextClr>\n"
                    "\t<VideoBgPixmap>bg.png</VideoBgPixmap>\n\t<LocalResBgPixmap>res.png</LocalResBgPixmap>\n"
                    "</SmartWnd>\n"
                    "<AlarmSchedule>\n\t<GetAlarmLinkActionChannel>1</GetAlarmLinkActionChannel>\n"
                    "\t<AlarmAutoDisplayPicture>1</AlarmAutoDisplayPicture>\n</AlarmSchedule>\n"
                    "<SMSConfig>\n\t<SMSDevice_SN>123456789012345</SMSDevice_SN>\n"
                    "\t<SMS_ComSerial>3</SMS_ComSerial>\n\t<SMS_ComConfig>4800,E,7,2</SMS_ComConfig>\n"
                    "</SMSConfig>\n"
                    "<TaskConfig>\n\t<ShowLastFrame>1</ShowLastFrame>\n\t<AutoStartLastTask>1</AutoStartLastTask>\n"
                    "\t<LastTaskId>77</LastTaskId>\n</TaskConfig>\n";

QByteArray Defaults()
{
    return QByteArray(kDefaults).replace('@', QDir::currentPath().toUtf8());
}

class ConfigFile : public ::testing::Test {
protected:
    void SetUp() override { lctest::ClearConfig(); }
    void TearDown() override { lctest::ClearConfig(); }
    QString path = PathIn(QStringLiteral("Config.xml"));
};

} // namespace

TEST_F(ConfigFile, FirstStartWritesTheDefaultsInTheFilesOwnLayout)
{
    CConfigParser parser;
    EXPECT_EQ(0, parser.Load(path));
    const QByteArray written = ReadFile(path);
    EXPECT_EQ(Defaults().toStdString(), written.toStdString());
    EXPECT_FALSE(written.contains("FtpPassWord"));
    EXPECT_FALSE(written.contains("DownLoadPath"));
    EXPECT_EQ(4, parser.GetIntConfigInfo(CFG_SPLIT_NUM));
    EXPECT_EQ(0, parser.GetIntConfigInfo(CFG_ALARM_FLOAT_WND));
    for (int key = 1; key <= 49; ++key)
        EXPECT_EQ(key == 28 || key == 35 || key == 39, parser.IsChanged(key)) << key;

    // The password stays out of the file, beside it and readable by its owner only.
    struct stat st;
    const QByteArray secret = CConfigParser::FtpPasswordPath(path).toLocal8Bit();
    ASSERT_EQ(0, stat(secret.constData(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);
    EXPECT_EQ(QByteArray("\nguest\n"), ReadFile(CConfigParser::FtpPasswordPath(path)));
}

TEST_F(ConfigFile, PugixmlReadsTwelveSectionsInOrderWithOneTabPerLevel)
{
    CConfigParser parser;
    ASSERT_EQ(0, parser.Load(path));
    const QByteArray bytes = ReadFile(path);
    // A strict XML reader refuses the file (capitalised declaration, twelve roots); pugixml takes it.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(bytes.constData(), size_t(bytes.size())));
    std::vector<std::string> names;
    for (pugi::xml_node n : doc.children())
        names.push_back(n.name());
    const std::vector<std::string> order = {"WndShowInfo", "BaseSettingInfo", "PicAccessInfo", "RecordConfig",
                                            "AlarmInfo",   "TalkConfInfo",    "ShowSetting",   "ProgressModule",
                                            "SmartWnd",    "AlarmSchedule",   "SMSConfig",     "TaskConfig"};
    EXPECT_EQ(order, names);
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.isEmpty())
            continue;
        const bool section = line.startsWith('<') && !line.startsWith("<?");
        EXPECT_TRUE(section || line.startsWith("<?xml") || (line.startsWith("\t<") && line[1] != '\t'))
            << line.constData();
    }
}

TEST_F(ConfigFile, AFileInTheWrittenLayoutSavesBackByteForByte)
{
    ASSERT_TRUE(WriteFile(path, kOwn));
    CConfigParser parser;
    ASSERT_EQ(0, parser.Load(path));
    ASSERT_TRUE(parser.Save());
    EXPECT_EQ(std::string(kOwn), ReadFile(path).toStdString());

    CConfigParser again;
    ASSERT_EQ(0, again.Load(path));
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(std::string(kOwn), ReadFile(path).toStdString());
    EXPECT_EQ(QString::fromUtf8("/srv/\xe5\x9b\xbe\xe7\x89\x87/"), again.GetStrConfigInfo(CFG_PIC_FOLDER));
}

TEST_F(ConfigFile, ReadingTakesNumbersSwitchesAndMissingSettingsAsTheFileSays)
{
    // First a file that sets every colour, then one whose sections name a single setting each.
    ASSERT_TRUE(WriteFile(path, kOwn));
    CConfigParser parser;
    ASSERT_EQ(0, parser.Load(path));
    ASSERT_TRUE(WriteFile(path, "<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>\n"
                                "<WndShowInfo><FPS>2</FPS><ErrorInfo>abc</ErrorInfo></WndShowInfo>\n"
                                "<BaseSettingInfo><SplitNum>9</SplitNum><splitnum>25</splitnum>"
                                "<TimeFormat>13</TimeFormat><PlayMode>2</PlayMode><PlayMode>1</PlayMode>"
                                "<StreamType>99999999999</StreamType><Unknown>1</Unknown></BaseSettingInfo>\n"
                                "<SmartWnd><FrameBgClr>#FFFFFF</FrameBgClr></SmartWnd>\n"));
    ASSERT_EQ(0, parser.Load(path));
    EXPECT_EQ(1, parser.GetIntConfigInfo(CFG_SHOW_FPS));
    EXPECT_EQ(0, parser.GetIntConfigInfo(CFG_SHOW_ERROR_INFO));
    EXPECT_EQ(9, parser.GetIntConfigInfo(CFG_SPLIT_NUM));
    EXPECT_EQ(24, parser.GetIntConfigInfo(CFG_TIME_FORMAT));
    EXPECT_EQ(1, parser.GetIntConfigInfo(CFG_PLAY_MODE)) << "the later element wins";
    EXPECT_EQ(2147483647, parser.GetIntConfigInfo(CFG_STREAM_TYPE));
    // The rest of BaseSettingInfo takes its defaults; SmartWnd keeps what it held.
    EXPECT_EQ(1, parser.GetIntConfigInfo(CFG_AUTO_ADAPT));
    EXPECT_EQ(0, parser.GetIntConfigInfo(CFG_MULTICAST));
    EXPECT_EQ(4, parser.GetIntConfigInfo(CFG_KEYBOARD_PORT));
    // SmartWnd has no getter: its colours are what the next save writes.
    ASSERT_TRUE(parser.Save());
    const QByteArray saved = ReadFile(path);
    EXPECT_TRUE(saved.contains("<FrameBgClr>#FFFFFF</FrameBgClr>"));
    EXPECT_TRUE(saved.contains("<FrameLineClr>#040506</FrameLineClr>"));
    EXPECT_TRUE(saved.contains("<LocalResBgPixmap>res.png</LocalResBgPixmap>"));
    // Sections the file lacks keep their values.
    EXPECT_EQ(200, parser.GetIntConfigInfo(CFG_ALARM_SHOW_NUM));
    EXPECT_EQ(77, parser.GetIntConfigInfo(CFG_LAST_TASK_ID));
}

TEST_F(ConfigFile, SplitNumberOfTheLoadStaysUntilTheNextLoad)
{
    ASSERT_TRUE(WriteFile(path, QByteArray(kOwn).replace("<SplitNum>16<", "<SplitNum>9<")));
    CConfigParser parser;
    ASSERT_EQ(0, parser.Load(path));
    BaseSettingInfo base = parser.GetBaseSettingInfo();
    base.SplitNum = 16;
    parser.SetBaseSettingInfo(base);
    ASSERT_TRUE(parser.Save());
    EXPECT_EQ(9, parser.GetIntConfigInfo(CFG_SPLIT_NUM));
    EXPECT_TRUE(ReadFile(path).contains("<SplitNum>16</SplitNum>"));
    ASSERT_EQ(0, parser.Load(path));
    EXPECT_EQ(16, parser.GetIntConfigInfo(CFG_SPLIT_NUM));
}

TEST_F(ConfigFile, KeysReadByNumberAndSettersByKey)
{
    ASSERT_TRUE(WriteFile(path, kOwn));
    CConfigParser parser;
    ASSERT_EQ(0, parser.Load(path));
    EXPECT_EQ(-1, parser.GetIntConfigInfo(CFG_PIC_FOLDER));
    EXPECT_EQ(QString(), parser.GetStrConfigInfo(CFG_PIC_FORMAT));
    EXPECT_EQ(QString(), parser.GetStrConfigInfo(CFG_DOWNLOAD_FOLDER));
    for (int key : {0, 50, -3})
        EXPECT_EQ(-1, parser.GetIntConfigInfo(key));

    parser.SetIntConfigInfo(CFG_AUTO_RUN, 0);
    EXPECT_TRUE(ReadFile(path).contains("<AutoRun>0</AutoRun>"));
    parser.SetIntConfigInfo(CFG_AUTO_RUN, 5);
    EXPECT_EQ(1, parser.GetIntConfigInfo(CFG_AUTO_RUN));
    EXPECT_TRUE(ReadFile(path).contains("<AutoRun>1</AutoRun>"));
    parser.SetIntConfigInfo(CFG_VIDEO_CUSHION_TIME, 100);
    EXPECT_EQ(800, parser.GetIntConfigInfo(CFG_VIDEO_CUSHION_TIME));
    parser.SetStrConfigInfo(CFG_FTP_PASSWORD, QStringLiteral("s3cret"));
    EXPECT_FALSE(ReadFile(path).contains("s3cret"));
    EXPECT_EQ(QByteArray("\ns3cret\n"), ReadFile(CConfigParser::FtpPasswordPath(path)));

    // Storing a section twice: the first store marks what differed, the second clears it.
    PicAccessInfo pic = parser.GetPicAccessInfo();
    pic.ContinueNum = 9;
    parser.SetPicAccessInfo(pic);
    EXPECT_TRUE(parser.IsChanged(CFG_CAPTURE_COUNT));
    EXPECT_FALSE(parser.IsChanged(CFG_CAPTURE_SPAN));
    parser.SetPicAccessInfo(pic);
    EXPECT_FALSE(parser.IsChanged(CFG_CAPTURE_COUNT));
}

TEST_F(ConfigFile, AnOldPasswordElementMovesBesideTheFileAtTheNextSave)
{
    ASSERT_TRUE(WriteFile(path, QByteArray(kOwn).replace("\t<Format>1</Format>",
                                                         "\t<FtpPassWord>oldpw</FtpPassWord>\n\t<Format>1</Format>")));
    CConfigParser parser;
    ASSERT_EQ(0, parser.Load(path));
    EXPECT_EQ(QStringLiteral("oldpw"), parser.GetStrConfigInfo(CFG_FTP_PASSWORD));
    ASSERT_TRUE(parser.Save());
    EXPECT_EQ(std::string(kOwn), ReadFile(path).toStdString());
    EXPECT_EQ(QByteArray("\noldpw\n"), ReadFile(CConfigParser::FtpPasswordPath(path)));
    CConfigParser later;
    ASSERT_EQ(0, later.Load(path));
    EXPECT_EQ(QStringLiteral("oldpw"), later.GetStrConfigInfo(CFG_FTP_PASSWORD));
}

TEST_F(ConfigFile, AFileWithoutWndShowInfoIsRefusedAndLeftAlone)
{
    const QByteArray file = "<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>\n"
                            "<BaseSettingInfo>\n\t<SplitNum>9</SplitNum>\n</BaseSettingInfo>\n";
    ASSERT_TRUE(WriteFile(path, file));
    CConfigParser parser;
    EXPECT_EQ(-1, parser.Load(path));
    EXPECT_EQ(4, parser.GetIntConfigInfo(CFG_SPLIT_NUM));
    EXPECT_EQ(file, ReadFile(path));
    // Sections before the first WndShowInfo are not read.
    ASSERT_TRUE(WriteFile(path, file + "<WndShowInfo><FPS>0</FPS></WndShowInfo>"));
    EXPECT_EQ(0, parser.Load(path));
    EXPECT_EQ(4, parser.GetIntConfigInfo(CFG_SPLIT_NUM));
    EXPECT_EQ(0, parser.GetIntConfigInfo(CFG_SHOW_FPS));
}

TEST_F(ConfigFile, BrokenFilesAreKeptAsideAndReplacedByDefaults)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {{"not XML", "this is not a settings file"},
                 {"cut inside its first section", QByteArray(kOwn).left(80)},
                 {"10 MB of text", QByteArray(10 * 1024 * 1024, 'x')},
                 {"binary", QByteArray("\x00\xff\xfe<\x01", 5)}};
    for (const Case& c : cases) {
        lctest::ClearConfig();
        ASSERT_TRUE(WriteFile(path, c.bytes));
        CConfigParser parser;
        EXPECT_EQ(0, parser.Load(path)) << c.what;
        EXPECT_EQ(c.bytes, ReadFile(path + QStringLiteral(".bad"))) << c.what;
        EXPECT_EQ(Defaults().toStdString(), ReadFile(path).toStdString()) << c.what;
    }
}

// A damaged file keeps the sections it still holds whole; each damaged copy
// is kept under a name of its own, and the operator is told each time.
TEST_F(ConfigFile, DamagedFilesKeepWhatStillReadsAndEveryCopy)
{
    DamagedFiles::TakeNotes();
    const QByteArray own(kOwn);
    // Cut inside BaseSettingInfo: WndShowInfo is whole, the rest is not.
    const QByteArray cut = own.left(own.indexOf("<AutoRun>"));
    ASSERT_TRUE(WriteFile(path, cut));
    CConfigParser parser;
    EXPECT_EQ(0, parser.Load(path));
    EXPECT_EQ(0, parser.GetIntConfigInfo(CFG_SHOW_FPS));  // read from the whole section
    EXPECT_EQ(4, parser.GetIntConfigInfo(CFG_SPLIT_NUM)); // the cut one's 16 is not taken
    EXPECT_EQ(cut, ReadFile(path + QStringLiteral(".bad")));
    CConfigParser reread;
    ASSERT_EQ(0, reread.Load(path));
    EXPECT_EQ(0, reread.GetIntConfigInfo(CFG_SHOW_FPS));
    QStringList notes = DamagedFiles::TakeNotes();
    ASSERT_EQ(1, notes.size());
    EXPECT_EQ(QStringLiteral("The local settings file Config.xml was damaged: it was kept as %1; the settings that "
                             "could still be read are kept, the others are back to their defaults.")
                  .arg(path + QStringLiteral(".bad")),
              notes.first());

    // A second damaged file, nothing of it whole: the first copy stays.
    const QByteArray broken = "<WndShowInfo><FPS>0</FPS>";
    ASSERT_TRUE(WriteFile(path, broken));
    CConfigParser second;
    EXPECT_EQ(0, second.Load(path));
    EXPECT_EQ(cut, ReadFile(path + QStringLiteral(".bad")));
    EXPECT_EQ(broken, ReadFile(path + QStringLiteral(".bad.2")));
    EXPECT_EQ(Defaults().toStdString(), ReadFile(path).toStdString());
    notes = DamagedFiles::TakeNotes();
    ASSERT_EQ(1, notes.size());
    EXPECT_EQ(QStringLiteral("The local settings file Config.xml was damaged: it was kept as %1 and the settings are "
                             "back to their defaults.")
                  .arg(path + QStringLiteral(".bad.2")),
              notes.first());
}

// "Localcfg.ini" holding the default FTP password is made its owner's only
// when read; one without it keeps its mode.
TEST_F(ConfigFile, ALocalFileWithTheFtpPasswordBecomesOwnerOnly)
{
    const QString ini = QDir::current().filePath(QStringLiteral("Localcfg.ini"));
    const struct {
        QByteArray bytes;
        QString password;
        unsigned mode;
    } cases[] = {
        {"[Ftp]\nDefaultUser=up\n", QStringLiteral("guest"), 0644u},
        {"[Ftp]\nDefaultUser=up\nDefaultPassword=s3cret\n", QStringLiteral("s3cret"), 0600u},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFile(ini, c.bytes));
        ASSERT_EQ(0, chmod(QFile::encodeName(ini).constData(), 0644));
        EXPECT_EQ(c.password, DefaultFtpPassword());
        struct stat st;
        ASSERT_EQ(0, stat(QFile::encodeName(ini).constData(), &st));
        EXPECT_EQ(c.mode, st.st_mode & 0777u) << c.bytes.toStdString();
    }
    QFile::remove(ini);
}

TEST_F(ConfigFile, ManySettingsAndAnUnwritableFolderLoadWithoutHarm)
{
    QByteArray big = "<WndShowInfo>";
    for (int i = 0; i < 200000; ++i)
        big += "<FPS>" + QByteArray::number(i % 2) + "</FPS><Other" + QByteArray::number(i) + "/>";
    big += "</WndShowInfo>";
    ASSERT_TRUE(WriteFile(path, big));
    CConfigParser parser;
    EXPECT_EQ(0, parser.Load(path));
    EXPECT_EQ(1, parser.GetIntConfigInfo(CFG_SHOW_FPS));

    // A folder that does not exist, and a folder standing where the file should be.
    CConfigParser nowhere;
    const QString missing = PathIn(QStringLiteral("no-such-folder/Config.xml"));
    EXPECT_EQ(0, nowhere.Load(missing));
    EXPECT_FALSE(nowhere.Save());
    EXPECT_FALSE(QFile::exists(missing));
    // The folder is kept aside as it stands, with what it holds; the settings take the file's place.
    ASSERT_TRUE(QDir(lctest::WorkDir()).mkpath(QStringLiteral("folder/Config.xml/inside")));
    CConfigParser blocked;
    EXPECT_EQ(0, blocked.Load(PathIn(QStringLiteral("folder/Config.xml"))));
    EXPECT_TRUE(QFileInfo(PathIn(QStringLiteral("folder/Config.xml.bad/inside"))).isDir());
    EXPECT_TRUE(QFileInfo(PathIn(QStringLiteral("folder/Config.xml"))).isFile());
    EXPECT_EQ(4, blocked.GetIntConfigInfo(CFG_SPLIT_NUM));
    QDir(PathIn(QStringLiteral("folder"))).removeRecursively();
}

// Settings carried from a program folder that cannot be written name its picture
// folder: that folder gives way to the one of the settings in use; a picture
// folder that can be written, or one outside the program folder, stays.
TEST_F(ConfigFile, AnUnwritablePictureFolderOfTheProgramFolderGivesWayToTheSettingsOne)
{
    const QString program = QCoreApplication::applicationDirPath();
    const QString blocker = program + QStringLiteral("/picture-blocker");
    ASSERT_TRUE(WriteFile(blocker, "a file where a folder would be"));
    const QString outside = PathIn(QStringLiteral("picture-blocker"));
    ASSERT_TRUE(WriteFile(outside, "a file where a folder would be"));
    const struct {
        QString path, read;
    } cases[] = {
        {blocker + QStringLiteral("/Picture/"), CConfigParser::DefaultPicFolder()},
        {program + QStringLiteral("/Picture-of-the-test/"), program + QStringLiteral("/Picture-of-the-test/")},
        {outside + QStringLiteral("/Picture/"), outside + QStringLiteral("/Picture/")},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFile(path, "<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>\n<WndShowInfo>\n\t<FPS>1</FPS>\n"
                                    "</WndShowInfo>\n<PicAccessInfo>\n\t<Path>" +
                                        c.path.toUtf8() + "</Path>\n</PicAccessInfo>\n"));
        CConfigParser parser;
        ASSERT_EQ(0, parser.Load(path));
        EXPECT_EQ(c.read.toStdString(), parser.GetStrConfigInfo(CFG_PIC_FOLDER).toStdString()) << c.path.toStdString();
    }
    QFile::remove(blocker);
    QFile::remove(outside);
}

// Whatever stands where the settings should be and does not read whole is
// kept aside as it was found and the operator is told; the settings that
// still read are kept.
TEST_F(ConfigFile, EveryDamagedFormOfTheSettingsIsKeptAsideAndTold)
{
    const QString bad = path + QStringLiteral(".bad");
    const QString defaultsNote = QStringLiteral("The local settings file Config.xml was damaged: it was kept as %1 "
                                                "and the settings are back to their defaults.")
                                     .arg(bad);
    const QString keptNote = QStringLiteral("The local settings file Config.xml was damaged: it was kept as %1; the "
                                            "settings that could still be read are kept, the others are back to "
                                            "their defaults.")
                                 .arg(bad);
    QByteArray huge = QByteArray(kOwn) + "<Filler>";
    huge += QByteArray(CConfigParser::kConfigFileLimit, 'z');
    const struct {
        const char* form;
        QByteArray bytes;
        bool folder;
        int splitNum; // 16 when the own file's BaseSettingInfo was read
        QString note;
    } cases[] = {
        {"a folder in its place", QByteArray(), true, 4, defaultsNote},
        {"empty", QByteArray(), false, 4, defaultsNote},
        {"random bytes", QByteArray("\x9c\x01\xff<\x00\x13\x88\xfe\xfe\x7f<W", 12), false, 4, defaultsNote},
        {"cut", QByteArray(kOwn).left(QByteArray(kOwn).indexOf("<RecordConfig>") + 20), false, 16, keptNote},
        {"huge", huge, false, 16, keptNote},
    };
    for (const auto& c : cases) {
        lctest::ClearConfig();
        DamagedFiles::TakeNotes();
        if (c.folder)
            ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside"))) << c.form;
        else
            ASSERT_TRUE(WriteFile(path, c.bytes)) << c.form;
        ASSERT_TRUE(WriteFile(CConfigParser::FtpPasswordPath(path), "ftp-pw-1")) << c.form;
        CConfigParser parser;
        EXPECT_EQ(0, parser.Load(path)) << c.form;
        EXPECT_EQ(c.splitNum, parser.GetIntConfigInfo(CFG_SPLIT_NUM)) << c.form;
        // The password beside the file is not lost with it.
        EXPECT_EQ(QStringLiteral("ftp-pw-1"), parser.GetStrConfigInfo(CFG_FTP_PASSWORD)) << c.form;
        EXPECT_EQ(QByteArray("\nftp-pw-1\n"), ReadFile(CConfigParser::FtpPasswordPath(path))) << c.form;
        EXPECT_EQ(QStringList{c.note}, DamagedFiles::TakeNotes()) << c.form;
        if (c.folder)
            EXPECT_TRUE(QFileInfo(bad + QStringLiteral("/inside")).isDir()) << c.form;
        else
            EXPECT_TRUE(c.bytes == ReadFile(bad)) << c.form;
        EXPECT_TRUE(QFileInfo(path).isFile()) << c.form;
        CConfigParser reread;
        EXPECT_EQ(0, reread.Load(path)) << c.form;
        EXPECT_EQ(c.splitNum, reread.GetIntConfigInfo(CFG_SPLIT_NUM)) << c.form;
        EXPECT_TRUE(DamagedFiles::TakeNotes().isEmpty()) << c.form;
    }
}

// The FTP password kept beside the settings: a file that holds no password
// as the operator typed it is kept aside and told, the password comes from
// the settings' defaults, and every other setting stays as it was.
TEST_F(ConfigFile, ADamagedPasswordFileIsKeptAsideAndToldAndNothingElseLost)
{
    const QString secret = CConfigParser::FtpPasswordPath(path);
    const QString bad = secret + QStringLiteral(".bad");
    const struct {
        const char* form;
        QByteArray bytes;
        bool folder;
    } cases[] = {
        {"empty", QByteArray(), false},
        {"random bytes", QByteArray("\x00\xfe\x81\x07pw\xc3", 7), false},
        {"lines", QByteArray("pw\r\nsecond line\n"), false},
        {"cut", QByteArray("\nftp-pa"), false},
        {"cut after its first line end", QByteArray("\n"), false},
        {"cut to its line ends", QByteArray("\n\n"), false},
        {"huge", QByteArray(1024 * 1024, 'p'), false},
        {"a folder in its place", QByteArray(), true},
    };
    for (const auto& c : cases) {
        lctest::ClearConfig();
        DamagedFiles::TakeNotes();
        ASSERT_TRUE(WriteFile(path, kOwn)) << c.form;
        if (c.folder)
            ASSERT_TRUE(QDir().mkpath(secret + QStringLiteral("/inside"))) << c.form;
        else
            ASSERT_TRUE(WriteFile(secret, c.bytes)) << c.form;
        CConfigParser parser;
        EXPECT_EQ(0, parser.Load(path)) << c.form;
        EXPECT_EQ(QStringLiteral("guest"), parser.GetStrConfigInfo(CFG_FTP_PASSWORD)) << c.form;
        EXPECT_EQ(QStringLiteral("uploader"), parser.GetStrConfigInfo(CFG_FTP_USER)) << c.form;
        EXPECT_EQ(16, parser.GetIntConfigInfo(CFG_SPLIT_NUM)) << c.form;
        EXPECT_EQ(std::string(kOwn), ReadFile(path).toStdString()) << c.form;
        EXPECT_EQ(QStringList{QStringLiteral("The FTP password file Config.xml.ftp was damaged: it was kept as %1; "
                                             "enter the FTP password again in the local settings.")
                                  .arg(bad)},
                  DamagedFiles::TakeNotes())
            << c.form;
        if (c.folder)
            EXPECT_TRUE(QFileInfo(bad + QStringLiteral("/inside")).isDir()) << c.form;
        else
            EXPECT_TRUE(c.bytes == ReadFile(bad)) << c.form;
        // The password entered again is kept in a file of its own.
        parser.SetStrConfigInfo(CFG_FTP_PASSWORD, QStringLiteral("again-1"));
        EXPECT_EQ(QByteArray("\nagain-1\n"), ReadFile(secret)) << c.form;
        EXPECT_EQ(std::string(kOwn), ReadFile(path).toStdString()) << c.form;
    }

    // A password of its own, Chinese too, is read as it stands and nothing is told,
    // framed by its line ends or, from an older console, alone.
    for (const char* stored : {"\np\xe5\xaf\x86 w\n", "p\xe5\xaf\x86 w"}) {
        lctest::ClearConfig();
        ASSERT_TRUE(WriteFile(path, kOwn));
        ASSERT_TRUE(WriteFile(secret, stored));
        CConfigParser framed;
        ASSERT_EQ(0, framed.Load(path));
        EXPECT_EQ(QString::fromUtf8("p\xe5\xaf\x86 w"), framed.GetStrConfigInfo(CFG_FTP_PASSWORD)) << stored;
        EXPECT_TRUE(DamagedFiles::TakeNotes().isEmpty()) << stored;
    }
    CConfigParser sound;
    ASSERT_EQ(0, sound.Load(path));

    // An empty password is no secret: it stands in the settings, and no empty file beside them.
    sound.SetStrConfigInfo(CFG_FTP_PASSWORD, QString());
    EXPECT_FALSE(QFileInfo::exists(secret));
    EXPECT_EQ(std::string(QByteArray(kOwn).replace("\t<Format>1</Format>",
                                                   "\t<FtpPassWord></FtpPassWord>\n\t<Format>1</Format>")),
              ReadFile(path).toStdString());
    CConfigParser empty;
    ASSERT_EQ(0, empty.Load(path));
    EXPECT_EQ(QString(), empty.GetStrConfigInfo(CFG_FTP_PASSWORD));
    EXPECT_TRUE(DamagedFiles::TakeNotes().isEmpty());

    // An older file's own password with a line break in it is no typed password: the
    // default holds, so a save and a second load agree (it was saved beside the
    // settings, then refused there as damaged, and lost).
    lctest::ClearConfig();
    ASSERT_TRUE(
        WriteFile(path, QByteArray(kOwn).replace("\t<Format>1</Format>",
                                                 "\t<FtpPassWord>two\nlines</FtpPassWord>\n\t<Format>1</Format>")));
    CConfigParser older;
    ASSERT_EQ(0, older.Load(path));
    EXPECT_EQ(QStringLiteral("guest"), older.GetStrConfigInfo(CFG_FTP_PASSWORD));
    older.SetStrConfigInfo(CFG_FTP_USER, QStringLiteral("uploader2"));
    CConfigParser again;
    ASSERT_EQ(0, again.Load(path));
    EXPECT_EQ(QStringLiteral("guest"), again.GetStrConfigInfo(CFG_FTP_PASSWORD));
    EXPECT_TRUE(DamagedFiles::TakeNotes().isEmpty());
}

TEST_F(ConfigFile, TheSharedLookupReadsTopLevelSectionsAndOneRootElement)
{
    ASSERT_TRUE(WriteFile(path, kOwn));
    EXPECT_TRUE(LocalConfigSection::Read("BaseSettingInfo", path).Switch("NetTimeAdjust", false));
    EXPECT_EQ(QStringLiteral("#070809"), LocalConfigSection::Read("SmartWnd", path).Text("VideoBgClr"));
    EXPECT_TRUE(LocalConfigSection::Read("Nothing", path).IsEmpty());

    ASSERT_TRUE(WriteFile(path, "<?xml version=\"1.0\"?>\n<Config><WndShowInfo><FPS>0</FPS></WndShowInfo>"
                                "<BaseSettingInfo><PtzBtnShow>1</PtzBtnShow><SplitNum>x</SplitNum>"
                                "</BaseSettingInfo></Config>"));
    const LocalConfigSection base = LocalConfigSection::Read("BaseSettingInfo", path);
    EXPECT_TRUE(base.Switch("PtzBtnShow", false));
    EXPECT_EQ(0, base.Int("SplitNum", 4));
    EXPECT_EQ(4, base.Int("Missing", 4));
    CConfigParser parser;
    EXPECT_EQ(0, parser.Load(path));
    EXPECT_EQ(1, parser.GetIntConfigInfo(CFG_PTZ_BTN_SHOW));

    bool parsed = true;
    ASSERT_TRUE(WriteFile(path, "<<<"));
    EXPECT_TRUE(LocalConfigSection::Read("BaseSettingInfo", path, &parsed).IsEmpty());
    EXPECT_FALSE(parsed);
}

TEST_F(ConfigFile, SettingsAreReadByKeyUnderTheirSectionAndElement)
{
    struct Row {
        LocalConfigKey key;
        const char* section;
        const char* element;
    } rows[] = {
        {CFG_SHOW_FPS, "WndShowInfo", "FPS"},
        {CFG_PTZ_BTN_SHOW, "BaseSettingInfo", "PtzBtnShow"},
        {CFG_DBLCLICK_MAIN_STREAM, "BaseSettingInfo", "DblkChage2MainStream"},
        {CFG_NET_TIME_ADJUST, "BaseSettingInfo", "NetTimeAdjust"},
        {CFG_PIC_FOLDER, "PicAccessInfo", "Path"},
        {CFG_RECORD_MAX_SIZE, "RecordConfig", "RecMaxSize"},
        {CFG_AUTO_ADJUST_TALK, "TalkConfInfo", "AutoAdjustTalk"},
        {CFG_LAST_TASK_ID, "TaskConfig", "LastTaskId"},
    };
    for (const Row& r : rows) {
        ASSERT_NE(nullptr, LocalConfigKeySection(r.key)) << r.element;
        EXPECT_STREQ(r.section, LocalConfigKeySection(r.key));
        EXPECT_STREQ(r.element, LocalConfigKeyElement(r.key));
    }
    EXPECT_EQ(nullptr, LocalConfigKeySection(0));
    EXPECT_EQ(nullptr, LocalConfigKeyElement(CFG_KEY_LAST + 1));

    ASSERT_TRUE(WriteFile(path, "<?xml version=\"1.0\"?>\n<BaseSettingInfo><PtzBtnShow>1</PtzBtnShow>"
                                "<StreamType>2</StreamType><PtzBtnShow>0</PtzBtnShow></BaseSettingInfo>"));
    bool parsed = false;
    const LocalConfigSection base = LocalConfigSection::ReadSectionOf(CFG_PTZ_BTN_SHOW, path, &parsed);
    EXPECT_TRUE(parsed);
    EXPECT_TRUE(base.Has(CFG_STREAM_TYPE));
    EXPECT_FALSE(base.Has(CFG_AUTO_ADAPT));
    EXPECT_EQ(2, base.Int(CFG_STREAM_TYPE, 0));
    EXPECT_EQ(7, base.Int(CFG_AUTO_ADAPT, 7));
    EXPECT_FALSE(base.Switch(CFG_PTZ_BTN_SHOW, true)); // the later element wins
    EXPECT_TRUE(base.FirstSwitch(CFG_PTZ_BTN_SHOW, false));
}

TEST(ConfigNumber, LeadingDigitsWithSignHeldToInt)
{
    struct Case {
        const char* text;
        int value;
        bool clean;
    } cases[] = {{"12", 12, true},
                 {"-7", -7, true},
                 {" 3 ", 3, true},
                 {"12abc", 12, false},
                 {"abc", 0, false},
                 {"", 0, false},
                 {"+5", 5, true},
                 {"99999999999", 2147483647, false},
                 {"-99999999999", -2147483647 - 1, false}};
    for (const Case& c : cases) {
        bool clean = !c.clean;
        EXPECT_EQ(c.value, LocalConfigSection::Number(c.text, &clean)) << c.text;
        EXPECT_EQ(c.clean, clean) << c.text;
    }
}
