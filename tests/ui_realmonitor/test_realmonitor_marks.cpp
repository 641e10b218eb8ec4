// The marks drawn over a live window: "instant playbacking" at the top right
// in near white, the blinking red "REC hh:mm:ss" at the top left.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/RealMonitor/LiveWndMarks.h"

using Wyn::LiveWndMarks;
using Wyn::WndMarkState;

namespace {

// Pixels near the colour inside the rectangle.
int Count(const QImage& img, const QRect& r, QColor want)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - want.red()) < 40 && std::abs(c.green() - want.green()) < 40 &&
                std::abs(c.blue() - want.blue()) < 40)
                ++n;
        }
    return n;
}

QImage Blank()
{
    QImage img(331, 331, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

TEST(LiveWndMarks, ElapsedTimeFollowsTheRecordingMode)
{
    struct Case {
        const char* mode;
        qint64 expected;
    } cases[] = {{"1", 100}, {"2", 40}, {"12", 100}, {"", 0}, {"3", 0}};
    for (const Case& c : cases) {
        WndMarkState s;
        s.recordMode = QLatin1String(c.mode);
        s.start1 = 900;
        s.start2 = 960;
        EXPECT_EQ(c.expected, LiveWndMarks::Elapsed(s, 1000)) << c.mode;
    }
    EXPECT_EQ(QStringLiteral("REC 01:02:03"), LiveWndMarks::RecordText(3723, false));
    EXPECT_EQ(QStringLiteral(" EC 00:00:05"), LiveWndMarks::RecordText(5, true));
    EXPECT_EQ(QStringLiteral("REC 27:46:40"), LiveWndMarks::RecordText(100000, false));
}

TEST(LiveWndMarks, EachMarkIsDrawnOnlyForItsOwnSession)
{
    const QColor white(255, 251, 248), red(255, 0, 0);
    const QRect topRight(166, 25, 160, 30), topLeft(0, 20, 160, 40);
    struct Case {
        long instant, live;
        bool recording;
        long key;
        int marks;
        bool whiteRight, redLeft;
    } cases[] = {
        {7, 0, false, 7, 1, true, false},  // instant playback of this window
        {0, 9, true, 9, 1, false, true},   // recording of the live session
        {7, 7, true, 7, 2, true, true},    // both
        {7, 9, true, 5, 0, false, false},  // another window's key
        {0, 9, false, 9, 0, false, false}, // live but not recording
    };
    for (const Case& c : cases) {
        QImage img = Blank();
        WndMarkState s;
        s.instantSession = c.instant;
        s.liveSession = c.live;
        s.recording = c.recording;
        s.recordMode = QStringLiteral("1");
        s.start1 = 1000;
        QPainter p(&img);
        EXPECT_EQ(c.marks, LiveWndMarks::Draw(&p, img.rect(), c.key, s, 1000));
        p.end();
        EXPECT_EQ(c.whiteRight, Count(img, topRight, white) > 10) << c.key;
        EXPECT_EQ(c.redLeft, Count(img, topLeft, red) > 10) << c.key;
        // Nothing lands in the lower half.
        EXPECT_EQ(0, Count(img, QRect(0, 200, 331, 131), white) + Count(img, QRect(0, 200, 331, 131), red));
    }
}

TEST(LiveWndMarks, RecordingMarkBlinksWhenTheSecondChanges)
{
    WndMarkState s;
    s.liveSession = 3;
    s.recording = true;
    s.recordMode = QStringLiteral("1");
    s.start1 = 100;
    auto leftmostRed = [&](qint64 now) {
        QImage img = Blank();
        QPainter p(&img);
        LiveWndMarks::Draw(&p, img.rect(), 3, s, now);
        p.end();
        for (int x = 0; x < 331; ++x)
            if (Count(img, QRect(x, 20, 1, 40), QColor(255, 0, 0)) > 0)
                return x;
        return -1;
    };
    const int steady = leftmostRed(100);
    EXPECT_EQ(0, s.lastSecond);
    const int same = leftmostRed(100);
    const int blink = leftmostRed(101);
    EXPECT_EQ(1, s.lastSecond);
    ASSERT_GE(steady, 0);
    EXPECT_EQ(steady, same) << "no new second, no blink";
    EXPECT_GT(blink, steady + 4) << "the R is blanked and the text moves right";
}

} // namespace
