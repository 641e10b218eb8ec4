// The settings module: reading by key, the announcements of loads and saves,
// restoring defaults, and the page's validation of a save.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QPushButton>
#include <QDate>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>
#include <QStackedWidget>
#include <memory>
#include <vector>

#include "tests/fakes/PictureLook.h"
#include "LocalConfigTestEnv.h"
#include "ui/common/QSliderXUnderLine.h"
#include "ui/localconfig/CConfigParser.h"
#include "ui/localconfig/LocalConfigCtrlForm.h"
#include "ui/localconfig/QLocalConfigCtrl.h"

// Readable texts in failure messages.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace Wyn;
using lctest::PathIn;
using lctest::ReadFile;
using lctest::WriteFile;

namespace {

// Every signal of the module in the order emitted.
struct Trace {
    QStringList events;
    explicit Trace(QLocalConfigCtrl& m)
    {
        QObject::connect(&m, &QLocalConfigCtrl::sgnSetInitInfo,
                         [this](int k) { events << QStringLiteral("init %1").arg(k); });
        QObject::connect(&m, &QLocalConfigCtrl::sgnConfigChange,
                         [this](int k) { events << QStringLiteral("change %1").arg(k); });
        QObject::connect(&m, &QLocalConfigCtrl::sgnGetAlarmSuspendInfo,
                         [this](bool on) { events << QStringLiteral("suspend %1").arg(on); });
        QObject::connect(&m, &QLocalConfigCtrl::sgnBeChangeNetTime,
                         [this](bool on) { events << QStringLiteral("nettime %1").arg(on); });
    }
    QStringList Changes() const { return events.filter(QRegularExpression(QStringLiteral("^(change|suspend)"))); }
};

// The announcements of a load: every key, each marked key right after its own.
QStringList LoadSequence(std::initializer_list<int> marked)
{
    QStringList s;
    for (int k = 1; k <= 49; ++k) {
        s << QStringLiteral("init %1").arg(k);
        if (std::find(marked.begin(), marked.end(), k) != marked.end())
            s << QStringLiteral("change %1").arg(k);
    }
    return s;
}

// Saves with the question answered OK (or Cancel); the texts of all boxes shown.
QStringList Save(QLocalConfigCtrl& m, bool cancel = false)
{
    lctest::MessageAnswerer answer(cancel);
    m.OnSaveBtnClicked();
    return answer.texts;
}

class ConfigModule : public ::testing::Test {
protected:
    void SetUp() override { lctest::ClearConfig(); }
    void TearDown() override { lctest::ClearConfig(); }
    QString path = PathIn(QStringLiteral("Config.xml"));

    // Hides the page as the hub does when another module is shown, then shows it again.
    void HideAndShow(QLocalConfigCtrl& m)
    {
        m.show();
        m.hide();
    }
};

} // namespace

TEST_F(ConfigModule, AllKeysOfAHandWrittenFileReadBackByNumber)
{
    // The file's own layout, a Chinese picture folder, and a few settings left to their defaults.
    ASSERT_TRUE(WriteFile(path,
                          "<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>\n"
                          "<WndShowInfo>\n\t<FPS>0</FPS>\n\t<ErrorInfo>2</ErrorInfo>\n</WndShowInfo>\n"
                          "<BaseSettingInfo>\n\t<SplitNum>16</SplitNum>\n\t<splitnum>9</splitnum>\n"
                          "\t<AutoAdapt>abc</AutoAdapt>\n\t<StreamType>3</StreamType>\n\t<MultiCast>1</MultiCast>\n"
                          "\t<ConnectType>0</ConnectType>\n\t<NetTimeAdjust>1</NetTimeAdjust>\n"
                          "\t<VideoCutiontime>800</VideoCutiontime>\n\t<InstantPlayback>1</InstantPlayback>\n"
                          "\t<PlaybackTime>30</PlaybackTime>\n\t<PtzBtnShow>1</PtzBtnShow>\n"
                          "\t<PlayMode>4</PlayMode>\n\t<ShowDepWithoutDev>1</ShowDepWithoutDev>\n"
                          "\t<PlaybackPreView>1</PlaybackPreView>\n\t<TimeFormat>13</TimeFormat>\n"
                          "\t<DblkChage2MainStream>1</DblkChage2MainStream>\n"
                          "\t<OpenStateOffSound>1</OpenStateOffSound>\n\t<StateOffSoundTimes>5</StateOffSoundTimes>\n"
                          "\t<AutoRun>1</AutoRun>\n\t<EnableNKBControl>1</EnableNKBControl>\n"
                          "\t<SerialPort>7</SerialPort>\n\t<EnableLargePicAdjustment>0</EnableLargePicAdjustment>\n"
                          "</BaseSettingInfo>\n"
                          "<PicAccessInfo>\n\t<Silence>1</Silence>\n\t<ContinueNum>5</ContinueNum>\n"
                          "\t<TimeSpan>500</TimeSpan>\n\t<Path>/srv/\xe5\x9b\xbe\xe7\x89\x87/</Path>\n"
                          "\t<FtpPath>127.0.0.1/pics</FtpPath>\n\t<FtpUseName>uploader</FtpUseName>\n"
                          "\t<Format>1</Format>\n</PicAccessInfo>\n"
                          "<RecordConfig>\n\t<MaxTime>10</MaxTime>\n\t<CardRecordTime>40</CardRecordTime>\n"
                          "\t<RecPath>/srv/rec/</RecPath>\n\t<DownLoadPath>/srv/dl/</DownLoadPath>\n"
                          "</RecordConfig>\n"
                          "<AlarmInfo>\n\t<ShowNum>200</ShowNum>\n\t<ShowAlarmFloatWnd>1</ShowAlarmFloatWnd>\n"
                          "</AlarmInfo>\n"
                          "<TalkConfInfo>\n\t<AutoAdjustTalk>1</AutoAdjustTalk>\n</TalkConfInfo>\n"
                          "<ShowSetting>\n\t<AutoLoginBtn>1</AutoLoginBtn>\n\t<AlarmFtWndBtn>1</AlarmFtWndBtn>\n"
                          "\t<ShowVideoLinkTime>0</ShowVideoLinkTime>\n</ShowSetting>\n"
                          "<ProgressModule>\n\t<ScaleColor></ScaleColor>\n\t<ProgressColor></ProgressColor>\n"
                          "</ProgressModule>\n"
                          "<SmartWnd>\n\t<FrameBgClr>#010203</FrameBgClr>\n</SmartWnd>\n"
                          "<AlarmSchedule>\n\t<GetAlarmLinkActionChannel>1</GetAlarmLinkActionChannel>\n"
                          "</AlarmSchedule>\n"
                          "<SMSConfig>\n\t<SMSDevice_SN>123456789012345</SMSDevice_SN>\n"
                          "\t<SMS_ComSerial>3</SMS_ComSerial>\n</SMSConfig>\n"
                          "<TaskConfig>\n\t<ShowLastFrame>1</ShowLastFrame>\n\t<LastTaskId>77</LastTaskId>\n"
                          "</TaskConfig>\n"));
    QLocalConfigCtrl m;
    ASSERT_EQ(0, m.LoadConfigFile(path));
    struct Key {
        int key;
        int number;       // -1 for the text keys
        const char* text; // empty for the others
    } keys[] = {{1, 16, ""},
                {2, 0, ""},
                {3, 3, ""},
                {4, 1, ""},
                {5, 0, ""},
                {6, 1, ""},
                {7, 800, ""},
                {8, 1, ""},
                {9, 30, ""},
                {10, 1, ""},
                {11, 4, ""},
                {12, 1, ""},
                {13, 1, ""},
                {14, 24, ""},
                {15, 1, ""},
                {16, 1, ""},
                {17, 5, ""},
                {18, 1, ""},
                {19, 1, ""},
                {20, 7, ""},
                {21, 0, ""},
                {22, 0, ""},
                {23, 0, ""},
                {24, 1, ""},
                {25, 1, ""},
                {26, 5, ""},
                {27, 500, ""},
                {28, -1, "/srv/\xe5\x9b\xbe\xe7\x89\x87/"},
                {29, 1, ""},
                {30, -1, "127.0.0.1/pics"},
                {31, -1, "uploader"},
                {32, -1, "guest"},
                {33, 10, ""},
                {34, 40, ""},
                {35, -1, "/srv/rec/"},
                {36, -1, ""},
                {37, 1024, ""},
                {38, 200, ""},
                {39, 1, ""},
                {40, 1, ""},
                {41, 1, ""},
                {42, 1, ""},
                {43, 0, ""},
                {44, -1, "123456789012345"},
                {45, 3, ""},
                {46, -1, "9600,N,8,1"},
                {47, 1, ""},
                {48, 0, ""},
                {49, 77, ""}};
    ASSERT_EQ(49u, sizeof keys / sizeof keys[0]);
    for (const Key& k : keys) {
        EXPECT_EQ(k.number, m.GetIntConfigInfo(k.key)) << "key " << k.key;
        EXPECT_EQ(QString::fromUtf8(k.text), m.GetStrConfigInfo(k.key)) << "key " << k.key;
    }
    EXPECT_EQ(-1, m.GetIntConfigInfo(50));
    EXPECT_EQ(QString(), m.GetStrConfigInfo(0));
    // The page shows the split number 16 at position 6.
    EXPECT_EQ(6, m.Form()->splitSlider->value());
}

// What the module announces, as the signal sequences it emits: each case runs on
// a first start (no file), optionally settled by a confirmed save and a reload.
TEST_F(ConfigModule, AnnouncementsAsSignalSequences)
{
    const QString s = QStringLiteral("suspend 0"), n = QStringLiteral("nettime 0");
    struct Case {
        const char* what;
        bool settle;
        std::function<void(QLocalConfigCtrl&, LocalConfigCtrlForm*)> act;
        QStringList events;
        std::function<void(QLocalConfigCtrl&, LocalConfigCtrlForm*)> check;
    } cases[] = {
        {"first start", false, [](QLocalConfigCtrl&, LocalConfigCtrlForm*) {}, LoadSequence({28, 35, 39}),
         [](QLocalConfigCtrl& m, LocalConfigCtrlForm*) { EXPECT_EQ(0, m.GetIntConfigInfo(CFG_ALARM_FLOAT_WND)); }},
        {"save ShowNum 1000 to 500",
         true,
         [](QLocalConfigCtrl& m, LocalConfigCtrlForm* f) {
             f->alarmEdit->setText(QStringLiteral("500"));
             Save(m);
         },
         {QStringLiteral("change 38"), s},
         [this](QLocalConfigCtrl&, LocalConfigCtrlForm*) {
             EXPECT_TRUE(ReadFile(path).contains("<ShowNum>500</ShowNum>"));
         }},
        {"save SplitNum 4 to 9",
         true,
         [](QLocalConfigCtrl& m, LocalConfigCtrlForm* f) {
             f->splitSlider->setValue(4);
             Save(m);
             EXPECT_EQ(4, m.GetIntConfigInfo(CFG_SPLIT_NUM)) << "until the page is hidden";
         },
         {s},
         [](QLocalConfigCtrl& m, LocalConfigCtrlForm*) {
             m.show();
             m.hide();
             EXPECT_EQ(9, m.GetIntConfigInfo(CFG_SPLIT_NUM));
         }},
        {"cancelled save",
         false,
         [](QLocalConfigCtrl& m, LocalConfigCtrlForm* f) {
             f->alarmEdit->setText(QStringLiteral("77"));
             f->timeChkBox->setChecked(true);
             f->splitSlider->setValue(9);
             Save(m, true);
         },
         {},
         [](QLocalConfigCtrl&, LocalConfigCtrlForm* f) {
             EXPECT_EQ(QStringLiteral("1000"), f->alarmEdit->text());
             EXPECT_FALSE(f->timeChkBox->isChecked());
             EXPECT_EQ(1, f->splitSlider->value());
         }},
        {"restore defaults, then hide", false,
         [](QLocalConfigCtrl& m, LocalConfigCtrlForm*) {
             m.OnResumeClicked();
             EXPECT_EQ(1, m.GetIntConfigInfo(CFG_AUTO_LOGIN));
             m.show();
             m.hide();
         },
         QStringList{n, n} + LoadSequence({41}),
         [](QLocalConfigCtrl& m, LocalConfigCtrlForm*) { EXPECT_EQ(0, m.GetIntConfigInfo(CFG_AUTO_LOGIN)); }},
    };
    for (const Case& c : cases) {
        lctest::ClearConfig();
        QLocalConfigCtrl m;
        auto* form = m.Form();
        std::unique_ptr<Trace> t;
        if (c.settle) {
            ASSERT_EQ(0, m.LoadConfigFile(path));
            // A confirmed save and a reload settle the page's normalised folders.
            Save(m);
            HideAndShow(m);
            t.reset(new Trace(m));
        } else {
            t.reset(new Trace(m));
            ASSERT_EQ(0, m.LoadConfigFile(path));
            if (std::string(c.what) != "first start")
                t->events.clear();
        }
        const QByteArray before = ReadFile(path);
        c.act(m, form);
        EXPECT_EQ(c.events, t->events) << c.what;
        if (std::string(c.what) == "cancelled save") {
            EXPECT_EQ(before, ReadFile(path));
        }
        c.check(m, form);
    }
}

TEST_F(ConfigModule, RefusedAndBrokenFiles)
{
    const QByteArray refused = "<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>\n<BaseSettingInfo>\n"
                               "\t<SplitNum>9</SplitNum>\n</BaseSettingInfo>\n";
    ASSERT_TRUE(WriteFile(path, refused));
    {
        QLocalConfigCtrl m;
        Trace t(m);
        EXPECT_EQ(-1, m.LoadConfigFile(path));
        EXPECT_TRUE(t.events.isEmpty());
        EXPECT_EQ(refused, ReadFile(path));
        EXPECT_EQ(-1, m.LoadConfigFile(QString()));
    }
    ASSERT_TRUE(WriteFile(path, "<WndShowInfo><FPS>1</FPS>"));
    QLocalConfigCtrl m;
    Trace t(m);
    EXPECT_EQ(0, m.LoadConfigFile(path));
    EXPECT_EQ(QByteArray("<WndShowInfo><FPS>1</FPS>"), ReadFile(path + QStringLiteral(".bad")));
    EXPECT_EQ(49, t.events.filter(QRegularExpression(QStringLiteral("^init"))).size());
    EXPECT_TRUE(ReadFile(path).startsWith("<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>\n<WndShowInfo>"));
}

// The FTP password kept beside the file survives a load and a save whatever
// the file holds: no PicAccessInfo section, broken, missing or refused.
TEST_F(ConfigModule, TheStoredFtpPasswordSurvivesFilesWithoutItsSection)
{
    const QByteArray head = "<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>\n"
                            "<WndShowInfo>\n\t<FPS>0</FPS>\n</WndShowInfo>\n";
    struct Case {
        const char* what;
        QByteArray file; // empty: no Config.xml
        int loaded;
        bool rewritten; // the settings written again at the load
    } cases[] = {
        {"no PicAccessInfo section", head + "<TalkConfInfo>\n\t<AutoAdjustTalk>1</AutoAdjustTalk>\n</TalkConfInfo>\n",
         0, false},
        {"PicAccessInfo cut off", head + "<PicAccessInfo>\n\t<Silence>1</Sil", 0, true},
        {"not XML", "this is not a settings file", 0, true},
        {"no Config.xml", QByteArray(), 0, true},
        {"no WndShowInfo section", "<?xml Version=\"2.0\"?>\n<TaskConfig></TaskConfig>\n", -1, false},
    };
    const QString secret = CConfigParser::FtpPasswordPath(path);
    for (const Case& c : cases) {
        lctest::ClearConfig();
        if (!c.file.isEmpty()) {
            ASSERT_TRUE(WriteFile(path, c.file)) << c.what;
        }
        ASSERT_TRUE(WriteFile(secret, "s3cret")) << c.what;
        QLocalConfigCtrl m;
        Trace t(m);
        EXPECT_EQ(c.loaded, m.LoadConfigFile(path)) << c.what;
        // Left as an older console wrote it, or written again in its line ends with the settings.
        EXPECT_EQ(QByteArray(c.rewritten ? "\ns3cret\n" : "s3cret"), ReadFile(secret)) << c.what;
        if (c.loaded == 0) {
            EXPECT_EQ(QStringLiteral("s3cret"), m.GetStrConfigInfo(CFG_FTP_PASSWORD)) << c.what;
            EXPECT_TRUE(t.events.contains(QStringLiteral("change 32"))) << c.what;
        }
        if (c.loaded == 0) {
            Save(m);
            EXPECT_EQ(QByteArray("\ns3cret\n"), ReadFile(secret)) << c.what;
        }
        CConfigParser later;
        later.Load(path);
        EXPECT_EQ(QStringLiteral("s3cret"), later.GetStrConfigInfo(CFG_FTP_PASSWORD)) << c.what;
    }
}

TEST_F(ConfigModule, TheAlarmWindowSwitchFollowsWhetherThePageOffersIt)
{
    CConfigParser writer;
    ASSERT_EQ(0, writer.Load(path));
    ShowSetting show = writer.GetShowSetting();
    show.AlarmFtWndBtn = false;
    writer.SetShowSetting(show);
    writer.SetAlarmInfo({300, true});
    ASSERT_TRUE(writer.Save());
    QLocalConfigCtrl m;
    Trace t(m);
    ASSERT_EQ(0, m.LoadConfigFile(path));
    EXPECT_TRUE(t.events.contains(QStringLiteral("change 39")));
    EXPECT_FALSE(t.events.contains(QStringLiteral("change 38")));
    EXPECT_EQ(0, m.GetIntConfigInfo(CFG_ALARM_FLOAT_WND));
    EXPECT_TRUE(m.Form()->widget_s2->isHidden());
    EXPECT_TRUE(m.Form()->wgtAlarmFloat->isHidden());
}

// Each field of a save against its rule: the value stored, the message shown.
TEST_F(ConfigModule, ValidationOfASave)
{
    struct Case {
        const char* what;
        std::function<void(LocalConfigCtrlForm*)> edit;
        int key;
        int stored;
        const char* message; // empty: none
    } cases[] = {
        {"ShowNum 0", [](LocalConfigCtrlForm* f) { f->alarmEdit->setText("0"); }, CFG_ALARM_SHOW_NUM, 1000,
         "Alarm show num must be within 1-1000"},
        {"ShowNum 1", [](LocalConfigCtrlForm* f) { f->alarmEdit->setText("1"); }, CFG_ALARM_SHOW_NUM, 1, ""},
        {"ShowNum 1000", [](LocalConfigCtrlForm* f) { f->alarmEdit->setText("1000"); }, CFG_ALARM_SHOW_NUM, 1000, ""},
        {"ShowNum 1001", [](LocalConfigCtrlForm* f) { f->alarmEdit->setText("1001"); }, CFG_ALARM_SHOW_NUM, 1000,
         "Alarm show num must be within 1-1000"},
        {"ShowNum empty", [](LocalConfigCtrlForm* f) { f->alarmEdit->clear(); }, CFG_ALARM_SHOW_NUM, 1000,
         "Alarm show num must be within 1-1000"},
        {"PlaybackTime 10", [](LocalConfigCtrlForm* f) { f->playbackTimeEdit->setText("10"); }, CFG_PLAYBACK_TIME, 15,
         "Instant playback time must be within 15-60 seconds"},
        {"PlaybackTime 60", [](LocalConfigCtrlForm* f) { f->playbackTimeEdit->setText("60"); }, CFG_PLAYBACK_TIME, 60,
         ""},
        {"TimeSpan 99", [](LocalConfigCtrlForm* f) { f->picTmEdit->setText("99"); }, CFG_CAPTURE_SPAN, 2000,
         "Continue capture time span must be longer than 100ms"},
        {"TimeSpan 100", [](LocalConfigCtrlForm* f) { f->picTmEdit->setText("100"); }, CFG_CAPTURE_SPAN, 100, ""},
        {"CardRecordTime 10", [](LocalConfigCtrlForm* f) { f->cardTmEdit->setText("10"); }, CFG_CARD_RECORD_TIME, 20,
         "Card record time must above 10 second"},
        {"CardRecordTime 11", [](LocalConfigCtrlForm* f) { f->cardTmEdit->setText("11"); }, CFG_CARD_RECORD_TIME, 11,
         ""},
        {"ContinueNum 11", [](LocalConfigCtrlForm* f) { f->picNumEdit->setText("11"); }, CFG_CAPTURE_COUNT, 3,
         "Continue pic num must between 2-10"},
        {"MaxTime 31", [](LocalConfigCtrlForm* f) { f->maxRecTmEdit->setText("31"); }, CFG_MAX_RECORD_TIME, 30,
         "Max record time must be within 1-30 minutes"},
        {"RecMaxSize 9", [](LocalConfigCtrlForm* f) { f->maxRecSizeEdit->setText("9"); }, CFG_RECORD_MAX_SIZE, 1024,
         "Max size of each file must be within min-max"},
        {"VideoCutiontime 1501", [](LocalConfigCtrlForm* f) { f->videoCushionEdit->setText("1501"); },
         CFG_VIDEO_CUSHION_TIME, 1500, "VideoCushionTime num must be within argmin-argmax"},
        {"StartupPreviewType 5", [](LocalConfigCtrlForm* f) { f->m_cbStartupType->setCurrentIndex(5); },
         CFG_STARTUP_PREVIEW_TYPE, -1, ""},
        {"SerialPort 12", [](LocalConfigCtrlForm* f) { f->cmbNKBCom->setCurrentIndex(11); }, CFG_KEYBOARD_PORT, 0, ""},
        {"multicast", [](LocalConfigCtrlForm* f) { f->multicastRdoBtn->click(); }, CFG_CONNECT_TYPE, 0, ""},
    };
    for (const Case& c : cases) {
        lctest::ClearConfig();
        QLocalConfigCtrl m;
        ASSERT_EQ(0, m.LoadConfigFile(path));
        auto* form = m.Form();
        c.edit(form);
        const QStringList shown = Save(m);
        QStringList expected{QStringLiteral("Are you sure to save!")};
        if (*c.message)
            expected << QString::fromUtf8(c.message);
        EXPECT_EQ(expected, shown) << c.what;
        CConfigParser saved;
        ASSERT_EQ(0, saved.Load(path));
        EXPECT_EQ(c.stored, saved.GetIntConfigInfo(c.key)) << c.what;
    }
}

TEST_F(ConfigModule, MulticastForcesUdpAndDisablesTheConnectionList)
{
    QLocalConfigCtrl m;
    ASSERT_EQ(0, m.LoadConfigFile(path));
    LocalConfigCtrlForm* f = m.Form();
    f->multicastRdoBtn->click();
    EXPECT_EQ(1, f->connTypeComboBox->currentIndex());
    EXPECT_FALSE(f->connTypeComboBox->isEnabled());
    m.SetPageEnabled(true);
    EXPECT_FALSE(f->connTypeComboBox->isEnabled());
    f->unitcastRdoBtn->click();
    EXPECT_EQ(0, f->connTypeComboBox->currentIndex());
    EXPECT_TRUE(f->connTypeComboBox->isEnabled());
    f->playmodeComboBox->setCurrentIndex(3);
    EXPECT_TRUE(f->videoCushionEdit->isEnabled());
    f->playmodeComboBox->setCurrentIndex(0);
    EXPECT_FALSE(f->videoCushionEdit->isEnabled());
}

TEST_F(ConfigModule, SplitPositionsAndThePageButtons)
{
    for (int p = 0; p < 10; ++p)
        EXPECT_EQ(p, QLocalConfigCtrl::PositionOfSplitNum(QLocalConfigCtrl::SplitNumOfPosition(p)));
    EXPECT_EQ(0, QLocalConfigCtrl::PositionOfSplitNum(5));
    EXPECT_EQ(0, QLocalConfigCtrl::SplitNumOfPosition(10));
    EXPECT_EQ(QStringLiteral("./skin/theme/public/tip_8.png"), QLocalConfigCtrl::SplitTipPicture(3));

    QLocalConfigCtrl m;
    ASSERT_EQ(0, m.LoadConfigFile(path));
    auto* number = m.findChild<QLabel*>(QStringLiteral("lblNo"));
    auto* date = m.findChild<QLabel*>(QStringLiteral("lblDate"));
    ASSERT_TRUE(number && date);
    EXPECT_EQ(QStringLiteral("3.10.000"), number->text());
    EXPECT_EQ(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")), date->text());
    EXPECT_EQ(0, m.SetVersionInfo(QStringLiteral("3.11.000.427277"), QStringLiteral("2015-12-18")));
    EXPECT_EQ(QStringLiteral("3.11.000.427277"), number->text());
    EXPECT_EQ(QStringLiteral("2015-12-18"), date->text());
    LocalConfigCtrlForm* f = m.Form();
    EXPECT_EQ(f->pgBasic, f->stkwgtSetPgs->currentWidget());
    EXPECT_TRUE(f->btnSetUntitled->isHidden());
    f->btnSetVersion->click();
    EXPECT_EQ(f->pgVersion, f->stkwgtSetPgs->currentWidget());
    EXPECT_TRUE(f->wgtActionBtn->isHidden());
    f->btnSetRecord->click();
    EXPECT_EQ(f->pgRecord, f->stkwgtSetPgs->currentWidget());
    EXPECT_FALSE(f->wgtActionBtn->isHidden());
    // A picture folder is shown with a closing separator and held so.
    EXPECT_EQ(QDir::currentPath() + QStringLiteral("/Record/"), f->recPathEdit->text());
}

// Inside the console's sheet, the page list and its buttons are dark with readable texts.
TEST_F(ConfigModule, ThePageListIsDarkInsideTheConsole)
{
    QFile console(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(console.open(QIODevice::ReadOnly));
    QWidget control;
    control.setStyleSheet(QString::fromUtf8(console.readAll()));
    control.resize(972, 750);
    auto* m = new QLocalConfigCtrl(&control);
    m->resize(972, 750);
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    const QImage shot = control.grab().toImage();
    LocalConfigCtrlForm* f = m->Form();
    auto part = [&](QWidget* w) { return shot.copy(QRect(w->mapTo(&control, QPoint(0, 0)), w->size())); };
    EXPECT_GT(looktest::DarkShare(part(f->wgtHorzSpacer)), 0.9) << "the list's empty part";
    for (QRadioButton* b : {f->btnSetVideo, f->btnSetRecord}) {
        EXPECT_GT(looktest::DarkShare(part(b)), 0.5) << b->text().toStdString();
        EXPECT_GE(looktest::TextContrast(part(b)), 4.5) << b->text().toStdString();
    }
}

// The page buttons look like the dark theme's page tabs: each shows its own page picture where a radio
// button's ring would stand, lit while its page is shown.
TEST_F(ConfigModule, EveryPageButtonShowsItsOwnPicture)
{
    QFile console(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(console.open(QIODevice::ReadOnly));
    QWidget control;
    control.setStyleSheet(QString::fromUtf8(console.readAll()));
    control.resize(972, 750);
    auto* m = new QLocalConfigCtrl(&control);
    m->resize(972, 750);
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    LocalConfigCtrlForm* f = m->Form();
    // The picture's place: after the 18-pixel padding, 22 pixels wide.
    auto picture = [&](QRadioButton* b) {
        const QImage shot = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shot.copy(QRect(b->mapTo(&control, QPoint(16, 0)), QSize(26, b->height())));
    };
    QRadioButton* unchecked[] = {f->btnSetVideo, f->btnSetPlayback, f->btnSetCapture, f->btnSetRecord,
                                 f->btnSetVersion};
    std::vector<QImage> shown;
    for (QRadioButton* b : unchecked) {
        shown.push_back(picture(b));
        EXPECT_GT(looktest::DrawnPixels(shown.back()), 12) << b->objectName().toStdString();
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_NE(shown[i], shown[j])
                << unchecked[i]->objectName().toStdString() << " draws as " << unchecked[j]->objectName().toStdString();
    control.grab().save(QDir::temp().filePath(QStringLiteral("localconfig-pages.png")));
    // The shown page's button is lit: brighter picture than when another page is shown.
    const QImage off = picture(f->btnSetVideo);
    f->btnSetVideo->click();
    QTest::qWait(20);
    const QImage on = picture(f->btnSetVideo);
    EXPECT_NE(off, on);
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_GT(looktest::Near(on, on.rect(), white, 30), looktest::Near(off, off.rect(), white, 30) + 4);
}

TEST_F(ConfigModule, FillingAndReadingTheControlsAtTheirEdges)
{
    CConfigParser writer;
    ASSERT_EQ(0, writer.Load(path));
    BaseSettingInfo base = writer.GetBaseSettingInfo();
    base.SplitNum = 5;
    base.PlayMode = 5;
    base.ConnectType = 2;
    base.EnableNKBControl = true;
    base.SerialPort = 9;
    writer.SetBaseSettingInfo(base);
    ASSERT_TRUE(writer.Save());

    QLocalConfigCtrl m;
    ASSERT_EQ(0, m.LoadConfigFile(path));
    auto* f = m.Form();
    EXPECT_EQ(0, f->splitSlider->value()) << "5 windows is no position";
    EXPECT_EQ(8, f->cmbNKBCom->currentIndex());
    // Defaults fill the port list with the default port but keep the held keyboard switch.
    m.ExchangeSettings(false, true);
    EXPECT_TRUE(f->NKBEnableChkBox->isChecked());
    EXPECT_TRUE(f->cmbNKBCom->isEnabled());
    EXPECT_EQ(3, f->cmbNKBCom->currentIndex());
    m.ExchangeSettings(false, false);

    // An emptied video-cache field gets the held value back when it loses the focus.
    m.show();
    f->pgVideo->show();
    f->videoCushionEdit->clear();
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(f->videoCushionEdit, &out);
    EXPECT_EQ(QStringLiteral("1500"), f->videoCushionEdit->text());
    m.hide();

    Save(m);
    CConfigParser saved;
    ASSERT_EQ(0, saved.Load(path));
    EXPECT_EQ(1, saved.GetIntConfigInfo(CFG_SPLIT_NUM));
    EXPECT_EQ(5, saved.GetIntConfigInfo(CFG_PLAY_MODE)) << "no list item: the held play mode stays";
    EXPECT_EQ(0, saved.GetIntConfigInfo(CFG_CONNECT_TYPE));
}

TEST_F(ConfigModule, LosingAndRegainingTheServerDisablesAndEnablesThePage)
{
    QLocalConfigCtrl m;
    ASSERT_EQ(0, m.LoadConfigFile(path));
    LocalConfigCtrlForm* f = m.Form();
    EXPECT_EQ(0, m.OnCmsDisconnected());
    EXPECT_FALSE(f->saveBtn->isEnabled());
    EXPECT_FALSE(f->splitSlider->isEnabled());
    EXPECT_FALSE(f->connTypeComboBox->isEnabled());
    EXPECT_EQ(0, m.OnLoginComplete());
    EXPECT_TRUE(f->saveBtn->isEnabled());
    EXPECT_TRUE(f->connTypeComboBox->isEnabled());
    EXPECT_FALSE(f->streamComboBox->isEnabled()) << "auto fit is on";
    EXPECT_FALSE(f->videoCushionEdit->isEnabled()) << "play mode Poise";
}

// The range labels and the two range messages show their numbers in both
// languages: the translations carry the place markers the page fills.
TEST_F(ConfigModule, RangeTextsShowTheirNumbersInEachLanguage)
{
    const struct {
        const char* file;
        const char* video;
        const char* size;
        const char* sizeMessage;
        const char* cushionMessage;
    } cases[] = {
        {"Language_en/UiLocalConfig_en.qm", "(0-1500 ms)", "(10-1500 MB)", "The max file size must be within 10-1500",
         "The video buffer must be within 0-1500 ms"},
        {"Language_zh/UiLocalConfig_zh.qm", "\xef\xbc\x88" "0-1500\xe6\xaf\xab\xe7\xa7\x92\xef\xbc\x89",
         "\xef\xbc\x88" "10-1500 MB\xef\xbc\x89",
         "\xe5\x8d\x95\xe4\xb8\xaa\xe6\x96\x87\xe4\xbb\xb6\xe5\xa4\xa7\xe5\xb0\x8f\xe5\xbf\x85\xe9\xa1\xbb"
         "\xe5\x9c\xa8"
         "10-1500\xe4\xb9\x8b\xe9\x97\xb4",
         "\xe8\xa7\x86\xe9\xa2\x91\xe7\xbc\x93\xe5\x86\xb2\xe6\x97\xb6\xe9\x97\xb4\xe5\xbf\x85\xe9\xa1\xbb"
         "\xe5\x9c\xa8"
         "0-1500\xe4\xb9\x8b\xe9\x97\xb4"},
    };
    for (const auto& c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(qEnvironmentVariable("TOLVA_BIN_DIR") + "/Language/" + c.file)) << c.file;
        QCoreApplication::installTranslator(&translator);
        {
            lctest::ClearConfig();
            QLocalConfigCtrl m;
            ASSERT_EQ(0, m.LoadConfigFile(path));
            EXPECT_EQ(QString::fromUtf8(c.video), m.Form()->videoLabel->text()) << c.file;
            EXPECT_EQ(QString::fromUtf8(c.size), m.Form()->maxRecSizeRgLabel->text()) << c.file;
            m.Form()->maxRecSizeEdit->setText(QStringLiteral("9"));
            QStringList shown = Save(m);
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.sizeMessage))) << c.file << shown.join('|').toStdString();
            m.Form()->maxRecSizeEdit->setText(QStringLiteral("100"));
            m.Form()->videoCushionEdit->setText(QStringLiteral("1501"));
            shown = Save(m);
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.cushionMessage))) << c.file << shown.join('|').toStdString();
        }
        QCoreApplication::removeTranslator(&translator);
    }
}
