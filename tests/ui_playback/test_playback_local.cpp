// The local-file playback module in a real window under Xvfb, with the real
// render component, on an ffmpeg-made 10 s MPEG-TS file whose left half is
// red and right half blue: play, pause, seek, frame steps, speed steps,
// sound and volume, the end of the file with and without loop, the list of
// played files and the refusals.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <cstring>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

#include "FileTransit.h"
#include "PlayerTestKit.h"
#include "components/Render/Render.h"
#include "tests/fakes/XvfbEnvironment.h"
#include "ui/VideoWnd/QLocalPlayBackWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/playback/QLocalPlayBackCtrl.h"
#include "ui/playback/QPlayBackCtrlBar.h"

using namespace Wyn;
using playertest::Near;
using playertest::Sample;
using playertest::WaitFor;

namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("ui_playback_local", "1280x1024x24"));

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

void Fill(char* field, size_t width, const QByteArray& text)
{
    std::memset(field, 0, width);
    std::memcpy(field, text.constData(), size_t(qMin(text.size(), int(width) - 1)));
}

LocalRecInfo Record(const QString& path, int provider, const char* channel, const char* device)
{
    const QFileInfo file(path);
    LocalRecInfo rec;
    rec.nProvider = provider;
    rec.nStartTime = 1710244800; // 2024-03-12 12:00:00 UTC
    rec.nEndTime = rec.nStartTime + 10;
    Fill(rec.szFilePath, sizeof rec.szFilePath, (file.absolutePath() + "/").toUtf8());
    Fill(rec.szFileName, sizeof rec.szFileName, file.fileName().toUtf8());
    Fill(rec.szChnlTitle, sizeof rec.szChnlTitle, channel);
    Fill(rec.szDevTitle, sizeof rec.szDevTitle, device);
    return rec;
}

// The render component, with the seeks it was asked for.
class SeekLogRender : public Render {
public:
    int SetPlayPos(int port, float position) override
    {
        seeks.push_back(position);
        return Render::SetPlayPos(port, position);
    }
    std::vector<float> seeks;
};

void PutLe32(QByteArray* out, uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        out->append(char(v >> (8 * k)));
}

// A 4 s MPEG-4 stream of 352 x 288, red on the left and blue on the right, cut
// into provider 2's packets: start code 00 00 01 F2, a byte 0, the frame rate
// times 8, the width and the height in units of 16 (width times 8, height times
// 2), the time in seconds and the packet's number (both little-endian), then
// 1024 bytes of the stream. Empty when ffmpeg cannot make it.
QString MakeHav(const QString& path)
{
    const QString es = path + ".m4v";
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                  "color=c=red:s=352x288:r=25:d=4,drawbox=x=176:y=0:w=176:h=288:color=blue:t=fill", "-c:v", "mpeg4",
                  "-g", "25", "-bf", "0", "-q:v", "2", "-f", "m4v", es});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return QString();
    QFile in(es);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray stream = in.readAll();
    QByteArray out;
    uint32_t seq = 1;
    for (int off = 0; off < stream.size(); off += 1024, ++seq) {
        out.append(QByteArray::fromHex("000001f200"));
        out.append(char(25 << 3));
        out.append(char(22 << 3));
        out.append(char(18 << 1));
        PutLe32(&out, 1710244800 + uint32_t(off / 1024 / 25));
        PutLe32(&out, seq);
        QByteArray slice = stream.mid(off, 1024);
        slice.append(QByteArray(1024 - slice.size(), '\0'));
        out.append(slice);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        return QString();
    return path;
}

class LocalModule : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_file = QString::fromStdString(comptest::MakeTs("local_halves_10s", "red", "blue", 10.0));
    }
    void SetUp() override
    {
        ASSERT_FALSE(s_file.isEmpty());
        ASSERT_EQ(render.StartRender(), 0);
        module = new QLocalPlayBackCtrl(nullptr);
        ASSERT_EQ(module->SetComponents(&render, nullptr), 0);
        ASSERT_EQ(module->InitCtrl(), 0);
        module->move(20, 20);
        module->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(module));
        bar = module->CtrlBar()->GetUi();
        slider = module->Form().playSlider;
    }
    void TearDown() override
    {
        delete module;
        render.StopRender();
    }
    LocalPlayWndInfo Cell()
    {
        LocalPlayWndInfo info;
        module->GetWndInfo(0, &info);
        return info;
    }
    float Pos() { return render.GetPlayPos(Cell().nPort); }
    QWidget* Surface() { return module->PlayWnd()->SmartWnd()->GetWndHandle(0); }
    bool ShowsHalves() { return Near(Sample(Surface(), 0.25, 0.5), kRed) && Near(Sample(Surface(), 0.75, 0.5), kBlue); }
    void Give(const QString& path, int provider = 0)
    {
        const LocalRecInfo rec = Record(path, provider, "Gate camera", "Yard recorder");
        ASSERT_EQ(module->PlayRecord(&rec), 0);
    }

    static QString s_file;
    SeekLogRender render;
    QLocalPlayBackCtrl* module = nullptr;
    Ui_QPlayBackCtrlBar* bar = nullptr;
    QSlider* slider = nullptr;
};

QString LocalModule::s_file;

} // namespace

TEST_F(LocalModule, PlaysPausesSeeksStepsAndChangesSpeed)
{
    EXPECT_EQ(module->objectName(), QStringLiteral("QLocalPlayBackCtrl"));
    EXPECT_EQ(module->size(), QSize(850, 600));
    EXPECT_FALSE(bar->playButton->isEnabled()); // no record yet
    Give(s_file);
    EXPECT_EQ(Cell().strFilePath, s_file);
    EXPECT_EQ(Cell().nPlayState, PLAY_IDLE);
    EXPECT_EQ(module->Form().labelChnlName->toolTip(), QStringLiteral("Gate camera"));
    EXPECT_EQ(module->Form().labeDevName->text(), QStringLiteral("Yard recorder"));
    EXPECT_EQ(module->Form().labelRecTime->text(),
              QNoDstDateTime::fromTime_t(1710244800).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    EXPECT_TRUE(bar->playButton->isEnabled());

    module->OnPlayBtnClicked();
    EXPECT_EQ(Cell().nPlayState, PLAY_PLAYING);
    EXPECT_TRUE(module->IsProgressTimerRunning());
    EXPECT_TRUE(bar->playButton->isChecked());
    EXPECT_TRUE(bar->backButton->isHidden()); // not a ".zav" file
    ASSERT_TRUE(WaitFor([&] { return ShowsHalves(); }));
    playertest::SaveScreen(module, "ui_playback", "localplay");
    ASSERT_EQ(module->PlayList()->stringList(), QStringList({QDir::toNativeSeparators(s_file)}));

    // speed steps 1 to 9 give 1/16x to 16x
    for (int step = 1; step <= 9; ++step) {
        bar->speedSlider->setValue(step);
        EXPECT_EQ(Cell().nSpeed, 64 << (step - 1)) << step;
        EXPECT_EQ(bar->speedSlider->value(), step);
    }
    bar->speedSlider->setValue(5);
    EXPECT_EQ(Cell().nSpeed, 1024);
    EXPECT_EQ(bar->speedLabel->text(), QStringLiteral("1x"));

    // pause and resume
    module->OnPlayBtnClicked();
    EXPECT_EQ(Cell().nPlayState, PLAY_PAUSED);
    EXPECT_FALSE(module->IsProgressTimerRunning());
    EXPECT_FALSE(bar->playButton->isChecked());
    EXPECT_FALSE(bar->oneAheadButton->isEnabled());
    module->OnSpeedChanged(6); // a speed change while paused restarts the position timer
    EXPECT_TRUE(module->IsProgressTimerRunning());
    module->OnSpeedChanged(5);
    module->OnPlayBtnClicked();
    EXPECT_EQ(Cell().nPlayState, PLAY_PLAYING);
    EXPECT_TRUE(module->IsProgressTimerRunning());

    // a press in the middle of the slider seeks to 50 %
    const int half = slider->width() / 2;
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(half, slider->height() / 2));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(half, slider->height() / 2));
    EXPECT_EQ(slider->value(), 50);
    // the player is asked for that position itself
    ASSERT_FALSE(render.seeks.empty());
    EXPECT_FLOAT_EQ(render.seeks.back(), 0.5f);
    EXPECT_TRUE(WaitFor([&] { return qAbs(Pos() - 0.5f) < 0.05f; }, 3000)) << Pos() << " state " << Cell().nPlayState;
    EXPECT_TRUE(WaitFor([&] { return slider->value() >= 50 && slider->value() <= 60; }, 3000));
    // presses beyond the slider's ends are eaten
    const int before = slider->value();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() + 1, 2));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() + 1, 2));
    EXPECT_LE(qAbs(slider->value() - before), 2);

    // frame steps: forward steps, the renderer has no backward step
    module->OnOneFrameAheadBtnClicked();
    EXPECT_EQ(Cell().nPlayState, PLAY_STEPPING);
    EXPECT_FALSE(module->IsProgressTimerRunning());
    EXPECT_TRUE(bar->oneAheadButton->isEnabled());
    module->OnOneFrameAheadBtnClicked();
    EXPECT_EQ(Cell().nPlayState, PLAY_STEPPING);
    EXPECT_NEAR(slider->value(), int(Pos() * 100), 1);
    module->OnOneFrameBackWardBtnClicked();
    EXPECT_EQ(Cell().nPlayState, PLAY_STEPPING);
    module->OnPlayBtnClicked(); // resumes from stepping
    EXPECT_EQ(Cell().nPlayState, PLAY_PLAYING);
    EXPECT_TRUE(WaitFor([&] { return ShowsHalves(); }));

    // stop
    module->OnStopBtnClicked();
    EXPECT_EQ(Cell().nPlayState, PLAY_IDLE);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_FALSE(module->IsProgressTimerRunning());
    EXPECT_EQ(Cell().strFilePath, s_file); // the path stays
}

namespace {

// Picks the entry of that text in the menu that pops up next, or closes it;
// the menu's entries go to shown ("~" before a disabled one).
void PickFromNextMenu(const QString& text, QStringList* shown)
{
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, text, shown] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (++*tries > 100)
                poll->deleteLater();
            return;
        }
        poll->deleteLater();
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            *shown << (a->isEnabled() ? "" : "~") + a->text();
            if (a->text() == text && a->isEnabled())
                chosen = a;
        }
        if (chosen) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    poll->start(30);
}

} // namespace

// A right click on the window offers close, sound and full screen; closing
// from the menu stops the playback as the stop button does.
TEST_F(LocalModule, TheWindowsRightClickMenuClosesTheVideoAndSwitchesItsSound)
{
    ASSERT_NE(module->RClickAction(), nullptr);
    QWidget* cell = Surface();
    QStringList shown;
    PickFromNextMenu(QString(), &shown);
    QTest::mouseClick(cell, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_TRUE(WaitFor([&] { return !shown.isEmpty(); }, 3000));
    EXPECT_EQ(shown, QStringList({"~Close Video", "~Open Audio", "Full Screen"}));

    Give(s_file);
    module->OnPlayBtnClicked();
    ASSERT_EQ(Cell().nPlayState, PLAY_PLAYING);
    shown.clear();
    PickFromNextMenu(QStringLiteral("Open Audio"), &shown);
    QTest::mouseClick(cell, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_TRUE(WaitFor([&] { return !shown.isEmpty(); }, 3000));
    EXPECT_EQ(shown.first(), QStringLiteral("Close Video"));
    EXPECT_TRUE(WaitFor([&] { return Cell().bSoundOn; }, 3000));

    shown.clear();
    PickFromNextMenu(QStringLiteral("Close Video"), &shown);
    QTest::mouseClick(cell, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_TRUE(WaitFor([&] { return Cell().nPlayState == PLAY_IDLE; }, 3000)) << shown.join(",").toStdString();
    EXPECT_EQ(shown.mid(0, 2), QStringList({"Close Video", "Close Audio"}));
    EXPECT_EQ(slider->value(), 1);
    EXPECT_FALSE(module->IsProgressTimerRunning());
}

TEST_F(LocalModule, VolumeSetOutsideTheModuleReachesTheBar)
{
    Give(s_file);
    module->OnPlayBtnClicked();
    ASSERT_EQ(Cell().nPlayState, PLAY_PLAYING);
    bar->silenceButton->click(); // sound on
    ASSERT_TRUE(Cell().bSoundOn);
    EXPECT_TRUE(bar->volumeSlider->isEnabled());
    bar->volumeSlider->setValue(1);
    EXPECT_EQ(Cell().nVolume, 13107);
    ASSERT_EQ(render.SetVolume(Cell().nPort, 39321), 0); // someone else
    EXPECT_TRUE(WaitFor([&] { return bar->volumeSlider->value() == 3; }, 2500));
    // a volume change is ignored while paused
    module->OnPlayBtnClicked();
    module->OnVolumeChanged(5);
    EXPECT_EQ(Cell().nVolume, 13107);
    module->OnVolumeChanged(-1);
}

TEST_F(LocalModule, EndOfFileWithoutAndWithLoop)
{
    Give(s_file);
    module->OnPlayBtnClicked();
    ASSERT_EQ(Cell().nPlayState, PLAY_PLAYING);
    slider->setValue(94);
    ASSERT_TRUE(WaitFor([&] { return slider->value() == 100; }, 6000)) << slider->value();
    EXPECT_TRUE(WaitFor([&] { return slider->value() == 1 && Cell().nPlayState == PLAY_IDLE; }, 3000));
    EXPECT_FALSE(module->IsProgressTimerRunning());
    EXPECT_FALSE(bar->playButton->isChecked());

    bar->loopButton->setChecked(true);
    module->OnPlayBtnClicked();
    ASSERT_EQ(Cell().nPlayState, PLAY_PLAYING);
    EXPECT_TRUE(bar->loopButton->isChecked());
    slider->setValue(94);
    ASSERT_TRUE(WaitFor([&] { return Pos() > 0.95f || Cell().nPlayState == PLAY_IDLE; }, 6000));
    // it starts over from the beginning and goes on playing
    EXPECT_TRUE(
        WaitFor([&] { return Cell().nPlayState == PLAY_PLAYING && Pos() < 0.3f && slider->value() < 30; }, 6000))
        << Pos() << " " << slider->value();
    EXPECT_TRUE(bar->loopButton->isChecked());
    EXPECT_TRUE(WaitFor([&] { return ShowsHalves(); }));
}

TEST_F(LocalModule, RecordsAndPlayList)
{
    Give(s_file);
    const LocalRecInfo second = Record(s_file, 0, "Second title", "Other device");
    ASSERT_EQ(module->PlayRecord(&second), 0);
    EXPECT_EQ(module->StoredRecordCount(), 1);
    ASSERT_NE(module->StoredRecord(s_file), nullptr);
    EXPECT_STREQ(module->StoredRecord(s_file)->szChnlTitle, "Second title");
    EXPECT_STREQ(module->StoredRecord(s_file)->szFilePath, ""); // only titles, times and provider are kept
    EXPECT_EQ(module->StoredRecord(s_file)->nStartTime, 1710244800);

    // bad input
    EXPECT_EQ(module->PlayRecord(nullptr), -1);
    LocalPlayWndInfo info;
    EXPECT_EQ(module->GetWndInfo(-1, &info), -1);
    EXPECT_EQ(module->GetWndInfo(65, &info), -1);
    module->OnSpeedChanged(-4);
    module->CloseDeletedFile(QStringLiteral("/never/given.zav"));
    module->CloseDeletedFile(QString());
    EXPECT_EQ(Cell().strFilePath, s_file);

    // a path that never came through PlayRecord is not opened from the list
    QTemporaryDir dir;
    const QString stranger = dir.filePath("stranger.ts");
    ASSERT_TRUE(QFile::copy(s_file, stranger));
    module->PlayList()->insertRows(0, 1);
    module->PlayList()->setData(module->PlayList()->index(0), stranger);
    emit module->Form().listPlayRec->doubleClicked(module->PlayList()->index(0));
    EXPECT_EQ(Cell().nPlayState, PLAY_IDLE);
    EXPECT_EQ(Cell().strFilePath, s_file);
}

// The play list names each file by its name; the whole path stays the entry's
// text, which opens the file again, and shows as the entry's tooltip.
TEST_F(LocalModule, PlayListShowsTheFileName)
{
    QTemporaryDir dir;
    const QString clip = dir.filePath("gate_20240312.ts");
    ASSERT_TRUE(QFile::copy(s_file, clip));
    Give(clip);
    module->OnPlayBtnClicked();
    ASSERT_EQ(Cell().nPlayState, PLAY_PLAYING);
    QListView* list = module->Form().listPlayRec;
    const QModelIndex entry = module->PlayList()->index(0);
    EXPECT_EQ(entry.data().toString(), QDir::toNativeSeparators(clip));
    auto* delegate = qobject_cast<QStyledItemDelegate*>(list->itemDelegate(entry));
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(delegate->displayText(entry.data(), list->locale()), QStringLiteral("gate_20240312.ts"));

    const QPoint at = list->visualRect(entry).center();
    QHelpEvent tip(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &tip);
    EXPECT_TRUE(WaitFor([&] { return QToolTip::text() == QDir::toNativeSeparators(clip); }, 5000));
    QToolTip::hideText();

    module->OnStopBtnClicked();
    emit list->doubleClicked(entry);
    EXPECT_EQ(Cell().nPlayState, PLAY_PLAYING);
    module->OnStopBtnClicked();
}

// A ".hav" recording of provider 2, its MPEG-4 stream in that format's packets,
// plays as any other; reverse is not offered for it.
TEST_F(LocalModule, AHavRecordingPlays)
{
    QTemporaryDir dir;
    const QString hav = MakeHav(dir.filePath("clip.hav"));
    ASSERT_FALSE(hav.isEmpty());
    Give(hav, 2);
    module->OnPlayBtnClicked();
    EXPECT_EQ(Cell().nPlayState, PLAY_PLAYING);
    EXPECT_EQ(Cell().nProvider, 2);
    EXPECT_TRUE(WaitFor([&] { return ShowsHalves(); }, 10000)) << "red left, blue right";
    EXPECT_TRUE(bar->backButton->isHidden());
    EXPECT_EQ(module->PlayList()->stringList().value(0), QDir::toNativeSeparators(hav));
    module->OnStopBtnClicked();
    EXPECT_EQ(Cell().nPlayState, PLAY_IDLE);
}

// The operator drags the speed knob of the playing file to the right end.
TEST_F(LocalModule, DraggingTheSpeedKnob)
{
    Give(s_file);
    module->OnPlayBtnClicked();
    ASSERT_EQ(Cell().nPlayState, PLAY_PLAYING);
    QSlider* speed = bar->speedSlider;
    ASSERT_TRUE(speed->isEnabled());
    QStyleOptionSlider opt;
    opt.initFrom(speed);
    opt.orientation = Qt::Horizontal;
    opt.state |= QStyle::State_Horizontal;
    opt.minimum = speed->minimum();
    opt.maximum = speed->maximum();
    opt.sliderPosition = opt.sliderValue = speed->value();
    const QRect knob = speed->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, speed);
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent ev(type, at, speed->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(speed, &ev);
    };
    const QPoint grip = knob.center();
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    EXPECT_TRUE(speed->isSliderDown());
    for (int x = grip.x(); x <= speed->width() - 1; x += 3)
        send(QEvent::MouseMove, QPoint(x, grip.y()), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(speed->width() - 1, grip.y()), Qt::NoButton);
    EXPECT_EQ(speed->value(), 9);
    EXPECT_EQ(Cell().nSpeed, 16384);
    module->OnStopBtnClicked();
}

// A click on the play slider, or a drag of its handle, sends the window to
// each place once: the handle's press and release that come with them add no
// seek of their own, playing or paused.
TEST_F(LocalModule, SliderClicksAndDragsSeekEachPlaceOnce)
{
    Give(s_file);
    module->OnPlayBtnClicked();
    ASSERT_EQ(Cell().nPlayState, PLAY_PLAYING);
    const int y = slider->height() / 2;
    auto send = [&](QEvent::Type type, int x, Qt::MouseButtons held) {
        const QPoint at(x, y);
        QMouseEvent ev(type, at, slider->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(slider, &ev);
    };
    const int w = slider->width();
    struct Gesture {
        const char* what;
        bool paused;
        int from, to; // slider x of the press and of the release
    };
    const Gesture gestures[] = {
        {"click", false, w / 4, w / 4},
        {"drag", false, w * 3 / 5, w * 4 / 5},
        {"click while paused", true, w / 2, w / 2},
    };
    for (const Gesture& g : gestures) {
        if (g.paused) {
            module->OnPlayBtnClicked();
            ASSERT_EQ(Cell().nPlayState, PLAY_PAUSED) << g.what;
        }
        const size_t before = render.seeks.size();
        std::vector<int> values;
        send(QEvent::MouseButtonPress, g.from, Qt::LeftButton);
        values.push_back(slider->value());
        for (int x = g.from + 4; x <= g.to; x += 4) {
            send(QEvent::MouseMove, x, Qt::LeftButton);
            if (slider->value() != values.back())
                values.push_back(slider->value());
        }
        const size_t beforeRelease = render.seeks.size();
        send(QEvent::MouseButtonRelease, g.to, Qt::NoButton);
        EXPECT_EQ(render.seeks.size(), beforeRelease) << g.what << ": the release seeks again";
        ASSERT_EQ(render.seeks.size() - before, values.size()) << g.what;
        for (size_t k = 0; k < values.size(); ++k)
            EXPECT_FLOAT_EQ(render.seeks[before + k], values[k] / 100.0f) << g.what << " " << k;
        EXPECT_EQ(Cell().nPlayState, PLAY_PLAYING) << g.what;
    }
    // Once the position timer has moved the slider on, a press of the handle
    // where it stands sends the window back there.
    const int shown = slider->value();
    ASSERT_TRUE(WaitFor([&] { return slider->value() != shown; }, 3000));
    const size_t before = render.seeks.size();
    emit slider->sliderPressed();
    ASSERT_EQ(render.seeks.size(), before + 1);
    EXPECT_FLOAT_EQ(render.seeks.back(), slider->value() / 100.0f);
    module->OnStopBtnClicked();
}

// A download from a device of provider 2 is saved as a standard stream: it plays and heads the list.
TEST_F(LocalModule, ADownloadOfProviderTwoPlays)
{
    QTemporaryDir dir;
    const QString download = dir.filePath("download.ts");
    ASSERT_TRUE(QFile::copy(s_file, download));
    Give(download, 2);
    module->OnPlayBtnClicked();
    EXPECT_EQ(Cell().nPlayState, PLAY_PLAYING);
    EXPECT_EQ(Cell().strFilePath, download);
    EXPECT_EQ(module->PlayList()->stringList().value(0), QDir::toNativeSeparators(download));
    module->OnStopBtnClicked();
}

TEST_F(LocalModule, DeletedFileStopsPlaybackAndIsReported)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath("copy.ts");
    ASSERT_TRUE(QFile::copy(s_file, copy));
    Give(copy);
    module->OnPlayBtnClicked();
    ASSERT_EQ(Cell().nPlayState, PLAY_PLAYING);
    ASSERT_EQ(module->PlayList()->rowCount(), 1);
    ASSERT_TRUE(QFile::remove(copy));

    QStringList texts;
    int stateWhenShown = -1;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts << box->m_txtMsg->text();
        stateWhenShown = Cell().nPlayState;
        box->m_btnOk->click();
    });
    answer.start(20);
    QListView* list = module->Form().listPlayRec;
    const QRect item = list->visualRect(module->PlayList()->index(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    ASSERT_TRUE(WaitFor([&] { return !texts.isEmpty(); }, 5000));
    EXPECT_EQ(texts, QStringList({"the file is not existed!"}));
    EXPECT_EQ(stateWhenShown, 0);
    EXPECT_EQ(Cell().nPlayState, PLAY_IDLE);

    // a deleted file given to PlayRecord before stops what plays
    Give(s_file);
    module->OnPlayBtnClicked();
    ASSERT_EQ(Cell().nPlayState, PLAY_PLAYING);
    module->CloseDeletedFile(copy);
    EXPECT_EQ(Cell().nPlayState, PLAY_IDLE);
    EXPECT_EQ(slider->value(), 1);

    // after StopAllPlay nothing opens
    module->StopAllPlay();
    module->OnPlayBtnClicked();
    EXPECT_EQ(Cell().nPlayState, PLAY_IDLE);
}
