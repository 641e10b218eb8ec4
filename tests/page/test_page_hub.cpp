// The operator's window on the control with a test hub (recording components
// and modules for every kind): the alarm centre's count, the linkage window's
// request for the alarm centre, the sound indicator and the logout of a
// deleted user travel from the modules through the hub to the page and back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMetaMethod>
#include <QTemporaryDir>
#include <memory>

#include "HubFakes.h"
#include "LoginForm.h"
#include "PageMenu.h"
#include "PageWindow.h"
#include "control/TolvaOcxQt.h"
#include "control/WynData/WynData.h"

using namespace Wyn;
using fakes::JournalOf;

namespace {

class PageOnTestHub : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = new TolvaOcxQt();
        fakes::RegisterAll();
        fakes::ClearJournal();
        fakes::g_loginScript = {{10, "Init PrePoint OK"}, {100, "Client Init OK"}};
        window = std::make_unique<PageWindow>(
            [this](const QString& method, const QVariantList& args) {
                QGenericArgument a[5];
                for (int i = 0; i < args.size() && i < 5; ++i)
                    a[i] = QGenericArgument(args[i].typeName(), args[i].constData());
                return QMetaObject::invokeMethod(control, method.toLatin1().constData(), a[0], a[1], a[2], a[3], a[4])
                           ? 0
                           : -1;
            },
            &WynData::CanShow, config.filePath(QStringLiteral("login.ini")));
        window->SetControl(control);
        // The control's five events reach the page as the page host passes them on.
        connect<int>(&TolvaOcxQt::switchMenu, "switchMenu");
        connect<int>(&TolvaOcxQt::UpdateAlarmCount, "UpdateAlarmCount");
        QObject::connect(control, &TolvaOcxQt::EnbaleAlarmSound, window.get(),
                         [this] { window->OnPageEvent(QStringLiteral("EnbaleAlarmSound"), {}); });
        QObject::connect(control, &TolvaOcxQt::OnNotifyLogout, window.get(),
                         [this] { window->OnPageEvent(QStringLiteral("OnNotifyLogout"), {}); });
        window->resize(1200, 800);
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        delete control;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <typename T>
    void connect(void (TolvaOcxQt::*signal)(T), const char* name)
    {
        QObject::connect(control, signal, window.get(),
                         [this, name](T v) { window->OnPageEvent(QLatin1String(name), {QVariant::fromValue(v)}); });
    }
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    void login()
    {
        window->LoginWith(QStringLiteral("10.0.0.1"), 9000, QStringLiteral("admin"), QStringLiteral("pw"),
                          QStringLiteral("en"));
        if (fakes::LastLogin())
            fakes::LastLogin()->Join();
        settle();
    }
    fakes::FakeModule* module(int kind) { return qobject_cast<fakes::FakeModule*>(control->Hub()->Module(kind)); }

    QTemporaryDir config;
    TolvaOcxQt* control = nullptr;
    std::unique_ptr<PageWindow> window;
};

TEST_F(PageOnTestHub, AlarmEventsTravelBetweenTheModulesAndThePage)
{
    login();
    ASSERT_TRUE(window->IsConsoleShown());
    ASSERT_TRUE(module(MOD_LIVE_VIEW)->isVisible());
    EXPECT_EQ(window->Menu()->Marked(), 0);
    // Every entry has a module in this build.
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16})
        EXPECT_TRUE(window->Menu()->Entry(type)->isEnabled()) << type;

    // The alarm centre counts 7: the hub's timer tells the page, which shows it on the entry.
    emit module(MOD_ALARM_CENTRE)->sgnSendAlarmCount(7);
    emit module(MOD_ALARM_LINK)->sgnSoundOpen();
    QMetaObject::invokeMethod(control->Hub(), "OnAlarmTimer");
    settle();
    EXPECT_EQ(window->Menu()->Entry(6)->text(), QStringLiteral("Alarm centre  (7)"));
    EXPECT_TRUE(window->Menu()->IsSoundShown());

    // The indicator's click closes the linkage window's sound.
    fakes::ClearJournal();
    window->Menu()->ButtonOfText(QStringLiteral("Alarm sound"))->click();
    EXPECT_EQ(JournalOf(QStringLiteral("QAlarmLinkCtrl.OnDealALarmSound")).size(), 1);
    EXPECT_FALSE(window->Menu()->IsSoundShown());

    // The linkage window asks for the alarm centre: switchMenu(6) moves the page, which shows it.
    emit module(MOD_ALARM_LINK)->sgnShowAlarmMgr();
    settle();
    EXPECT_EQ(window->Menu()->Marked(), 6);
    EXPECT_TRUE(module(MOD_ALARM_CENTRE)->isVisible());
    EXPECT_FALSE(module(MOD_LIVE_VIEW)->isVisible());

    // The task entry shows the task module in the live view's place.
    window->Menu()->Entry(4)->click();
    EXPECT_TRUE(module(MOD_TASK_MANAGER)->isVisible());
    EXPECT_FALSE(module(MOD_ALARM_CENTRE)->isVisible());

    // The user deleted on the platform: logged out, back at the form.
    fakes::LastDeviceInfo()->listener->OnUserDelete(1);
    settle();
    EXPECT_FALSE(window->IsConsoleShown());
    EXPECT_FALSE(control->Hub()->IsLoginComplete());
    EXPECT_EQ(control->Hub()->Module(MOD_ALARM_CENTRE), nullptr);
}

// The "Alarm sound" mark follows the sound: once the alarm centre counts no
// alarm left, the mark goes and the linkage window's sound with it. A lower
// count, a sound without a count and a new sound in the period of the last
// handling keep it. Each row is one period of the hub's alarm timer.
TEST_F(PageOnTestHub, TheAlarmSoundMarkGoesWhenEveryAlarmIsHandled)
{
    login();
    ASSERT_TRUE(window->IsConsoleShown());
    const int kSound = -1000;
    const struct Period {
        std::vector<int> events; // counts of the alarm centre, kSound for the linkage window's sound
        bool shown;              // the mark after the tick
        int closes;              // the linkage window's sound turned off in the period
        const char* what;
    } periods[] = {
        {{3, kSound}, true, 0, "new alarms sound"},
        {{1}, true, 0, "one left"},
        {{0}, false, 1, "every alarm handled"},
        {{kSound}, true, 0, "a sound without a count"},
        {{0}, true, 0, "no alarm before either"},
        {{2147483647}, true, 0, "the largest count"},
        {{0, kSound}, true, 0, "handled, and a new sound in the same period"},
        {{5}, true, 0, "more alarms"},
        {{-1}, false, 1, "a count below zero is none"},
        {{}, false, 0, "a quiet period"},
    };
    for (const Period& p : periods) {
        fakes::ClearJournal();
        for (int e : p.events) {
            if (e == kSound)
                emit module(MOD_ALARM_LINK)->sgnSoundOpen();
            else
                emit module(MOD_ALARM_CENTRE)->sgnSendAlarmCount(e);
        }
        QMetaObject::invokeMethod(control->Hub(), "OnAlarmTimer");
        settle();
        EXPECT_EQ(window->Menu()->IsSoundShown(), p.shown) << p.what;
        EXPECT_EQ(JournalOf(QStringLiteral("QAlarmLinkCtrl.OnDealALarmSound")).size(), p.closes) << p.what;
    }
    EXPECT_EQ(window->Menu()->Entry(6)->text(), QStringLiteral("Alarm centre"));
}

// The control's progress window opens while the form is shown: none of the
// form's fields, its button or its status line is under it, whatever the
// window's size.
TEST_F(PageOnTestHub, TheProgressWindowLeavesTheFormsFieldsAndStatusLineInView)
{
    for (const QSize size : {QSize(1200, 800), QSize(800, 600), QSize(640, 420)}) {
        window->resize(size);
        settle();
        window->LoginWith(QStringLiteral("10.0.0.1"), 9000, QStringLiteral("admin"), QStringLiteral("pw"),
                          QStringLiteral("en"));
        QWidget* panel = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("ProgressPanel") && w->isVisible())
                panel = w;
        }
        ASSERT_NE(panel, nullptr) << size.width();
        const QRect covered = panel->frameGeometry();
        for (const char* name : {"server", "port", "user", "password", "language", "login", "message"}) {
            auto* field = window->Form()->findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(field, nullptr) << name;
            const QRect shown(field->mapToGlobal(QPoint(0, 0)), field->size());
            EXPECT_FALSE(covered.intersects(shown)) << name << " at " << size.width() << "x" << size.height();
        }
        if (fakes::LastLogin())
            fakes::LastLogin()->Join();
        settle();
        ASSERT_TRUE(window->IsConsoleShown());
        window->Menu()->ButtonOfText(QStringLiteral("Logout"))->click();
        settle();
        ASSERT_FALSE(window->IsConsoleShown());
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
