// The overlay component on its own: port binding, unbound ports, show
// switches, labels, text layout, rule configuration handed to the drawing
// library, alarm rule records by type, and data that the player cannot frame.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "components/IvsDraw/CIvsDraw.h"
#include "components/IvsDraw/CIvsDrawInstance.h"
#include "components/IvsDraw/IvsAlarmRuleRecord.h"
#include "components/Render/PlayerAX.h"
#include "qbx/DPrintLog.h"

using namespace Wyn;

namespace {

int32_t At32(const unsigned char* p)
{
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

void Put32(std::vector<char>& b, size_t at, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = char(uint32_t(v) >> (8 * i));
}

QString LogText()
{
    QFile f(QString::fromLocal8Bit(qbx::DPrintLog::instance()->LogPath()));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class IvsDrawTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_ivsdraw";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
        // A log of this test's own: the tests read it back while others run beside.
        const std::string base = "test_ivsdraw-" + std::to_string(getpid());
        qbx::DPrintLog::instance()->SetLogDir(::testing::TempDir().c_str(), base.c_str());
    }
    static void TearDownTestSuite() { unlink(qbx::DPrintLog::instance()->LogPath()); }
    void SetUp() override { window.resize(800, 800); }
    // What the drawing library paints for the port.
    QImage Library(int port, int frame = 1)
    {
        QImage img(800, 800, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        DRAW_Draw(port, &p, &window, frame);
        return img;
    }
    QWidget window;
    PlayerAX player;
    CIvsDraw ivs;
};

} // namespace

TEST_F(IvsDrawTest, APortIsBoundOnceUntilRemoved)
{
    QWidget other;
    PlayerAX otherPlayer;
    ASSERT_EQ(ivs.AddPort(101, &window, &player, 405), 0);
    EXPECT_EQ(ivs.AddPort(101, &other, &otherPlayer, 1), -1);
    IvsPortContext* c = ivs.GetPortContext(101);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->window, &window);
    EXPECT_EQ(c->player, &player);
    EXPECT_EQ(c->port, 101);
    EXPECT_EQ(c->deviceType, 405);
    EXPECT_NE(c->paint, nullptr);
    EXPECT_TRUE(c->text.empty());
    EXPECT_EQ(ivs.RemovePort(101), 0);
    EXPECT_EQ(ivs.GetPortContext(101), nullptr);
    EXPECT_EQ(ivs.RemovePort(101), -1);
    EXPECT_EQ(ivs.AddPort(101, &other, &otherPlayer, 1), 0);
    EXPECT_EQ(ivs.GetPortContext(101)->window, &other);
    EXPECT_EQ(ivs.GetIvsDataCallback(), &CIvsDraw::OnIvsData);
    EXPECT_EQ(ivs.GetDrawCallback(), &CIvsDraw::OnIvsDraw);
}

TEST_F(IvsDrawTest, UnboundPortsAreRefused)
{
    int in = -5, out = -5;
    const char rule[] = "\x01line points=0,0;1,1";
    EXPECT_EQ(ivs.GetPortContext(200), nullptr);
    EXPECT_EQ(ivs.RemovePort(200), -1);
    EXPECT_EQ(ivs.InputRuleConfig(200, rule, 1), -1);
    EXPECT_EQ(ivs.InputAlarmRule(200, 302, rule, 4), -1);
    EXPECT_EQ(ivs.GetPeopleCount(200, &in, &out), -1);
    EXPECT_EQ(ivs.GetObjectAtPoint(200, 1, 1), -1);
    EXPECT_EQ(ivs.SetPortText(200, L"x"), -1);
    EXPECT_EQ(ivs.SetIvsShowFlag(200, 1, 1), -1);
    EXPECT_TRUE(LogText().contains("SetIvsShowFlag(200==>1==>1):not find port"));
    // bound, but null arguments
    ASSERT_EQ(ivs.AddPort(102, &window, &player, 1), 0);
    EXPECT_EQ(ivs.InputRuleConfig(102, nullptr, 1), -1);
    EXPECT_EQ(ivs.InputAlarmRule(102, 302, nullptr, 4), -1);
    EXPECT_EQ(ivs.GetPeopleCount(102, nullptr, &out), -1);
    EXPECT_EQ(ivs.SetPortText(102, nullptr), -1);
    EXPECT_EQ(ivs.GetPeopleCount(102, &in, &out), 0);
    EXPECT_EQ(in, -5) << "no people counted yet: outputs untouched";
    // the callbacks without context, painter or component return quietly
    CIvsDraw::OnIvsData(nullptr, 5, 0, 0, nullptr, nullptr);
    IvsPortContext empty;
    CIvsDraw::OnIvsData(nullptr, 5, 0, 0, nullptr, &empty);
    QImage img(10, 10, QImage::Format_RGB32);
    QPainter p(&img);
    CIvsDraw::OnIvsDraw(102, &p, nullptr);
    CIvsDraw::OnIvsDraw(999, &p, &ivs);
    EXPECT_EQ(CIvsDraw::OnPeopleCountEvent(1, &img, 0, 0, 0, &in), -1);
    EXPECT_EQ(CIvsDraw::OnPeopleCountEvent(0x1000000, nullptr, 0, 0, 0, &in), -1);
}

TEST_F(IvsDrawTest, ShowSwitchesReachTheLibrary)
{
    ASSERT_EQ(ivs.AddPort(103, &window, &player, 1), 0);
    // object 5 with a tail along y 7168 from x 1024 to 3072 (red, 0x000000FF)
    const unsigned char track[] = {0x01, 0,    0,    0,    0x05, 0,    0,    0,    0x00, 0x10, 0x00, 0x10,
                                   0x00, 0x18, 0x00, 0x18, 0xFF, 0,    0,    0,    0x03, 0,    0,    0,
                                   0x00, 0x04, 0x00, 0x1C, 0x00, 0x08, 0x00, 0x1C, 0x00, 0x0C, 0x00, 0x1C};
    ASSERT_EQ(DRAW_InputTrackData(103, 0, reinterpret_cast<const char*>(track), int(sizeof track), 1), 0);
    const struct {
        int kind, flag;
        QColor tail, box;
    } steps[] = {{3, 0, Qt::black, Qt::red},   {3, 1, Qt::red, Qt::red}, {2, 0, Qt::black, Qt::black},
                 {4, 0, Qt::black, Qt::black}, {2, 1, Qt::red, Qt::red}, {9, 1, Qt::red, Qt::red}};
    for (const auto& s : steps) {
        EXPECT_EQ(ivs.SetIvsShowFlag(103, s.kind, s.flag), 0) << s.kind << "," << s.flag;
        const QImage img = Library(103);
        EXPECT_EQ(img.pixelColor(150, 700), s.tail) << s.kind << "," << s.flag;
        EXPECT_EQ(img.pixelColor(400, 500), s.box) << s.kind << "," << s.flag;
    }
}

TEST_F(IvsDrawTest, PeopleCountLabels)
{
    EXPECT_EQ(ivs.SetPeopleCountLabels("in", nullptr), -1);
    EXPECT_EQ(ivs.SetPeopleCountLabels(nullptr, "out"), -1);
    IvsCountDisplay& d = CIvsPaint::CountDisplay();
    const std::string before(d.inLabel);
    EXPECT_FALSE(before.empty()) << "a default label in the local code page";
    d.scale = 99;
    ASSERT_EQ(ivs.SetPeopleCountLabels("people in:", "a label much longer than its field:"), 0);
    EXPECT_STREQ(d.inLabel, "people in:");
    EXPECT_STREQ(d.outLabel, "a label much longer than");
    EXPECT_EQ(d.scale, 32) << "reset to the defaults";
    EXPECT_EQ(d.outY, 48);
    EXPECT_EQ(d.colour, 0x00FFFF00u);
}

TEST_F(IvsDrawTest, TextIsCutByTheWindowsWidth)
{
    const std::wstring text = L"abcdefghijklmnopqrstuvwxyz0123456789ABCD"; // 40 characters
    const struct {
        int width, height;
        int font;
        std::vector<std::wstring> pieces;
    } cases[] = {{150, 100, 10, {L"abcdefghijkl", L"mnopqrstuvwx", L"yz0123456789", L"ABCD"}},
                 {199, 768, 40, {L"abcdefghijkl", L"mnopqrstuvwx", L"yz0123456789", L"ABCD"}},
                 {200, 768, 40, {L"abcdefghijklmnopqr", L"stuvwxyz0123456789", L"ABCD"}},
                 {640, 480, 25, {L"abcdefghijklmnopqr", L"stuvwxyz0123456789", L"ABCD"}},
                 {640, 50, 10, {L"abcdefghijklmnopqr", L"stuvwxyz0123456789", L"ABCD"}}};
    for (const auto& c : cases) {
        int font = 0;
        const auto pieces = CIvsPaint::LayoutText(text, c.width, c.height, &font);
        EXPECT_EQ(font, c.font) << c.width << "x" << c.height;
        ASSERT_EQ(pieces.size(), c.pieces.size()) << c.width;
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].text, c.pieces[i]);
            EXPECT_EQ(pieces[i].x, 1);
            EXPECT_EQ(pieces[i].y, int(i) * c.font);
        }
    }
    EXPECT_TRUE(CIvsPaint::LayoutText(L"", 300, 300, nullptr).empty());
}

TEST_F(IvsDrawTest, RuleConfigurationReachesTheLibrary)
{
    ASSERT_EQ(ivs.AddPort(104, &window, &player, 1), 0);
    // two rules: a red line across y 4096 and a green one down x 4096
    const std::string rules = std::string("\x02") + "line name=a color=FF0000 points=0,4096;8192,4096\n" +
                              "line name=b color=00FF00 points=4096,0;4096,8192";
    EXPECT_EQ(ivs.InputRuleConfig(104, rules.c_str(), 1), 0);
    QImage img = Library(104);
    EXPECT_EQ(img.pixelColor(100, 400), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(400, 700), QColor(Qt::green));
    // without skipping, the count byte leads the first line, which the parser refuses
    EXPECT_EQ(ivs.InputRuleConfig(104, rules.c_str(), 0), 0);
    img = Library(104);
    EXPECT_EQ(img.pixelColor(100, 400), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(400, 700), QColor(Qt::green));
    EXPECT_TRUE(LogText().contains("VideoAnalyseRule: rule line refused: \x02line name=a"));
    // a count of 0 calls nothing: the rules stay
    EXPECT_EQ(ivs.InputRuleConfig(104, "\x00line points=0,4096;8192,4096", 1), 0);
    EXPECT_EQ(Library(104).pixelColor(400, 700), QColor(Qt::green));
    // a count above 127 is refused
    EXPECT_EQ(ivs.InputRuleConfig(104, "\x90line points=0,4096;8192,4096", 1), -1);
    EXPECT_TRUE(LogText().contains("rule configuration of port 104 refused: rule count -112"));
}

TEST_F(IvsDrawTest, AlarmRuleRecordByType)
{
    // alarm data: name at 4, attribute bytes and counts where the types look for them,
    // items marked by their first byte
    std::vector<char> data(IVS_ALARM_DATA_BYTES, 0);
    std::memcpy(&data[4], "fence", 6);
    data[1076] = 11;
    data[992] = 12;
    data[908] = 13;
    data[228] = 14;
    data[11112] = 15;
    data[1092] = 16;
    data[1160] = 17;
    data[104456] = 18;
    for (int at : {172, 184, 188, 236, 1892})
        for (int i = 0; i < 16 && at + i * 680 < IVS_ALARM_DATA_BYTES; ++i)
            data[size_t(at + i * 680)] = char(at % 200 + i);
    const struct {
        int type;
        int32_t countAt, count; // written into the data first (0: none)
        int attribute, items, firstItemAt, copied;
    } cases[] = {
        {302, 0, 0, 11, 1, 184, 1},    {303, 1888, 0, 11, 1, 184, 1},   {303, 1888, 3, 11, 3, 1892, 3},
        {303, 1888, 16, 11, 16, 0, 0}, {303, 1888, -2, 11, -2, 0, 0},   {304, 0, 0, 12, 1, 184, 1},
        {577, 0, 0, 12, 1, 184, 1},    {578, 0, 0, 12, 1, 184, 1},      {305, 0, 0, 13, 1, 184, 1},
        {572, 0, 0, 13, 1, 184, 1},    {326, 0, 0, 13, 1, 184, 1},      {307, 232, 0, 14, 0, 0, 0},
        {307, 232, 2, 14, 2, 236, 2},  {311, 184, 15, 15, 15, 188, 15}, {589, 184, 20, 15, 20, 0, 0},
        {574, 0, 0, 16, 1, 184, 1},    {575, 0, 0, 17, 1, 184, 1},      {587, 0, 0, 17, 1, 184, 1},
        {579, 0, 0, 18, 1, 172, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " count " << c.count);
        std::vector<char> d = data;
        if (c.countAt)
            Put32(d, size_t(c.countAt), c.count);
        IvsAlarmRuleRecord r;
        r.Build(c.type, d.data(), int(d.size()));
        const unsigned char* b = r.Bytes();
        ASSERT_EQ(r.Size(), 357892);
        EXPECT_EQ(At32(b), 1);
        EXPECT_STREQ(reinterpret_cast<const char*>(b + 132), "fence");
        EXPECT_EQ(At32(b + 288), c.attribute);
        EXPECT_EQ(At32(b + 292), c.type);
        EXPECT_EQ(At32(b + 296), c.items);
        for (int i = 0; i < c.copied; ++i)
            EXPECT_EQ(std::memcmp(b + 300 + i * 680, &d[size_t(c.firstItemAt + i * 680)], 680), 0) << "item " << i;
        EXPECT_EQ(b[300 + c.copied * 680], 0) << "nothing after the copied items";
    }
    // a type outside the table: count 1 and the type, nothing else
    IvsAlarmRuleRecord other;
    other.Build(310, data.data(), int(data.size()));
    EXPECT_EQ(At32(other.Bytes()), 1);
    EXPECT_EQ(At32(other.Bytes() + 292), 310);
    for (int at : {132, 288, 296, 300})
        EXPECT_EQ(At32(other.Bytes() + at), 0) << at;
    // short data reads as zero beyond its end
    IvsAlarmRuleRecord shortData;
    shortData.Build(302, data.data(), 200);
    EXPECT_EQ(At32(shortData.Bytes() + 288), 0);
    EXPECT_EQ(shortData.Bytes()[300], uint8_t(184 % 200));
    EXPECT_EQ(shortData.Bytes()[300 + 16], 0);
}

TEST_F(IvsDrawTest, AlarmRuleNames)
{
    const struct {
        std::string name;
        std::string stored;
    } cases[] = {
        {"Gate 3", "Gate 3"},
        {"\xCE\xB1\xCE\xB2", "\xA6\xC1\xA6\xC2"},         // Greek alpha beta in UTF-8 -> GB18030
        {"\xE4\xB8\xAD\xE9\x97\xA8", "\xD6\xD0\xC3\xC5"}, // two Chinese letters
        {"\xD6\xD0\xC3\xC5", "\xD6\xD0\xC3\xC5"},         // not UTF-8: copied
        {std::string(200, 'x'), std::string(127, 'x')},   // cut to 127 bytes
    };
    for (const auto& c : cases) {
        std::vector<char> data(1200, 0);
        std::memcpy(&data[4], c.name.data(), std::min<size_t>(c.name.size(), 128));
        IvsAlarmRuleRecord r;
        r.Build(302, data.data(), int(data.size()));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.Bytes() + 132)), c.stored) << c.name;
    }
    const struct {
        const char* text;
        bool utf8;
    } tests[] = {{"", false},
                 {"plain", false},
                 {"\xCE\xB1", true},
                 {"a\xE4\xB8\xAD", true},
                 {"\xCE", false},
                 {"\xCE\x41", false},
                 {"\x80", false},
                 {"\xF0\x9F\x98\x80", true},
                 {"\xFC\x80\x80\x80\x80\x80", true},
                 {"\xF8\x80\x80\x80\x80", true},
                 {"\xC3\xA9\xBF", false}};
    for (const auto& t : tests)
        EXPECT_EQ(IvsAlarmRuleRecord::IsUtf8Text(t.text), t.utf8) << t.text;
    EXPECT_FALSE(IvsAlarmRuleRecord::IsUtf8Text(nullptr));
}

TEST_F(IvsDrawTest, DataWithoutAFramedPictureReachesNothing)
{
    // the player has shown no picture: no kind-2 or frame value
    ASSERT_EQ(ivs.AddPort(105, &window, &player, 405), 0);
    int rate = 7;
    ASSERT_EQ(player.GetPlayInfo2(&rate), -1);
    EXPECT_EQ(rate, 7);
    const unsigned char packet[] = {0x01, 0, 0, 0, 0x18, 0, 0, 0, 0x01, 0,    0,    0,    0x01, 0,    0,    0,
                                    0xFF, 0, 0, 0, 0x02, 0, 0, 0, 0x00, 0x00, 0x00, 0x10, 0x00, 0x20, 0x00, 0x10,
                                    0x02, 0, 0, 0, 0x08, 0, 0, 0, 0x04, 0,    0,    0,    0x01, 0,    0,    0};
    std::vector<char> copy(packet, packet + sizeof packet);
    CIvsDraw::OnIvsData(copy.data(), 5, long(copy.size()), long(copy.size()), nullptr, ivs.GetPortContext(105));
    int in = -5, out = -5;
    EXPECT_EQ(ivs.GetPeopleCount(105, &in, &out), 0);
    EXPECT_EQ(in, -5);
    EXPECT_EQ(Library(105).pixelColor(100, 400), QColor(Qt::black));
}

TEST(IvsDrawInstance, MakesOneComponentAndClosesItsPorts)
{
    CIvsDrawInstance holder;
    IIvsDrawComponent* c = holder.GetComponent();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(holder.GetComponent(), c);
    {
        CIvsDraw other; // a second user of the drawing library
        PlayerAX player;
        ASSERT_EQ(other.AddPort(110, nullptr, &player, 1), 0);
        ASSERT_EQ(c->AddPort(111, nullptr, &player, 1), 0);
    }
    // the other component's port is closed with it; this one's stays open
    int32_t tail = 3;
    EXPECT_EQ(DRAW_Ioctl(110, IVS_TRACKTAIL, &tail, 4), -1);
    EXPECT_EQ(DRAW_Ioctl(111, IVS_TRACKTAIL, &tail, 4), 0);
}
