// The local resources module as the operator uses it: tolva-page logged in to
// tolva-sim under a private Xvfb, 40 silent snapshots and 3 local recordings
// of the first two demo cameras taken through the live windows' menus, then
// UiMainCall(14, ""), both channels ticked in the query panel's tree and
// Search clicked with xdotool; the thumbnails on screen, the preview, the
// local-file playback, and delete, cut and "Open Content" through the view's
// right-click menu, checked against the files and the sqlite3 shell.
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "tests/ui_localres/LocalResPage.h"

namespace {

using namespace localrespage;

class ResourcesPage : public LocalResPage {
protected:
    // The live windows of the first two cameras: where their menus open.
    static constexpr int kNorthX = 420, kEastX = 900;
    // Entries of the view's right-click menu, below and right of the cursor.
    enum { MenuCopy = 11, MenuCut = 37, MenuDelete = 62, MenuOpenContent = 89 };

    void ClickMenuOf(int x, int line)
    {
        ASSERT_TRUE(Click(x, 200, 3));
        QThread::msleep(800);
        const int lineY[] = {216, 240, 272, 297, 322, 347};
        ASSERT_TRUE(Click(x + 66, lineY[line]));
    }
    int LogCount(const QString& text) const { return LogSince().count(text); }
    // A silent snapshot of one window; tried again while its video is not on show.
    bool Snapshot(int x)
    {
        const int before = NewPictures().size();
        for (int attempt = 0; attempt < 6; ++attempt) {
            ClickMenuOf(x, LineSnapshot);
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 8000) {
                if (NewPictures().size() > before)
                    return true;
                QThread::msleep(100);
            }
            RunTool(QStringLiteral("xdotool"), {"key", "Escape"});
            QThread::msleep(2000);
        }
        return false;
    }
    int RecordRows()
    {
        return Sql(QStringLiteral("SELECT count(*) FROM LocalRec WHERE nStartTime >= %1;").arg(m_since)).toInt();
    }
    // One recording of about 8 s; an empty text when its row came, else what went wrong.
    QString Recording(int x)
    {
        const QString opened = QStringLiteral("CreateRecordSession:: Open file success");
        const int before = LogCount(opened), rows = RecordRows();
        bool started = false;
        for (int attempt = 0; attempt < 6 && !started; ++attempt) {
            ClickMenuOf(x, LineRecord);
            QElapsedTimer t;
            t.start();
            while (!started && t.elapsed() < 15000) {
                started = LogCount(opened) > before;
                QThread::msleep(100);
            }
            if (!started) {
                RunTool(QStringLiteral("xdotool"), {"key", "Escape"});
                QThread::msleep(2000);
            }
        }
        if (!started)
            return QStringLiteral("no recording started");
        QThread::msleep(8000);
        ClickMenuOf(x, LineRecord); // "Stop Record"
        QElapsedTimer t;
        t.start();
        while (RecordRows() <= rows && t.elapsed() < 60000)
            QThread::msleep(200);
        return RecordRows() > rows ? QString() : QStringLiteral("no row after the stop: %1").arg(RecordRows());
    }
    // The last "shows" line of the view: page label, picture and recording counts.
    QString Shown() const
    {
        const QString log = LogSince();
        const int at = log.lastIndexOf(QStringLiteral("QResViewCtrl::SetResInfo: shows "));
        return at < 0 ? QString() : log.mid(at + 32, log.indexOf(QLatin1Char('\n'), at) - at - 32);
    }
    bool WaitShown(const QString& text, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (Shown() != text && t.elapsed() < ms)
            QThread::msleep(100);
        return Shown() == text;
    }
    // Black and white samples of a screen area: the first camera's pattern.
    static void CountPattern(const QImage& shot, const QRect& area, int& black, int& white, int& other)
    {
        black = white = other = 0;
        for (int y = area.top(); y <= area.bottom(); y += 3)
            for (int x = area.left(); x <= area.right(); x += 3) {
                const QColor c = shot.pixelColor(x, y);
                if (c.value() < 40)
                    ++black;
                else if (c.red() > 215 && c.green() > 215 && c.blue() > 215)
                    ++white;
                else
                    ++other;
            }
    }
    // Samples of saturated colours: the second camera's colour bars.
    static int Saturated(const QImage& shot, const QRect& area)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); y += 3)
            for (int x = area.left(); x <= area.right(); x += 3)
                n += shot.pixelColor(x, y).saturation() > 150 && shot.pixelColor(x, y).value() > 120;
        return n;
    }
    QStringList PictureNames(const QString& channel)
    {
        return Sql(QStringLiteral("SELECT szFileName FROM PicCapture WHERE szChnlTitle = '%1' AND nFinishTime >= %2 "
                                  "ORDER BY nID;")
                       .arg(channel)
                       .arg(m_since))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool DoubleClick(int x, int y)
    {
        return RunTool(QStringLiteral("xdotool"), {"mousemove", QString::number(x), QString::number(y), "click",
                                                   "--repeat", "2", "--delay", "80", "1"});
    }
    bool CtrlClick(int x, int y)
    {
        return RunTool(QStringLiteral("xdotool"), {"mousemove", QString::number(x), QString::number(y), "keydown",
                                                   "ctrl", "click", "1", "keyup", "ctrl"});
    }
    bool Type(const QString& text) { return RunTool(QStringLiteral("xdotool"), {"type", "--delay", "20", text}); }
    bool Key(const QString& key) { return RunTool(QStringLiteral("xdotool"), {"key", key}); }
    // Waits until nothing visible is named name any more.
    bool WaitGone(const QString& name, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (!LocateButton(name, 0).isNull())
            if (t.elapsed() > ms)
                return false;
        return true;
    }
    // The folder dialog of a copy or cut, once it shows: the folder typed into its name
    // field, which is clicked first, then Return; the dialog closes.
    void ChooseFolder(const QString& folder)
    {
        const QRect field = LocateButton(QStringLiteral("fileNameEdit"), 15000);
        ASSERT_FALSE(field.isNull()) << "no folder dialog";
        ASSERT_TRUE(Click(field.center()));
        ASSERT_TRUE(Key(QStringLiteral("ctrl+a")));
        ASSERT_TRUE(Type(folder));
        ASSERT_TRUE(Key(QStringLiteral("Return")));
        ASSERT_TRUE(WaitGone(QStringLiteral("fileNameEdit"), 15000)) << "the folder dialog stays";
    }
    // The question on show answered with its button (m_btnOk or m_btnCancel); it closes.
    void Answer(const QString& button, const QString& shot)
    {
        const QRect at = LocateButton(button, 15000);
        ASSERT_FALSE(at.isNull()) << "no question";
        Shot(shot);
        ASSERT_TRUE(Click(at.center()));
        ASSERT_TRUE(WaitGone(button, 15000)) << "the question stays";
    }
    // Light pixels in the box at the left of a located tree row: a tick draws some.
    static int TickPixels(const QImage& shot, const QRect& row)
    {
        int n = 0;
        for (int y = row.top() + 2; y < row.top() + 17 && y < shot.height(); ++y)
            for (int x = row.left() + 1; x < row.left() + 16 && x < shot.width(); ++x)
                n += qGray(shot.pixel(x, y)) > 150;
        return n;
    }
    // Ticks a channel in the query panel's tree: located once to open its parents, then
    // again where it now stands, its box clicked until the box shows the tick.
    void Tick(const QString& channel)
    {
        LocateItem(channel, 30000);
        ASSERT_TRUE(Sync());
        for (int attempt = 0; attempt < 4; ++attempt) {
            const QRect row = LocateItem(channel, 30000);
            ASSERT_FALSE(row.isNull()) << channel.toStdString();
            ASSERT_GT(row.x(), 1200) << "not the query panel's tree";
            ASSERT_TRUE(Click(row.x() + 8, row.center().y()));
            auto ticked = [&](const QImage& shot) { return TickPixels(shot, row) > 5; };
            const QImage shot = ShotUntil(ticked, 5000, QStringLiteral("resources_ticked.png"));
            if (!shot.isNull() && ticked(shot))
                return;
        }
        FAIL() << channel.toStdString() << " is not ticked";
    }
    // Centre of the grid's cell at level 4 (252 x 189, 4 a row, 6 pixels apart).
    static QPoint Cell(int index) { return QPoint(197 + 126 + (index % 4) * 258, 25 + 90 + (index / 4) * 195); }

    qint64 m_since = 0;
};

TEST_F(ResourcesPage, SearchesPagesPreviewsPlaysDeletesCutsAndOpensTheFolderOfTwoChannels)
{
    m_since = QDateTime::currentSecsSinceEpoch() - 1;
    QTemporaryDir browser, dest;
    ASSERT_TRUE(browser.isValid() && dest.isValid());
    // The desktop's file browser as "Open Content" starts it: it writes its arguments down.
    const QString browserLog = browser.filePath(QStringLiteral("arguments"));
    {
        QFile script(browser.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + browserLog.toUtf8() + "\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    Env().insert(QStringLiteral("PATH"), browser.path() + QLatin1Char(':') + Env().value(QStringLiteral("PATH")));
    ASSERT_TRUE(SetConfig("PicAccessInfo", "Silence", "1"));
    ASSERT_TRUE(Sim().startDefault({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    OpenCameras();

    // 20 snapshots of each camera, in turns, and three recordings.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(Snapshot(kNorthX)) << "snapshot " << 2 * i;
        ASSERT_TRUE(Snapshot(kEastX)) << "snapshot " << 2 * i + 1;
    }
    ASSERT_EQ(NewPictures().size(), 40);
    for (int x : {kNorthX, kNorthX, kEastX})
        ASSERT_EQ(Recording(x).toStdString(), "") << x;
    ASSERT_EQ(NewRecords().size(), 3);
    const QStringList north = PictureNames(QStringLiteral("Roof North")),
                      east = PictureNames(QStringLiteral("Roof East"));
    ASSERT_EQ(north.size(), 20);
    ASSERT_EQ(east.size(), 20);

    // The module, both channels ticked under the demo encoder, Search.
    ClearOutput();
    Line(QStringLiteral("call UiMainCall(14, \"\")"));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
    for (const QString& channel : {QStringLiteral("Roof North"), QStringLiteral("Roof East")})
        ASSERT_NO_FATAL_FAILURE(Tick(channel));
    const QRect search = LocateButton(QStringLiteral("Search"), 10000);
    ASSERT_FALSE(search.isNull());
    ASSERT_TRUE(Click(search.center()));
    ASSERT_TRUE(WaitShown(QStringLiteral("1/2 Pictures:40 Records:3"), 30000)) << Shown().toStdString();
    EXPECT_TRUE(WaitLog(QStringLiteral("items on show: 32"), 10000));
    QThread::msleep(2000); // thumbnails load one per tick
    QImage shot = Shot(QStringLiteral("resources.png"));
    ASSERT_FALSE(shot.isNull());
    int black, white, other;
    CountPattern(shot, QRect(200, 28, 245, 150), black, white, other); // first thumbnail: Roof North
    EXPECT_GT(black, 6 * (white + other)) << black << " " << white << " " << other;
    EXPECT_GT(white, 5);

    // The preview of the first picture: its row's texts, then a new reason and remark.
    ASSERT_TRUE(DoubleClick(Cell(0).x(), Cell(0).y()));
    const QPoint preview = WindowAt(QStringLiteral("Picture preview"), 15000);
    ASSERT_GE(preview.x(), 0) << "no preview";
    QThread::msleep(1500);
    shot = Shot(QStringLiteral("preview.png"));
    CountPattern(shot, QRect(preview.x() + 30, preview.y() + 60, 380, 330), black, white, other);
    EXPECT_GT(black, 6 * (white + other)) << black << " " << white << " " << other;
    ASSERT_TRUE(Click(preview.x() + 630, preview.y() + 197)); // reason
    QThread::msleep(500);
    Key(QStringLiteral("Down"));
    Key(QStringLiteral("Return"));
    ASSERT_TRUE(Click(preview.x() + 630, preview.y() + 326)); // remark
    Type(QStringLiteral("van at the gate"));
    ASSERT_TRUE(Click(preview.x() + 664, preview.y() + 452)); // Save
    const QString saved = QStringLiteral("SELECT szRemark FROM PicCapture WHERE szFileName = '%1';").arg(north[0]);
    QElapsedTimer t;
    t.start();
    while (Sql(saved) != QStringLiteral("van at the gate") && t.elapsed() < 15000)
        QThread::msleep(200);
    EXPECT_EQ(Sql(saved), QStringLiteral("van at the gate"));
    const QString reason =
        Sql(QStringLiteral("SELECT szCatchReason FROM PicCapture WHERE szFileName = '%1';").arg(north[0]));
    EXPECT_TRUE(QStringList({"Maintenance", "Alarm", "Others"}).contains(reason)) << reason.toStdString();
    // Previous on the first picture shows the page's last (Roof East), next the first again.
    ASSERT_TRUE(Click(preview.x() + 176, preview.y() + 492));
    QThread::msleep(1500);
    shot = Shot(QStringLiteral("preview_previous.png"));
    EXPECT_GT(Saturated(shot, QRect(preview.x() + 30, preview.y() + 60, 380, 330)), 1000);
    ASSERT_TRUE(Click(preview.x() + 222, preview.y() + 492));
    QThread::msleep(1500);
    shot = Shot(QStringLiteral("preview_next.png"));
    CountPattern(shot, QRect(preview.x() + 30, preview.y() + 60, 380, 330), black, white, other);
    EXPECT_GT(black, 6 * (white + other));
    ASSERT_TRUE(Click(preview.x() + 676, preview.y() + 21)); // close
    QThread::msleep(800);

    // Page 2: 8 pictures of Roof East, then the recordings; the first plays.
    const QRect nextPage = LocateButton(QStringLiteral("m_btnNextPage"), 15000);
    ASSERT_FALSE(nextPage.isNull());
    ASSERT_TRUE(Click(nextPage.center().x(), nextPage.center().y()));
    ASSERT_TRUE(WaitShown(QStringLiteral("2/2 Pictures:40 Records:3"), 15000)) << Shown().toStdString();
    // The pictures show; the recordings, without a background picture, keep their placeholders.
    auto picturesShown = [](const QImage& page) { return Saturated(page, QRect(200, 28, 245, 150)) > 500; };
    shot = ShotUntil(picturesShown, 10000, QStringLiteral("resources_page2.png"));
    EXPECT_TRUE(picturesShown(shot)) << "screens/resources_page2.png: Roof East's colour bars";
    for (int i = 8; i < 11; ++i) {
        const QRect picture(Cell(i).x() - 110, Cell(i).y() - 70, 220, 140);
        int black = 0, white = 0, other = 0;
        CountPattern(shot, picture, black, white, other);
        EXPECT_LT(black + Saturated(shot, picture), (black + white + other) / 2) << "cell " << i;
    }
    ASSERT_TRUE(DoubleClick(Cell(8).x(), Cell(8).y()));
    QThread::msleep(2500);
    shot = Shot(QStringLiteral("resources_playback.png"));
    CountPattern(shot, QRect(300, 140, 560, 460), black, white, other);
    EXPECT_GT(black, 4 * (white + other)) << black << " " << white << " " << other;
    EXPECT_GT(white, 20);

    // Two pictures and the playing recording selected and deleted.
    const QString firstRecord =
        Sql(QStringLiteral("SELECT szFileName FROM LocalRec WHERE nStartTime >= %1 ORDER BY nID "
                           "LIMIT 1;")
                .arg(m_since));
    // The playback dialog, still playing, dragged out of the way by its top strip.
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "660", "103", "mousedown", "1", "mousemove", "1000",
                                                    "300", "mousemove", "1360", "523", "mouseup", "1"}));
    QThread::msleep(800);
    ASSERT_TRUE(Click(Cell(0).x(), Cell(0).y()));
    ASSERT_TRUE(CtrlClick(Cell(1).x(), Cell(1).y()));
    ASSERT_TRUE(CtrlClick(Cell(8).x(), Cell(8).y()));
    ASSERT_TRUE(Click(Cell(8).x(), Cell(8).y(), 3));
    QThread::msleep(1000);
    ASSERT_TRUE(Click(Cell(8).x() + 50, Cell(8).y() + MenuDelete));
    Answer(QStringLiteral("m_btnOk"), QStringLiteral("resources_delete_question.png"));
    // Items are left on the page: it keeps its place and shows fewer.
    ASSERT_TRUE(WaitShown(QStringLiteral("2/2 Pictures:38 Records:2"), 30000)) << Shown().toStdString();
    for (const QString& name : {east[12], east[13]}) {
        EXPECT_FALSE(QFile::exists(FilePath(QStringLiteral("Picture/")) + name)) << name.toStdString();
        EXPECT_EQ(Sql(QStringLiteral("SELECT count(*) FROM PicCapture WHERE szFileName = '%1';").arg(name)),
                  QStringLiteral("0"));
    }
    EXPECT_FALSE(QFile::exists(FilePath(QStringLiteral("Record/")) + firstRecord)) << firstRecord.toStdString();
    EXPECT_EQ(Sql(QStringLiteral("SELECT count(*) FROM LocalRec WHERE szFileName = '%1';").arg(firstRecord)),
              QStringLiteral("0"));
    Shot(QStringLiteral("resources_deleted.png"));

    // A cut of the page's first picture into a chosen folder.
    ASSERT_TRUE(Click(Cell(0).x(), Cell(0).y()));
    ASSERT_TRUE(Click(Cell(0).x(), Cell(0).y(), 3));
    QThread::msleep(1000);
    ASSERT_TRUE(Click(Cell(0).x() + 50, Cell(0).y() + MenuCut));
    ChooseFolder(dest.path());
    const QString moved = east[14];
    t.restart();
    while (!QFile::exists(dest.filePath(moved)) && t.elapsed() < 15000)
        QThread::msleep(100);
    EXPECT_TRUE(QFile::exists(dest.filePath(moved))) << moved.toStdString();
    EXPECT_FALSE(QFile::exists(FilePath(QStringLiteral("Picture/")) + moved));
    EXPECT_EQ(Sql(QStringLiteral("SELECT szFilePath FROM PicCapture WHERE szFileName = '%1';").arg(moved)),
              dest.path() + QLatin1Char('/'));

    // A clash answered with Cancel: the file stays where it was, its row unchanged.
    const QString kept = east[15];
    {
        QFile clash(dest.filePath(kept));
        ASSERT_TRUE(clash.open(QIODevice::WriteOnly));
        clash.write("not the picture");
    }
    ASSERT_TRUE(Click(Cell(1).x(), Cell(1).y()));
    ASSERT_TRUE(Click(Cell(1).x(), Cell(1).y(), 3));
    QThread::msleep(1000);
    ASSERT_TRUE(Click(Cell(1).x() + 50, Cell(1).y() + MenuCut));
    ChooseFolder(dest.path());
    Answer(QStringLiteral("m_btnCancel"), QStringLiteral("resources_replace_question.png"));
    ASSERT_TRUE(WaitLog(QStringLiteral("QFileOperator::ResFileCut strDestPath = ") + dest.path(), 15000));

    // "Open Content" on one picture: the browser gets the folder, one argument.
    ASSERT_TRUE(Click(Cell(2).x(), Cell(2).y()));
    ASSERT_TRUE(Click(Cell(2).x(), Cell(2).y(), 3));
    QThread::msleep(1000);
    ASSERT_TRUE(Click(Cell(2).x() + 50, Cell(2).y() + MenuOpenContent));
    const QString expected = QStringLiteral("1\n") + FilePath(QStringLiteral("Picture\n"));
    QString arguments;
    t.restart();
    while (arguments.size() < expected.size() && t.elapsed() < 15000) {
        QThread::msleep(100);
        QFile file(browserLog);
        if (file.open(QIODevice::ReadOnly))
            arguments = QString::fromUtf8(file.readAll());
    }
    EXPECT_EQ(arguments, expected);

    // File operations run one after another: with the open done, the cancelled cut is over.
    EXPECT_TRUE(QFile::exists(FilePath(QStringLiteral("Picture/")) + kept));
    QFile clash(dest.filePath(kept));
    ASSERT_TRUE(clash.open(QIODevice::ReadOnly));
    EXPECT_EQ(clash.readAll(), QByteArray("not the picture"));
    EXPECT_EQ(Sql(QStringLiteral("SELECT szFilePath FROM PicCapture WHERE szFileName = '%1';").arg(kept)),
              FilePath(QStringLiteral("Picture/")));
    QFile::remove(dest.filePath(moved));
}

} // namespace
