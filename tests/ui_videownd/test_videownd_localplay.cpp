// The local play window on a real file: opening, the play states and their
// refusals, speed, sound, the end of the file and the copy of its record.
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "FileTransit.h"
#include "PlayerTestKit.h"
#include "components/Render/Render.h"
#include "ui/VideoWnd/LocalPlayWndInfo.h"
#include "ui/VideoWnd/QLocalPlayBackWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"

using namespace Wyn;
using playertest::Near;
using playertest::Sample;
using playertest::WaitFor;

namespace {

class LocalPlay : public ::testing::Test {
protected:
    static void SetUpTestSuite() { playertest::EnsureApp(); }
    void SetUp() override
    {
        ASSERT_EQ(render.StartRender(), 0);
        file = QString::fromStdString(comptest::MakeTs("local_green", "green", "green", 1.0));
        ASSERT_FALSE(file.isEmpty());
        wnd = new QLocalPlayBackWnd;
        wnd->resize(320, 240);
        wnd->show();
    }
    void TearDown() override
    {
        delete wnd;
        render.StopRender();
    }
    LocalPlayWndInfo Record()
    {
        LocalPlayWndInfo info;
        wnd->GetWndInfo(0, &info);
        return info;
    }

    Render render;
    QString file;
    QLocalPlayBackWnd* wnd = nullptr;
};

} // namespace

TEST_F(LocalPlay, ANewRecordAndTheCellsRecord)
{
    const LocalPlayWndInfo fresh;
    EXPECT_EQ(fresh.nKind, 2);
    EXPECT_EQ(fresh.nSpeed, 1024);
    EXPECT_EQ(fresh.nRuleShown, 1);
    EXPECT_EQ(fresh.nObjShown, 1);
    EXPECT_EQ(fresh.nPlayState, 0);
    EXPECT_EQ(fresh.nVolume, 0);
    EXPECT_TRUE(fresh.strFilePath.isEmpty());
    const LocalPlayWndInfo cell = Record();
    EXPECT_EQ(cell.nKind, 2);
    EXPECT_EQ(cell.pCellWnd, wnd->SmartWnd()->GetWndHandle(0));
}

TEST_F(LocalPlay, PlaysTheFileAndSteersIt)
{
    // long enough that it does not end while the test steers it
    const QString file = QString::fromStdString(comptest::MakeTs("local_green_8s", "green", "green", 8.0));
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(wnd->OpenPlay(file, 1), -1); // no render component
    ASSERT_EQ(wnd->SetRender(&render), 0);
    EXPECT_EQ(wnd->OpenPlay(QString(), 1), -1);
    EXPECT_EQ(wnd->Pause(), -1); // idle
    EXPECT_EQ(wnd->StopPlay(), -1);
    QSignalSpy ready(wnd, &QLocalPlayBackWnd::sgnRefFinishNotify);
    ASSERT_EQ(wnd->OpenPlay(file, 1), 0);
    EXPECT_TRUE(ready.wait(2000));
    EXPECT_EQ(Record().nPlayState, 1);
    EXPECT_EQ(Record().strFilePath, file);
    EXPECT_EQ(Record().nProvider, 1);
    EXPECT_GT(Record().nPort, 0);
    EXPECT_TRUE(WaitFor([&] { return Near(Sample(wnd, 0.5, 0.5), QColor(0, 128, 0)); }));
    EXPECT_EQ(wnd->OpenPlay(file, 1), -1); // playing

    struct Step {
        const char* what;
        std::function<int()> call;
        int result, state, speed;
    };
    const Step steps[] = {
        {"pause", [&] { return wnd->Pause(); }, 0, 2, 1024},
        {"open while paused", [&] { return wnd->OpenPlay(file, 1); }, 0, 2, 1024},
        {"pause again", [&] { return wnd->Pause(); }, -1, 2, 1024},
        {"resume", [&] { return wnd->Resume(); }, 0, 1, 1024},
        {"resume playing", [&] { return wnd->Resume(); }, -1, 1, 1024},
        {"double speed", [&] { return wnd->SetSpeed(2048); }, 0, 1, 2048},
        {"speed not a power of two", [&] { return wnd->SetSpeed(1500); }, -1, 1, 2048},
        {"speed too high", [&] { return wnd->SetSpeed(32768); }, -1, 1, 2048},
        {"step forward", [&] { return wnd->StepForward(); }, 0, 3, 1024},
        {"step back", [&] { return wnd->StepBackward(); }, -1, 3, 1024},
        {"resume stepping", [&] { return wnd->Resume(); }, 0, 1, 1024},
        {"half speed", [&] { return wnd->SetSpeed(512); }, 0, 1, 512},
        {"normal speed", [&] { return wnd->SetSpeed(1024); }, 0, 1, 1024},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(s.call(), s.result) << s.what;
        EXPECT_EQ(Record().nPlayState, s.state) << s.what;
        EXPECT_EQ(Record().nSpeed, s.speed) << s.what;
    }

    ASSERT_EQ(wnd->ToggleSound(), 0);
    EXPECT_TRUE(Record().bSoundOn);
    ASSERT_EQ(wnd->SetVolume(0, 5), 0);
    EXPECT_EQ(Record().nVolume, 65535);
    EXPECT_EQ(wnd->SetVolume(65, 5), -1);
    ASSERT_EQ(wnd->ToggleSound(), 0);
    EXPECT_FALSE(Record().bSoundOn);
    wnd->ToggleReverse();
    EXPECT_TRUE(Record().bReverse);

    const int port = Record().nPort;
    ASSERT_EQ(wnd->StopPlay(), 0);
    const LocalPlayWndInfo stopped = Record();
    EXPECT_EQ(stopped.nPlayState, 0);
    EXPECT_FALSE(stopped.bReverse);
    EXPECT_EQ(stopped.nVolume, 0);
    EXPECT_EQ(stopped.strFilePath, file); // path, provider and port number stay
    EXPECT_EQ(stopped.nProvider, 1);
    EXPECT_EQ(stopped.nPort, port);
    EXPECT_EQ(wnd->UnsetRender(), 0);
    EXPECT_EQ(wnd->UnsetRender(), -1);
}

TEST_F(LocalPlay, TheEndOfTheFileStopsTheCell)
{
    ASSERT_EQ(wnd->SetRender(&render), 0);
    QSignalSpy finished(wnd, &QLocalPlayBackWnd::sgnPlayFinish);
    ASSERT_EQ(wnd->OpenPlay(file, 0), 0);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(Record().nPlayState, 0);
    // a file that is not there cannot be played
    EXPECT_EQ(wnd->OpenPlay("/nonexistent/file.zav", 1), -1);
    EXPECT_EQ(Record().nPlayState, 0);
}

TEST_F(LocalPlay, RecordCopiesKeepTheDestinationsPortAndCellWhenItHasThem)
{
    LocalPlayWndInfo in;
    in.strFilePath = "/data/a.zav";
    in.nSpeed = 2048;
    in.nPort = 777;
    in.nWndIndex = 9;
    ASSERT_EQ(wnd->SetWndInfo(0, &in), 0);
    const LocalPlayWndInfo cell = Record(); // into a default record: every field
    EXPECT_EQ(cell.strFilePath, "/data/a.zav");
    EXPECT_EQ(cell.nSpeed, 2048);
    EXPECT_EQ(cell.nPort, 0);     // the cell kept its own port ...
    EXPECT_EQ(cell.nWndIndex, 0); // ... and index
    EXPECT_EQ(cell.pCellWnd, wnd->SmartWnd()->GetWndHandle(0));

    LocalPlayWndInfo holder;
    holder.nPort = 123;
    holder.nWndIndex = 5;
    ASSERT_EQ(wnd->GetWndInfo(0, &holder), 0);
    EXPECT_EQ(holder.nPort, 123);
    EXPECT_EQ(holder.nWndIndex, 5);
    EXPECT_EQ(holder.pCellWnd, nullptr);
    EXPECT_EQ(holder.strFilePath, "/data/a.zav");

    EXPECT_EQ(wnd->SetWndInfo(0, nullptr), -1);
    EXPECT_EQ(wnd->SetWndInfo(65, &in), -1);
    BaseWndInfo other;
    EXPECT_EQ(wnd->GetWndInfo(0, &other), -1);
}
