// The hub's local-file playback module: registered under its kind, built
// with InitCtrl and no components, reachable through ILocalPlayback.
#include <gtest/gtest.h>

#include "TestApp.h"
#include "components/recordaccess/LocalRecInfo.h"
#include "control/WynData/ModuleInterfaces.h"
#include "hub/ModuleRegistry.h"
#include "ui/playback/ILocalPlayback.h"
#include "ui/playback/QLocalPlayBackCtrl.h"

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
    EXPECT_EQ(Wyn::MissingModuleInterface(Wyn::MOD_LOCAL_PLAYBACK, made), nullptr);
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
    EXPECT_EQ(info.nPlayState, 0);
    EXPECT_EQ(info.strFilePath, QStringLiteral("/tmp/absent.zav"));
    local->StopAllPlay();
    local->StopAllPlay();
    delete made;
}
