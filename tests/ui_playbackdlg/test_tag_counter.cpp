// The numbers of the proposed tag names are shared by every tag dialog of
// the process: the first proposal is Tag1, and after two adds whose play
// position was found a dialog opened later proposes Tag3. Alone in its
// program, so no other test advances the number first.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "tests/ui_common/KitTestEnv.h"
#include "tests/ui_playbackdlg/PlaybackDlgFakes.h"
#include "ui/playbackdlg/QTagDlg.h"

using namespace dlgtest;
using Wyn::QTagDlg;

TEST(TagCounter, FirstIsTag1AndTwoAddsLaterTag3)
{
    FakePlayback playback;
    FakeClientInit client;
    FakeDeviceInfo devices;
    devices.channels["1000001$1$0$1"] = {"Roof North", "HQ Roof Encoder"};
    TestOwner owner;
    auto open = [&] {
        auto d = std::make_unique<QTagDlg>(&owner, QTagDlg::MODE_ADD);
        d->SetComponents(&playback, &client, &devices);
        d->SetPlayBackCtrl(&owner, nullptr);
        d->SetCameraId("1000001$1$0$1");
        d->show();
        return d;
    };
    auto first = open();
    EXPECT_EQ("Tag1", first->nameEdit->text());
    first->okBtn->click();
    // a failed position lookup does not count
    owner.positionResult = -3;
    auto failed = open();
    EXPECT_EQ("Tag2", failed->nameEdit->text());
    failed->okBtn->click();
    owner.positionResult = 0;
    auto second = open();
    EXPECT_EQ("Tag2", second->nameEdit->text());
    second->okBtn->click();
    EXPECT_EQ(2u, owner.added.size());
    auto later = open();
    EXPECT_EQ("Tag3", later->nameEdit->text());
}
