// The alarm-linkage window: which analysed alarms it takes, when it shows,
// its sound and speech, its buttons and the central server's loss.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <memory>

#include "AlarmLinkFixture.h"
#include "components/IvsDraw/CIvsDraw.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/Render.h"
#include "components/TalkStream/CTalkStream.h"
#include "tests/ui_alarmmanage/AlarmManageFakes.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "ui/AlarmLink/QAlarmLinkControlBtnDlg.h"
#include "ui/AlarmLink/QAlarmLinkCtrl.h"
#include "ui/AlarmLink/QAlarmLinkListShowDlg.h"
#include "ui/AlarmLink/QAlarmLinkVideoWndDlg.h"
#include "ui/AlarmLink/QAlarmSound.h"
#include "ui/common/QSliderX.h"

namespace {

using linktest::Devices;

// Speech that only writes down what it was asked.
class Speech : public Wyn::IAlarmSpeech {
public:
    explicit Speech(QStringList* said) : m_said(said) {}
    int IsHaveTTS() override { return 1; }
    void SpeakText(const QString& text, long, long repeat, const QString&) override
    {
        *m_said << QStringLiteral("%1|%2").arg(text).arg(repeat);
    }

private:
    QStringList* m_said;
};

class LinkWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<Wyn::QAlarmLinkCtrl>();
        window->SourceList()->Init(&entity, &ptz, &devices);
        window->VideoWnds()->Init(nullptr, nullptr, nullptr, nullptr, &devices, nullptr, nullptr);
        window->SetSpeechWidget(new Wyn::QAlarmSound(window.get(), std::make_unique<Speech>(&said)));
    }
    // The alarm as the analysis thread hands it over; the window's copy arrives queued.
    void Notify(Wyn::AlarmLinkInfo* a)
    {
        window->OnAlarmNotify(a);
        a->release();
        QCoreApplication::processEvents();
    }
    int Rows() const { return window->SourceList()->SourceModel()->rowCount(); }

    Devices devices;
    linktest::Entity entity;
    linktest::Ptz ptz;
    QStringList said;
    std::unique_ptr<Wyn::QAlarmLinkCtrl> window;
};

TEST_F(LinkWindow, TypesFrom300To1000SkipTheSchemeChecksOthersNeedAKnownScheme)
{
    struct Case {
        int type;
        bool linked;
    };
    // No analysis gives no scheme: only the exempt types get through.
    for (const Case& c : {Case{299, false}, Case{300, true}, Case{650, true}, Case{1000, true}, Case{1001, false},
                          Case{-1, false}, Case{3, false}}) {
        SetUp();
        QSignalSpy sound(window.get(), &Wyn::QAlarmLinkCtrl::sgnSoundOpen);
        Notify(linktest::Alarm(1, c.type, {{Devices::NoRightCamera(1), 10}}));
        EXPECT_EQ(window->isVisible(), c.linked) << c.type;
        EXPECT_EQ(Rows(), c.linked ? 1 : 0) << c.type;
        EXPECT_EQ(sound.count(), c.linked ? 1 : 0) << c.type;
    }
}

// An alarm analysis that knows scheme "S1" on template 7 and "S2" on template 8,
// which it does not know.
class SchemeAnalyse : public alarmtest::AnalyseFake {
public:
    int GetTimeTemplateList(Wyn::TimeTemplateMap& out) override
    {
        out[7] = Pavo::TimeTemplateInfo();
        return 0;
    }
    int GetAlarmSchemeList(Wyn::SchemeInfoMap& out) override
    {
        out["S1"].nTemplateId = 7;
        out["S2"].nTemplateId = 8;
        return 0;
    }
};

// With the window's own alarm analysis: outside types 300 to 1000 an alarm
// needs a scheme the analysis knows and that scheme's time template.
TEST(LinkWindowSchemes, OutsideTheExemptTypesTheSchemeAndItsTimeTemplateMustBeKnown)
{
    Wyn::RealStream live;
    Wyn::Render render;
    Wyn::CTalkStream talk;
    Wyn::CIvsDraw ivs;
    linktest::OprLogNotes oprLog;
    SchemeAnalyse analyse;
    Devices devices;
    linktest::Entity entity;
    linktest::Ptz ptz;
    QStringList said;
    const struct {
        int type;
        const char* scheme;
        bool linked;
    } cases[] = {{3, "S1", true},   {299, "S1", true}, {1001, "S1", true}, {3, "S2", false},
                 {1001, "S2", false}, {3, "S9", false}, {3, "", false},     {650, "S2", true}};
    for (const auto& c : cases) {
        auto window = std::make_unique<Wyn::QAlarmLinkCtrl>();
        ASSERT_EQ(window->Init(&entity, &live, &render, &talk, &ptz, &analyse, &devices, &oprLog, &ivs), 0);
        window->SetSpeechWidget(new Wyn::QAlarmSound(window.get(), std::make_unique<Speech>(&said)));
        QSignalSpy sound(window.get(), &Wyn::QAlarmLinkCtrl::sgnSoundOpen);
        auto* a = linktest::Alarm(1, c.type, {{Devices::NoRightCamera(1), 10}});
        a->m_strSchemeName = c.scheme;
        window->OnAlarmNotify(a);
        a->release();
        QCoreApplication::processEvents();
        EXPECT_EQ(window->isVisible(), c.linked) << c.type << ' ' << c.scheme;
        EXPECT_EQ(window->SourceList()->SourceModel()->rowCount(), c.linked ? 1 : 0) << c.type << ' ' << c.scheme;
        EXPECT_EQ(sound.count(), c.linked ? 1 : 0) << c.type << ' ' << c.scheme;
        window->VideoWnds()->UnInit();
    }
}

TEST_F(LinkWindow, AlarmsWithStatus2OrWithoutLinkageNeverShowTheWindow)
{
    QSignalSpy sound(window.get(), &Wyn::QAlarmLinkCtrl::sgnSoundOpen);
    auto* closed = linktest::Alarm(1, 300, {{Devices::NoRightCamera(1), 10}});
    closed->m_nAlarmStatus = 2;
    Notify(closed);
    EXPECT_EQ(sound.count(), 0);
    EXPECT_FALSE(window->isVisible());
    // Without linkage the sound still plays, the window stays hidden.
    Notify(linktest::Alarm(1, 300, {}));
    EXPECT_EQ(sound.count(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Rows(), 0);
    window->OnAlarmNotify(nullptr);
    window->OnHandleAlarmNotify(nullptr);
    EXPECT_EQ(window->PlayAlarmSound(nullptr), -1);
}

TEST_F(LinkWindow, PausedRefreshShowsTheWindowButKeepsTheList)
{
    window->ControlBtns()->PauseBox()->setChecked(true);
    Notify(linktest::Alarm(1, 300, {{Devices::NoRightCamera(1), 10}}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Rows(), 0);
}

TEST_F(LinkWindow, SpeechFollowsTheSpeechCountAndTheLoopFlag)
{
    struct Case {
        int count;
        bool loop;
        const char* message;
        QStringList spoken;
    };
    for (const Case& c : {Case{0, false, "Gate open", {}}, Case{2, false, "Gate open", {"Gate open|1", "Gate open|1"}},
                          Case{0, true, "Gate open", {"Gate open|2"}}, Case{-5, false, "Gate open", {}}}) {
        SetUp();
        QSignalSpy sound(window.get(), &Wyn::QAlarmLinkCtrl::sgnSoundOpen);
        auto* a = linktest::Alarm(1, 300, {});
        a->m_nLoopCount = c.count;
        a->m_bPlaySoundLoop = c.loop;
        a->m_strMessage = c.message;
        said.clear();
        Notify(a);
        EXPECT_EQ(said, c.spoken) << c.count << c.loop;
        EXPECT_EQ(sound.count(), 1);
    }
    // Without a text of its own the alarm is spoken from its type and source; bounded as spoken alarms are.
    auto* a = linktest::Alarm(1, 300, {});
    a->m_nLoopCount = 1;
    said.clear();
    Notify(a);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Channel") + QStringLiteral("Source 1"))) << said[0].toStdString();
    auto* big = linktest::Alarm(1, 300, {});
    big->m_nLoopCount = 1;
    big->m_strMessage = std::string(5000, 'x');
    said.clear();
    Notify(big);
    ASSERT_EQ(said.size(), 1);
    EXPECT_LE(said[0].toUtf8().size(), 1023 + 2);
    // The page closes the sound: speech stops, the sound button greys, nothing is told back.
    QSignalSpy closed(window.get(), &Wyn::QAlarmLinkCtrl::sgnSoundClosed);
    said.clear();
    window->OnDealALarmSound();
    EXPECT_EQ(said, QStringList({"|1"}));
    EXPECT_FALSE(window->ControlBtns()->SoundBtn()->isEnabled());
    EXPECT_EQ(closed.count(), 0);
}

TEST_F(LinkWindow, RefusedSoundPathsPlayNothingYetThePageHearsOfTheSound)
{
    for (const char* path : {"../../x.wav", "C:\\x.wav", "/etc/passwd", "./missing.wav"}) {
        QSignalSpy sound(window.get(), &Wyn::QAlarmLinkCtrl::sgnSoundOpen);
        auto* a = linktest::Alarm(1, 300, {});
        a->m_strNoticeSound = path;
        Notify(a);
        EXPECT_EQ(window->CurrentSound(), nullptr) << path;
        EXPECT_EQ(sound.count(), 1) << path;
    }
}

TEST_F(LinkWindow, ButtonsReachTheHubAndTheShareRecordIsFilled)
{
    QSignalSpy manager(window.get(), &Wyn::QAlarmLinkCtrl::sgnShowAlarmMgr);
    QTest::mouseClick(window->ControlBtns()->AlarmMgrBtn(), Qt::LeftButton);
    EXPECT_EQ(manager.count(), 1);
    Pavo::ShareVideoInfo* shared = nullptr;
    QObject::connect(window.get(), &Wyn::QAlarmLinkCtrl::sgnOpenUserNotifyDlg,
                     [&](QWidget*, Pavo::ShareVideoInfo* info, int count) {
                         shared = info;
                         EXPECT_EQ(count, 1);
                     });
    window->OnSendAlarmChannelID(QString(QStringLiteral("d1$1$0$1")) + QString(80, QLatin1Char('9')), 2, 3);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(std::string(shared->channelId), ("d1$1$0$1" + std::string(80, '9')).substr(0, 63));
    EXPECT_EQ(shared->shareParam1, 3);
    EXPECT_EQ(shared->shareParam2, 2);
    delete shared;
}

TEST_F(LinkWindow, CentralServerLossHidesTheWindowAndDisablesTheControlsOnce)
{
    Notify(linktest::Alarm(1, 300, {{Devices::NoRightCamera(1), 10}}));
    ASSERT_TRUE(window->isVisible());
    auto* buttons = window->ControlBtns();
    buttons->SoundBtn()->setEnabled(true);
    window->OnCmsDisconnected();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(buttons->Slider()->isEnabled());
    EXPECT_FALSE(buttons->TalkBtn()->isEnabled());
    EXPECT_TRUE(buttons->SoundBtn()->isEnabled());
    window->show();
    window->OnCmsDisconnected();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->IsCmsLost());
    window->OnLoginComplete();
    EXPECT_TRUE(buttons->Slider()->isEnabled());
    EXPECT_TRUE(buttons->AlarmMgrBtn()->isEnabled());
    EXPECT_FALSE(window->IsCmsLost());
}

} // namespace
