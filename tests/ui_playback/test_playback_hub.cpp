// The hub's local-file playback module: registered under its kind, built
// with InitCtrl and no components, reachable through ILocalPlayback.
#include <gtest/gtest.h>

#include "TestApp.h"
#include "components/picaccess/LocalRecInfo.h"
#include "hub/ModuleRegistry.h"
#include "ui/playback/ILocalPlayback.h"
#include "ui/playback/QLocalPlayBackCtrl.h"
#include "ui/playback/QTimePlayBackCtrl.h"
#include "tests/ui_playback/TimePlaybackParts.h"
#include "ui/playback/ITimePlayback.h"
#include "hub/IModuleComponent.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/playback/QPlaybackProgressModule.h"

void TolvaRegisterLocalPlaybackModule();

TEST(LocalPlaybackHubModule, CreatedWithoutComponentsItPlaysNothing)
{
    playbacktest::App();
    TolvaRegisterLocalPlaybackModule();
    Wyn::HubModuleCreator create = Wyn::FindHubModule(Wyn::MOD_LOCAL_PLAYBACK);
    ASSERT_NE(create, nullptr);
    QWidget hub;
    QObject* made = create(&hub, Wyn::HubComponents(), Wyn::ModuleArgs());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Wyn::DescribedHubModule(Wyn::MOD_LOCAL_PLAYBACK).missingInterface(made), nullptr);
    auto* module = qobject_cast<Wyn::QLocalPlayBackCtrl*>(made);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(module->CtrlBar(), nullptr); // built
    EXPECT_TRUE(module->isHidden());

    Wyn::ILocalPlayback* local = dynamic_cast<Wyn::ILocalPlayback*>(made);
    ASSERT_NE(local, nullptr);
    Wyn::LocalRecInfo rec;
    snprintf(rec.szFilePath, sizeof rec.szFilePath, "/tmp/");
    snprintf(rec.szFileName, sizeof rec.szFileName, "absent.zav");
    EXPECT_EQ(local->PlayRecord(&rec), 0);
    EXPECT_EQ(local->PlayRecord(nullptr), -1);
    local->OnPlayBtnClicked(); // no render component: nothing opens
    Wyn::LocalPlayWndInfo info;
    ASSERT_EQ(module->GetWndInfo(0, &info), 0);
    EXPECT_EQ(info.nPlayState, Wyn::PLAY_IDLE);
    EXPECT_EQ(info.strFilePath, QStringLiteral("/tmp/absent.zav"));
    local->StopAllPlay();
    local->StopAllPlay();
    delete made;
}

void TolvaRegisterTimePlaybackModule();

TEST(TimePlaybackHubModule, CreatedWithTheHubsComponentsAndReachedThroughItsInterfaces)
{
    playbacktest::App();
    TolvaRegisterTimePlaybackModule();
    Wyn::HubModuleCreator create = Wyn::FindHubModule(Wyn::MOD_TIME_PLAYBACK);
    ASSERT_NE(create, nullptr);
    QWidget hub;
    QObject* made = create(&hub, Wyn::HubComponents(), Wyn::ModuleArgs());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Wyn::DescribedHubModule(Wyn::MOD_TIME_PLAYBACK).missingInterface(made), nullptr);
    auto* module = qobject_cast<Wyn::QTimePlayBackCtrl*>(made);
    ASSERT_NE(module, nullptr);
    ASSERT_NE(timeplayback::GridOf(*module), nullptr);
    EXPECT_EQ(4, timeplayback::GridOf(*module)->GetSplitNum());
    // Configuration keys 1, 13 and 35, and the control's close of module type 1.
    Wyn::ITimePlayback* playback = dynamic_cast<Wyn::ITimePlayback*>(made);
    ASSERT_NE(playback, nullptr);
    playback->SetSplitFromConfig(9);
    EXPECT_EQ(9, timeplayback::GridOf(*module)->GetSplitNum());
    playback->SetRecordDir(QString());
    EXPECT_TRUE(module->GetDownloadPath().endsWith(QStringLiteral("/Record/")));
    playback->SetRecordDir(QStringLiteral("/data/rec/"));
    EXPECT_EQ(QStringLiteral("/data/rec/"), module->GetDownloadPath());
    // The preview over the bar opens on the bar's hover only with the preview setting on.
    Wyn::QSmartWnd* preview = nullptr;
    for (Wyn::QSmartWnd* w : module->findChildren<Wyn::QSmartWnd*>(QString(), Qt::FindDirectChildrenOnly))
        if (static_cast<QWidget*>(w) != static_cast<QWidget*>(timeplayback::GridOf(*module)))
            preview = w;
    ASSERT_NE(preview, nullptr);
    emit timeplayback::ProgressOf(*module)->ShowRealTimePlayBack(1767225600u, 0, 200, 100);
    EXPECT_TRUE(preview->isHidden());
    playback->SetPreviewEnabled(true);
    emit timeplayback::ProgressOf(*module)->ShowRealTimePlayBack(1767225600u, 0, 200, 100);
    EXPECT_FALSE(preview->isHidden());
    EXPECT_EQ(preview->size(), QSize(270, 180));
    emit timeplayback::ProgressOf(*module)->HideRealTimePlayBack();
    EXPECT_TRUE(preview->isHidden());
    playback->SetPreviewEnabled(false);
    emit timeplayback::ProgressOf(*module)->ShowRealTimePlayBack(1767225600u, 0, 200, 100);
    EXPECT_TRUE(preview->isHidden());
    playback->CloseVideo(); // nothing plays: nothing to stop
    EXPECT_FALSE(timeplayback::GridOf(*module)->IsAnyWndPlaying());
    Wyn::IModuleComponent* events = dynamic_cast<Wyn::IModuleComponent*>(made);
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(0, events->OnCmsDisconnected());
    EXPECT_TRUE(timeplayback::PlayStateOf(*module)->IsOffline());
    EXPECT_EQ(0, events->OnLoginComplete());
    EXPECT_EQ(0, events->UnInitModule());
    delete made;
}
