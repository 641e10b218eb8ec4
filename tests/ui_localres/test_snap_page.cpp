// A snapshot as the operator takes it: tolva-page logged in to tolva-sim
// under a private Xvfb, the first demo camera opened from the tree, the live
// window's menu entry "Snapshot" clicked with xdotool, the dialog's Save
// pressed; the file, its catalogue row (read with the sqlite3 shell) and the
// notice on screen. Also continuous snapshots, silent snapshots, local
// recordings and the hidden upload through the same menu.
#include <QDateTime>
#include <QRegularExpression>

#include "tests/simulator/SimFtp.h"
#include "tests/ui_localres/LocalResPage.h"

namespace {

using namespace localrespage;

class SnapPage : public LocalResPage {};

TEST_F(SnapPage, SnapshotOfTheFirstCameraIsSavedCataloguedAndNoticed)
{
    ASSERT_TRUE(Sim().startDefault({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    OpenCameras();
    // The window's menu entry "Snapshot" is enabled once its video shows: on a loaded
    // machine the menu is opened again until the dialog comes.
    QPoint dialog(-1, -1);
    for (int attempt = 0; attempt < 6 && dialog.x() < 0; ++attempt) {
        QThread::msleep(3000);
        ClickWindowMenu(LineSnapshot);
        dialog = WindowAt(QStringLiteral("^Snapshot$"), 8000);
        if (dialog.x() < 0)
            RunTool(QStringLiteral("xdotool"), {"key", "Escape"});
    }
    ASSERT_GE(dialog.x(), 0) << "no snapshot dialog";
    QThread::msleep(1000);
    const QImage shown = Shot(QStringLiteral("snapshot.png"));
    ASSERT_FALSE(shown.isNull());
    // The picture area shows the first camera's pattern: a black field with a white ball.
    int black = 0, white = 0, other = 0;
    for (int y = dialog.y() + 40; y < dialog.y() + 480; y += 4)
        for (int x = dialog.x() + 20; x < dialog.x() + 480; x += 4) {
            const QColor c = shown.pixelColor(x, y);
            if (c.value() < 40)
                ++black;
            else if (c.red() > 215 && c.green() > 215 && c.blue() > 215)
                ++white;
            else
                ++other;
        }
    EXPECT_GT(black, 8 * (white + other)) << black << " " << white << " " << other;
    EXPECT_GT(white, 30);

    ASSERT_TRUE(Click(dialog.x() + 629, dialog.y() + 471)); // Save
    ASSERT_TRUE(WaitLog(QStringLiteral("notice: Snapshot saved"), 30000));
    QThread::msleep(500);
    Shot(QStringLiteral("snapshot_saved.png"));

    // One new picture, named after device, channel and time, in the default format (.bmp).
    const QStringList fresh = NewPictures();
    ASSERT_EQ(fresh.size(), 1) << fresh.join(QLatin1Char(' ')).toStdString();
    const QString name = fresh[0];
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^HQ Roof Encoder_Roof North_\\d{4}(_\\d\\d){5}\\.bmp$"))
                    .match(name)
                    .hasMatch())
        << name.toStdString();
    const QImage picture(FilePath(QStringLiteral("Picture/")) + name);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(352, 288));
    EXPECT_LT(picture.pixelColor(20, 150).value(), 40);

    // Its catalogue row, as the sqlite3 shell reads it.
    EXPECT_EQ(Sql(QStringLiteral("SELECT nType, szDevTitle, szChnlTitle, szCatchReason FROM PicCapture WHERE "
                                 "szFileName = '%1';")
                      .arg(name)),
              QStringLiteral("0|HQ Roof Encoder|Roof North|Maintenance"));
}

TEST_F(SnapPage, ALocalRecordingIsWrittenCataloguedAndPlayableAgainAfterASecondLogin)
{
    const qint64 since = QDateTime::currentSecsSinceEpoch() - 1;
    const QString rows = QStringLiteral("SELECT szChnlTitle || '|' || szFileName || '|' || (nEndTime - nStartTime) "
                                        "FROM LocalRec WHERE nStartTime >= %1 ORDER BY nID;")
                             .arg(since);
    ASSERT_TRUE(Sim().startDefault({}));
    for (int login = 0; login < 2; ++login) {
        if (login == 0) {
            ASSERT_TRUE(StartPage()) << Output().toStdString();
        } else {
            Line(QStringLiteral("call Logout()"));
            ASSERT_TRUE(WaitOutput(QStringLiteral("return Logout"), 60000));
            ClearOutput();
            Line(QStringLiteral("call Login(\"127.0.0.1\", %1, \"admin\", \"s3cret\", \"en\")").arg(Sim().port()));
            ASSERT_TRUE(WaitOutput(QStringLiteral("event switchMenu("), 90000)) << Output().toStdString();
            MarkLog();
        }
        OpenCameras();
        // "Start Record", tried again until the session's file is made (the entry is
        // enabled once the video shows).
        const QString opened = QStringLiteral("CreateRecordSession:: Open file success");
        bool started = false;
        for (int attempt = 0; attempt < 6 && !started; ++attempt) {
            QThread::msleep(3000);
            ClickWindowMenu(LineRecord);
            started = WaitLog(opened, 8000);
            if (!started)
                RunTool(QStringLiteral("xdotool"), {"key", "Escape"});
        }
        ASSERT_TRUE(started) << "login " << login << ": no recording started";
        QThread::msleep(10000);
        ClickWindowMenu(LineRecord); // "Stop Record"
        QElapsedTimer t;
        t.start();
        while (Sql(rows).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() < login + 1 && t.elapsed() < 30000)
            QThread::msleep(200);
        const QStringList lines = Sql(rows).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), login + 1) << Sql(rows).toStdString();
        const QStringList fields = lines.last().split(QLatin1Char('|'));
        ASSERT_EQ(fields.size(), 3);
        EXPECT_EQ(fields[0], QStringLiteral("Roof North"));
        EXPECT_NEAR(fields[2].toInt(), 10, 3);
        // The file carries the extension of the format found in the stream: the demo
        // cameras send plain MPEG-TS, whose frames are kept as they come (".zav"), which
        // ffprobe reads as H.264 352 x 288, about 25 pictures a second.
        const QString name = fields[1];
        EXPECT_TRUE(name.endsWith(QStringLiteral(".zav"))) << name.toStdString();
        const QString file = FilePath(QStringLiteral("Record/")) + name;
        ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
        QByteArray probe;
        ASSERT_TRUE(RunTool(QStringLiteral("ffprobe"),
                        {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                         "stream=codec_name,width,height,nb_read_frames", "-of", "default=noprint_wrappers=1", file},
                        &probe));
        EXPECT_TRUE(probe.contains("codec_name=h264")) << probe.constData();
        EXPECT_TRUE(probe.contains("width=352")) << probe.constData();
        EXPECT_TRUE(probe.contains("height=288")) << probe.constData();
        const int at = probe.indexOf("nb_read_frames=");
        ASSERT_GE(at, 0) << probe.constData();
        const int frames = probe.mid(at + 15).split('\n').first().toInt();
        EXPECT_GT(frames, 150) << probe.constData();
        EXPECT_LT(frames, 400) << probe.constData();
        ExpectPlaysTheFirstCamerasPattern(file);
    }
}

TEST_F(SnapPage, WithMaxTimeOneARecordingEndsAfterSixtySeconds)
{
    // MaxTime is read from "Config.xml" next to the control at login: one minute here.
    ASSERT_TRUE(SetConfig("RecordConfig", "MaxTime", "1"));
    ASSERT_TRUE(Sim().startDefault({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    OpenCameras();
    bool started = false;
    for (int attempt = 0; attempt < 6 && !started; ++attempt) {
        QThread::msleep(3000);
        ClickWindowMenu(LineRecord);
        started = WaitLog(QStringLiteral("CreateRecordSession:: Open file success"), 8000);
        if (!started)
            RunTool(QStringLiteral("xdotool"), {"key", "Escape"});
    }
    ASSERT_TRUE(started);
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(WaitLog(QStringLiteral("notice: Recording finished"), 120000));
    EXPECT_NEAR(t.elapsed() / 1000.0, 60.0, 6.0);
    const QString rows = Sql(QStringLiteral("SELECT nEndTime - nStartTime FROM LocalRec WHERE szFileName = '%1';")
                                 .arg(NewRecords().value(0)));
    EXPECT_NEAR(rows.toInt(), 60, 3) << rows.toStdString();
}

// The hub hides the dialog's Upload button (uploads themselves run in
// test_snap_upload with the button shown): with the FTP settings filled in,
// its place shows the dialog's background and a click there opens no form.
TEST_F(SnapPage, TheSnapshotDialogShowsNoUploadButton)
{
    simtest::SimFtp ftp;
    ASSERT_TRUE(ftp.Start());
    ASSERT_TRUE(SetConfig("PicAccessInfo", "FtpPath", QByteArray::fromStdString(ftp.Url("pictures/1"))));
    ASSERT_TRUE(SetConfig("PicAccessInfo", "FtpUseName", QByteArray::fromStdString(ftp.user)));
    ASSERT_TRUE(WriteFile(QStringLiteral("Config.xml.ftp"), QByteArray::fromStdString(ftp.password)));
    ASSERT_TRUE(StartPage(ftp.sim.port())) << Output().toStdString();
    OpenCameras();
    QPoint dialog(-1, -1);
    for (int attempt = 0; attempt < 6 && dialog.x() < 0; ++attempt) {
        QThread::msleep(3000);
        ClickWindowMenu(LineSnapshot);
        dialog = WindowAt(QStringLiteral("^Snapshot$"), 8000);
        if (dialog.x() < 0)
            RunTool(QStringLiteral("xdotool"), {"key", "Escape"});
    }
    ASSERT_GE(dialog.x(), 0) << "no snapshot dialog";
    QThread::msleep(1000);
    const QImage shown = Shot(QStringLiteral("snapshot_no_upload.png"));
    ASSERT_FALSE(shown.isNull());
    // The Upload button's rectangle (498, 459, 93 x 24) against the dialog's
    // background in the gap beside the picture; the Save button beside it differs.
    const QColor background = shown.pixelColor(dialog.x() + 494, dialog.y() + 471);
    const auto differing = [&](int left) {
        int n = 0;
        for (int y = dialog.y() + 461; y < dialog.y() + 481; ++y)
            for (int x = dialog.x() + left; x < dialog.x() + left + 60; ++x) {
                const QColor c = shown.pixelColor(x, y);
                if (qAbs(c.red() - background.red()) + qAbs(c.green() - background.green()) +
                        qAbs(c.blue() - background.blue()) >
                    30)
                    ++n;
            }
        return n;
    };
    EXPECT_EQ(differing(515), 0);
    EXPECT_GT(differing(600), 40);
    ASSERT_TRUE(Click(dialog.x() + 544, dialog.y() + 471));
    EXPECT_LT(WindowAt(QStringLiteral("^Upload picture$"), 3000).x(), 0) << "an event form opened";
    EXPECT_FALSE(Output().contains(QStringLiteral("event UpLoadPicInfo(")));
}

TEST_F(SnapPage, AContinuousSnapshotSavesAndCataloguesThreePicturesAndRefusesASecondMeanwhile)
{
    ASSERT_TRUE(Sim().startDefault({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    OpenCameras();
    ASSERT_TRUE(ClickUntilLogged(LineContinuous, QStringLiteral("CaptureMulti:: index = 1,")));
    // Asked again while the first runs (pictures about 0, 2 and 4 s apart): refused.
    ClickWindowMenu(LineContinuous);
    ASSERT_TRUE(WaitLog(QStringLiteral("notice: Taking burst snapshots, please wait."), 15000));
    QThread::msleep(300);
    Shot(QStringLiteral("multisnap_busy.png"));
    ASSERT_TRUE(WaitLog(QStringLiteral("notice: Burst snapshots taken"), 60000));
    EXPECT_FALSE(LogSince().contains(QStringLiteral("CaptureMulti:: index = 2,")));

    // Three pictures, named after device, channel and time, and their rows.
    const QStringList fresh = NewPictures();
    ASSERT_EQ(fresh.size(), 3) << fresh.join(QLatin1Char(' ')).toStdString();
    for (const QString& name : fresh) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^HQ Roof Encoder-Roof North-\\d{4}(-\\d\\d){5}-\\d{3}\\.bmp$"))
                        .match(name)
                        .hasMatch())
            << name.toStdString();
        const QImage picture(FilePath(QStringLiteral("Picture/")) + name);
        EXPECT_EQ(picture.size(), QSize(352, 288)) << name.toStdString();
        EXPECT_EQ(Sql(QStringLiteral("SELECT szDevTitle || '|' || szChnlTitle FROM PicCapture WHERE szFileName = "
                                     "'%1';")
                          .arg(name)),
                  QStringLiteral("HQ Roof Encoder|Roof North"))
            << name.toStdString();
    }
}

TEST_F(SnapPage, WithSilenceSavedASnapshotIsSavedAtOnceWithoutTheDialog)
{
    // Silence as saved in "Config.xml" by an earlier run: no dialog, no reason.
    ASSERT_TRUE(SetConfig("PicAccessInfo", "Silence", "1"));
    ASSERT_TRUE(Sim().startDefault({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    OpenCameras();
    ASSERT_TRUE(ClickUntilLogged(LineSnapshot, QStringLiteral("notice: Snapshot saved")))
        << "dialog shown: " << (WindowAt(QStringLiteral("^Snapshot$"), 100).x() >= 0);
    EXPECT_LT(WindowAt(QStringLiteral("^Snapshot$"), 1000).x(), 0);
    const QStringList fresh = NewPictures();
    ASSERT_EQ(fresh.size(), 1) << fresh.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(Sql(QStringLiteral("SELECT szChnlTitle || '|' || szCatchReason || '|' || szRemark FROM PicCapture "
                                 "WHERE szFileName = '%1';")
                      .arg(fresh[0])),
              QStringLiteral("Roof North||"));
}

} // namespace
