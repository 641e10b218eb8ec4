#pragma once
// The page driver with what the local-resource tests share: the first demo
// encoder opened in the live view, its first window's menu clicked, the
// pictures and records the test made, a record's pattern checked.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QStringList>
#include <QThread>

#include "player/CLumoPlayer.h"
#include "tests/fakes/PageDriver.h"

namespace localrespage {

class LocalResPage : public ::testing::Test, public testkit::PageDriver {
protected:
    void SetUp() override { ASSERT_TRUE(StartX()); }
    QStringList NewPictures() const { return Files(QStringLiteral("Picture")); }
    QStringList NewRecords() const { return Files(QStringLiteral("Record")); }
    // Opens the first demo encoder's four channels in the live view.
    void OpenCameras()
    {
        Line(QStringLiteral("call UiMainCall(0, \"\")"));
        ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
        // The page window stands at the top left; its first video window spans about
        // (170, 0) to (660, 395).
        Line(QStringLiteral("wait 1000"));
        Line(QStringLiteral("dblclick-item HQ Roof Encoder"));
        ASSERT_TRUE(WaitLog(QStringLiteral("IsRight"), 30000));
    }
    // The first video window's menu, opened with a right click, and its entry on the given
    // line (from 0): Close Video, Close All Video, Stream, Snapshot, Continuous Snapshot,
    // Start Record, ...
    enum MenuLine { LineSnapshot = 3, LineContinuous = 4, LineRecord = 5 };
    void ClickWindowMenu(int line)
    {
        ASSERT_TRUE(Click(420, 200, 3));
        QThread::msleep(800);
        const int lineY[] = {216, 240, 272, 297, 322, 347};
        ASSERT_TRUE(Click(486, lineY[line]));
    }
    // Clicks an entry until the log shows what it does (entries are enabled once the
    // video shows, which takes a while on a loaded machine).
    bool ClickUntilLogged(int line, const QString& text)
    {
        for (int attempt = 0; attempt < 6; ++attempt) {
            QThread::msleep(3000);
            ClickWindowMenu(line);
            if (WaitLog(text, 8000))
                return true;
            RunTool(QStringLiteral("xdotool"), {"key", "Escape"});
        }
        return false;
    }
    // A file port of the player shows the first camera's pattern from the file:
    // a black field with a white ball.
    static void ExpectPlaysTheFirstCamerasPattern(const QString& file)
    {
        CLumoPlayer player;
        ASSERT_EQ(player.openFile(file.toUtf8().constData()), LUMO_OK);
        ASSERT_EQ(player.play(nullptr), LUMO_OK);
        QImage picture;
        QElapsedTimer t;
        t.start();
        while (picture.isNull() && t.elapsed() < 30000) {
            QThread::msleep(50);
            picture = player.currentPicture();
        }
        player.stop();
        player.close();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(352, 288));
        int black = 0, white = 0;
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4) {
                const QColor c = picture.pixelColor(x, y);
                black += c.value() < 40;
                white += c.red() > 215 && c.green() > 215 && c.blue() > 215;
            }
        EXPECT_GT(black, 4000) << black << " " << white;
        EXPECT_GT(white, 20) << black << " " << white;
    }
};

} // namespace localrespage
