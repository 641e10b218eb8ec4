// The drawing library painting hand-written rule and track packets into an
// image: colours on the rules and boxes, tails, switches, life by frames,
// object queries, configuration and alarm rules, refused packets.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "RuleSketch/RuleSketch.h"
#include "tests/fakes/TestLog.h"

namespace {

const int kPort = 301;
const QColor kBack(0, 0, 0);

// A red horizontal line at y 4096 and a yellow (0x0000FFFF) triangle region.
const unsigned char kRules[] = {
    0x01, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00, 0x00,             // rule, 24 bytes
    0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,             // id 1, line
    0xFF, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,             // red, 2 points
    0x00, 0x00, 0x00, 0x10, 0x00, 0x20, 0x00, 0x10,             // (0,4096) (8192,4096)
    0x09, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,             // tag 9, 2 bytes: skipped
    0xAB, 0xCD, 0x01, 0x00, 0x00, 0x00, 0x1C, 0x00, 0x00, 0x00, // rule, 28 bytes
    0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,             // id 2, region
    0xFF, 0xFF, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,             // yellow, 3 points
    0x00, 0x04, 0x00, 0x04, 0x00, 0x0C, 0x00, 0x04,             // (1024,1024) (3072,1024)
    0x00, 0x08, 0x00, 0x0C,                                     // (2048,3072)
};

// Object 9, box (4096,4096)-(6144,6144) in blue (0x00FF0000), a tail of four
// points along y 7168 from x 1024 to x 4096.
const unsigned char kTrack[] = {
    0x01, 0x00, 0x00, 0x00,                         // one object
    0x09, 0x00, 0x00, 0x00,                         // id 9
    0x00, 0x10, 0x00, 0x10, 0x00, 0x18, 0x00, 0x18, // box
    0x00, 0x00, 0xFF, 0x00,                         // blue
    0x04, 0x00, 0x00, 0x00,                         // 4 tail points, reserved
    0x00, 0x04, 0x00, 0x1C, 0x00, 0x08, 0x00, 0x1C, // (1024,7168) (2048,7168)
    0x00, 0x0C, 0x00, 0x1C, 0x00, 0x10, 0x00, 0x1C, // (3072,7168) (4096,7168)
};

class RuleSketchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_rulesketch";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
        logFolder = new testkit::OwnLogFolder("test_rulesketch");
    }
    static void TearDownTestSuite()
    {
        delete logFolder;
        logFolder = nullptr;
    }
    void SetUp() override
    {
        window.resize(800, 800);
        DRAW_Startup();
        ASSERT_EQ(DRAW_Open(kPort), 0);
    }
    void TearDown() override
    {
        DRAW_Close(kPort);
        DRAW_Cleanup();
    }
    QImage Draw(int frame)
    {
        QImage img(800, 800, QImage::Format_RGB32);
        img.fill(kBack);
        QPainter p(&img);
        DRAW_Draw(kPort, &p, &window, frame);
        return img;
    }
    int Rules(const unsigned char* b, size_t n, int frame = 1)
    {
        return DRAW_InputRuleData(kPort, reinterpret_cast<const char*>(b), int(n), frame);
    }
    int Track(const unsigned char* b, size_t n, int frame = 1)
    {
        return DRAW_InputTrackData(kPort, 0, reinterpret_cast<const char*>(b), int(n), frame);
    }
    QWidget window;
    static testkit::OwnLogFolder* logFolder;
};

testkit::OwnLogFolder* RuleSketchTest::logFolder = nullptr;

} // namespace

TEST_F(RuleSketchTest, RulesAndObjectsAreDrawnInTheirColours)
{
    ASSERT_EQ(Rules(kRules, sizeof kRules), 0);
    ASSERT_EQ(Track(kTrack, sizeof kTrack), 0);
    const QImage img = Draw(1);
    const struct {
        int x, y;
        QColor colour;
        const char* what;
    } points[] = {{50, 400, Qt::red, "line"},           {750, 400, Qt::red, "line"},
                  {200, 100, Qt::yellow, "region top"}, {150, 200, Qt::yellow, "region left side"},
                  {200, 150, kBack, "inside region"},   {400, 500, Qt::blue, "box left"},
                  {500, 400, Qt::blue, "box top"},      {500, 500, kBack, "inside box"},
                  {150, 700, Qt::blue, "tail"},         {50, 50, kBack, "nothing"}};
    for (const auto& p : points)
        EXPECT_EQ(img.pixelColor(p.x, p.y), p.colour) << p.what << " at " << p.x << "," << p.y;
}

TEST_F(RuleSketchTest, SwitchesTailsAndLife)
{
    ASSERT_EQ(Rules(kRules, sizeof kRules, 100), 0);
    ASSERT_EQ(Track(kTrack, sizeof kTrack, 100), 0);
    ASSERT_EQ(DRAW_SetEnable(kPort, DRAW_RULE, 0), 0);
    QImage img = Draw(100);
    EXPECT_EQ(img.pixelColor(50, 400), kBack);
    EXPECT_EQ(img.pixelColor(400, 500), QColor(Qt::blue));
    ASSERT_EQ(DRAW_SetEnable(kPort, DRAW_TRACK, 0), 0);
    ASSERT_EQ(DRAW_SetEnable(kPort, DRAW_RULE, 1), 0);
    img = Draw(100);
    EXPECT_EQ(img.pixelColor(50, 400), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(400, 500), kBack);
    EXPECT_EQ(DRAW_SetEnable(kPort, 2, 1), -1);
    ASSERT_EQ(DRAW_SetEnable(kPort, DRAW_TRACK, 1), 0);

    // tail length 0 hides the tail, 2 shows its last two points only
    int32_t tail = 0;
    ASSERT_EQ(DRAW_Ioctl(kPort, IVS_TRACKTAIL, &tail, 4), 0);
    EXPECT_EQ(Draw(100).pixelColor(150, 700), kBack);
    tail = 2;
    ASSERT_EQ(DRAW_Ioctl(kPort, IVS_TRACKTAIL, &tail, 4), 0);
    img = Draw(100);
    EXPECT_EQ(img.pixelColor(150, 700), kBack);
    EXPECT_EQ(img.pixelColor(350, 700), QColor(Qt::blue));

    // a life of 10 frames: shown up to frame 110, gone after
    ASSERT_EQ(DRAW_SetLifeCount(kPort, DRAW_KIND_RULE, 10), 0);
    ASSERT_EQ(DRAW_SetLifeCount(kPort, DRAW_KIND_OBJECT, 10), 0);
    EXPECT_EQ(Draw(110).pixelColor(50, 400), QColor(Qt::red));
    img = Draw(111);
    EXPECT_EQ(img.pixelColor(50, 400), kBack);
    EXPECT_EQ(img.pixelColor(400, 500), kBack);
    ASSERT_EQ(DRAW_Refresh(kPort), 0);
    ASSERT_EQ(DRAW_SetLifeCount(kPort, DRAW_KIND_OBJECT, 0), 0);
    EXPECT_EQ(Draw(111).pixelColor(400, 500), kBack) << "the refresh dropped the expired object";
}

TEST_F(RuleSketchTest, ObjectQueryAnswersTheIdUnderThePoint)
{
    ASSERT_EQ(Track(kTrack, sizeof kTrack), 0);
    int32_t query[32] = {450, 450};
    EXPECT_EQ(DRAW_Ioctl(kPort, IVS_OBJECT_AT, query, 128), -1) << "nothing drawn yet: no window size";
    Draw(1);
    EXPECT_EQ(DRAW_Ioctl(kPort, IVS_OBJECT_AT, query, 128), 0);
    EXPECT_EQ(query[0], 9);
    int32_t miss[32] = {100, 100};
    EXPECT_EQ(DRAW_Ioctl(kPort, IVS_OBJECT_AT, miss, 128), -1);
    EXPECT_EQ(miss[0], 100);
    EXPECT_EQ(DRAW_Ioctl(kPort, 99, miss, 128), -1);
    EXPECT_EQ(DRAW_Ioctl(kPort + 1, IVS_OBJECT_AT, query, 128), -1);
}

TEST_F(RuleSketchTest, ConfigurationAndAlarmRules)
{
    std::vector<unsigned char> buffer(2 * RULESKETCH_RULE_SIZE, 0);
    unsigned char* r = buffer.data();
    r[0] = 1; // line
    r[4] = 0x00;
    r[5] = 0xFF;
    r[6] = 0x00; // green
    r[8] = 2;    // two points
    r[140 + 1] = 0x10;
    r[144 + 1] = 0x00; // (4096, 0)
    r[148 + 1] = 0x10;
    r[152 + 1] = 0x20; // (4096, 8192)
    RuleSketchBuffer rules{1, buffer.data(), int32_t(buffer.size())};
    ASSERT_EQ(DRAW_InputRuleConfig(kPort, 0, &rules, 0), 0);
    EXPECT_EQ(Draw(1).pixelColor(400, 50), QColor(Qt::green));
    RuleSketchBuffer tooMany{3, buffer.data(), int32_t(buffer.size())};
    EXPECT_EQ(DRAW_InputRuleConfig(kPort, 0, &tooMany, 0), -1);

    // alarm record: one region item (kind 2) of 3 points
    std::vector<unsigned char> record(RULESKETCH_ALARM_RECORD_SIZE, 0);
    record[0] = 1;
    record[296] = 1;
    unsigned char* item = &record[300];
    item[0] = 2;
    item[4] = 3;
    const int pts[3][2] = {{1024, 4096}, {3072, 4096}, {2048, 6144}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 2; ++k)
            for (int b = 0; b < 4; ++b)
                item[8 + 8 * i + 4 * k + b] = uint8_t(pts[i][k] >> (8 * b));
    ASSERT_EQ(DRAW_InputAlarmRule(kPort, 0, record.data(), int(record.size())), 0);
    ASSERT_EQ(DRAW_SetLifeCount(kPort, DRAW_KIND_OBJECT, 75), 0);
    EXPECT_EQ(Draw(5).pixelColor(200, 400), QColor(Qt::red)) << "alarm rules are red";
    EXPECT_EQ(Draw(80).pixelColor(200, 400), QColor(Qt::red));
    EXPECT_EQ(Draw(81).pixelColor(200, 400), kBack) << "75 frames after it was first drawn";
    EXPECT_EQ(DRAW_InputAlarmRule(kPort, 0, record.data(), 100), -1);
}

TEST_F(RuleSketchTest, BadPacketsAreRefusedAndChangeNothing)
{
    ASSERT_EQ(Rules(kRules, sizeof kRules), 0);
    ASSERT_EQ(Track(kTrack, sizeof kTrack), 0);
    std::vector<unsigned char> badKind(kRules, kRules + 32);
    badKind[12] = 3;
    std::vector<unsigned char> farPoints(kRules, kRules + 32);
    farPoints[20] = 65; // 65 points
    std::vector<unsigned char> tailTooLong(kTrack, kTrack + sizeof kTrack);
    tailTooLong[20] = 65;
    std::vector<unsigned char> extra(kTrack, kTrack + sizeof kTrack);
    extra.push_back(0);
    std::vector<unsigned char> tooMany = {0x01, 0x01, 0x00, 0x00}; // 257 objects
    const struct {
        bool track;
        std::vector<unsigned char> bytes;
        const char* log;
    } cases[] = {{false, badKind, "rule data of port 301 refused (32 bytes): bad rule item"},
                 {false, farPoints, "rule data of port 301 refused (32 bytes): bad rule item"},
                 {false, {0x01, 0x00, 0x00}, "rule data of port 301 refused (3 bytes): item runs past the end"},
                 {true, tailTooLong, "track data of port 301 refused (40 bytes): too many tail points"},
                 {true, extra, "track data of port 301 refused (41 bytes): bytes after the last object"},
                 {true, tooMany, "track data of port 301 refused (4 bytes): too many objects"},
                 {true, {0x01, 0x00}, "track data of port 301 refused (2 bytes): truncated"}};
    for (const auto& c : cases) {
        const testkit::LogMark mark;
        const int r = c.track ? Track(c.bytes.data(), c.bytes.size()) : Rules(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(r, -1) << c.log;
        EXPECT_TRUE(mark.Since().contains(c.log)) << c.log;
    }
    const QImage img = Draw(1);
    EXPECT_EQ(img.pixelColor(50, 400), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(400, 500), QColor(Qt::blue));
    EXPECT_EQ(Rules(nullptr, 10), -1);
    EXPECT_EQ(Track(kTrack, 0), -1);
    EXPECT_EQ(DRAW_Open(0), -1);
    EXPECT_EQ(DRAW_Open(RULESKETCH_MAX_PORT + 1), -1);
    EXPECT_EQ(DRAW_InputRuleData(999, reinterpret_cast<const char*>(kRules), int(sizeof kRules), 1), -1);
}

// The demo cameras write their channel title at the picture's top left (25 pixels in, a line of
// 18-point text, in a 352 x 288 picture): in the 800 x 800 window that is this rectangle.
TEST_F(RuleSketchTest, RuleNamesKeepOffTheChannelTitle)
{
    const QRect title(57, 69, 400, 90);
    const struct {
        const char* what;
        int kind;
        std::vector<QPoint> points;
    } cases[] = {
        {"region at the top left", 2, {{1024, 1024}, {3072, 1024}, {3072, 3072}, {1024, 3072}}},
        {"line across the title", 1, {{512, 1024}, {7680, 1024}}},
        {"line across the middle", 1, {{1024, 4096}, {7168, 4096}}},
        {"region down to the bottom edge", 2, {{1024, 512}, {3072, 512}, {3072, 8192}, {1024, 8192}}},
    };
    for (const auto& c : cases) {
        std::vector<unsigned char> buffer(RULESKETCH_RULE_SIZE, 0);
        unsigned char* r = buffer.data();
        r[0] = uint8_t(c.kind);
        r[5] = 0xFF; // green
        r[8] = uint8_t(c.points.size());
        for (size_t i = 0; i < c.points.size(); ++i)
            for (int b = 0; b < 4; ++b) {
                r[140 + 8 * i + b] = uint8_t(c.points[i].x() >> (8 * b));
                r[144 + 8 * i + b] = uint8_t(c.points[i].y() >> (8 * b));
            }
        RuleSketchBuffer rules{1, buffer.data(), int32_t(buffer.size())};
        ASSERT_EQ(DRAW_InputRuleConfig(kPort, 0, &rules, 0), 0);
        const QImage bare = Draw(1);
        std::strcpy(reinterpret_cast<char*>(r + 12), "Yard");
        ASSERT_EQ(DRAW_InputRuleConfig(kPort, 0, &rules, 0), 0);
        const QImage named = Draw(1);
        int name = 0, overTitle = 0;
        for (int y = 0; y < named.height(); ++y)
            for (int x = 0; x < named.width(); ++x)
                if (named.pixel(x, y) != bare.pixel(x, y)) {
                    ++name;
                    overTitle += title.contains(x, y) ? 1 : 0;
                }
        EXPECT_GT(name, 0) << c.what << ": the name is drawn";
        EXPECT_EQ(overTitle, 0) << c.what;
    }
}
