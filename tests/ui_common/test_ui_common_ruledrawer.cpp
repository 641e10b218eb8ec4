// Alarm pictures with embedded event data and the 8-byte decimal trailer,
// written out by hand, read back and drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "KitTestEnv.h"
#include "ui/common/IDrawDescription.h"
#include "ui/common/QIvsPicRuleDrawer.h"

using Wyn::QIvsPicRuleDrawer;

namespace {
struct Pt {
    int x, y;
};

void Put32(QByteArray& b, int at, qint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((quint32(v) >> (8 * i)) & 0xFF);
}

void Put16(QByteArray& b, int at, qint16 v)
{
    b[at] = char(quint16(v) & 0xFF);
    b[at + 1] = char(quint16(v) >> 8);
}

void PutPoints(QByteArray& b, int at, std::initializer_list<Pt> pts)
{
    Put32(b, at, int(pts.size()));
    int i = 0;
    for (const Pt& p : pts) {
        Put16(b, at + 4 + 4 * i, qint16(p.x));
        Put16(b, at + 6 + 4 * i, qint16(p.y));
        ++i;
    }
}

// The event record as the device-configuration layer lays it out (2428 bytes).
struct Record {
    QByteArray bytes = QByteArray(2428, '\0');
    Record& Name(const char* n)
    {
        bytes.replace(0, int(strlen(n)), n);
        return *this;
    }
    Record& Direction(int d)
    {
        Put32(bytes, 64, d);
        return *this;
    }
    Record& Mode(int m)
    {
        Put32(bytes, 68, m);
        return *this;
    }
    Record& Line(std::initializer_list<Pt> p)
    {
        PutPoints(bytes, 72, p);
        return *this;
    }
    Record& Region(std::initializer_list<Pt> p)
    {
        PutPoints(bytes, 156, p);
        return *this;
    }
    Record& Box(int l, int t, int r, int b)
    {
        Put32(bytes, 324, l);
        Put32(bytes, 328, t);
        Put32(bytes, 332, r);
        Put32(bytes, 336, b);
        return *this;
    }
};

// A JPEG start, one APP10 segment "ZVEVT\0" + type + record, the JPEG end;
// then the appended block and the decimal trailer of the picture length.
QByteArray PictureFile(int parserType, const Record& rec, int block)
{
    QByteArray info(4, '\0');
    Put32(info, 0, parserType);
    info += rec.bytes;
    QByteArray jpeg("\xFF\xD8", 2);
    const int segment = 2 + 6 + info.size();
    jpeg += "\xFF\xEA";
    jpeg += char(segment >> 8);
    jpeg += char(segment & 0xFF);
    jpeg += QByteArray("ZVEVT\0", 6);
    jpeg += info;
    jpeg += "\xFF\xD9";
    QByteArray file = jpeg + QByteArray(block, 'B');
    file += QByteArray::number(jpeg.size()).leftJustified(8, ' ');
    return file;
}

struct Listener : Wyn::IDrawDescription {
    void OnDrawDescription(QString text) override { texts << text; }
    QStringList texts;
};

bool BlueNear(const QImage& img, int x, int y, int dx = 3)
{
    for (int i = x - dx; i <= x + dx; ++i) {
        if (img.pixelColor(i, y) == QColor(0, 0, 255))
            return true;
    }
    return false;
}

struct Drawn {
    QImage image{704, 576, QImage::Format_RGB32};
    Listener listener;
};

void Draw(QIvsPicRuleDrawer& d, Drawn& out)
{
    out.image.fill(Qt::white);
    QPainter p(&out.image);
    d.DrawRules(&p, 0, 0, 703, 575, &out.listener);
}

int Load(QIvsPicRuleDrawer& d, const QString& name, const QByteArray& bytes)
{
    kittest::WriteFile(name, bytes);
    return d.LoadPicInfo(name.toLocal8Bit().constData());
}
} // namespace

TEST(RuleDrawer, CrossLinePictureIsReadAndDrawn)
{
    kittest::UseLanguage(QStringLiteral("en"));
    const QByteArray file = PictureFile(
        2, Record().Name("Line1").Direction(1).Line({{0, 4096}, {8191, 4096}}).Box(1024, 1024, 2048, 2048), 2432);
    QIvsPicRuleDrawer d;
    ASSERT_EQ(Load(d, QStringLiteral("cross.jpg"), file), 0);
    EXPECT_EQ(d.EventType(), 302);
    EXPECT_EQ(d.GetPicLen(), file.size() - 2432 - 8);
    EXPECT_EQ(d.BlockLength(), 2432);

    Drawn out;
    Draw(d, out);
    EXPECT_EQ(out.image.pixelColor(100, 288), QColor(0, 0, 255)) << "the detection line, (4096, 4096) lands on row 288";
    EXPECT_EQ(out.image.pixelColor(88, 100), QColor(255, 0, 0)) << "the object box's left edge";
    EXPECT_EQ(out.image.pixelColor(130, 72), QColor(255, 0, 0)) << "the object box's top edge";
    EXPECT_TRUE(BlueNear(out.image, 351, 300)) << "the arrow's stroke across the line";
    EXPECT_EQ(out.listener.texts, QStringList{"Detect Event:Cross line detection-Line1"});
    EXPECT_EQ(d.Description(), QStringLiteral("Detect Event:Cross line detection-Line1"));

    const QString saved = kittest::WorkDir() + QStringLiteral("/saved.jpg");
    d.SavePicture(saved);
    EXPECT_EQ(kittest::ReadFile(saved), file.left(d.GetPicLen()));
}

TEST(RuleDrawer, ArrowsOnlyOnSegmentsLongerThan50Pixels)
{
    struct Case {
        int x; // end of the line in the 8192 space
        bool arrow;
    } cases[] = {{466, false}, {699, true}};
    for (const Case& c : cases) {
        QIvsPicRuleDrawer d;
        ASSERT_EQ(Load(d, QStringLiteral("short.jpg"),
                       PictureFile(2, Record().Name("L").Line({{0, 4096}, {c.x, 4096}}), 2432)),
                  0);
        Drawn out;
        Draw(d, out);
        const int mid = int(qint64(c.x) * 704 / 8192) / 2;
        EXPECT_EQ(BlueNear(out.image, mid, 275, 1), c.arrow) << c.x;
    }
    // One point: no line and no name, the description still comes.
    QIvsPicRuleDrawer d;
    ASSERT_EQ(Load(d, QStringLiteral("one.jpg"), PictureFile(2, Record().Name("L").Line({{4096, 4096}}), 2432)), 0);
    Drawn out;
    Draw(d, out);
    EXPECT_FALSE(BlueNear(out.image, 352, 288, 40));
    EXPECT_EQ(out.listener.texts.size(), 1);
}

TEST(RuleDrawer, EnterArrowsPointIntoTheRegion)
{
    // A square x 176..528, y 144..432 of the picture; top edge runs right, bottom edge runs left.
    // The picture stands at the origin, or further right and down in its widget.
    const QPoint offsets[] = {{0, 0}, {120, 300}};
    for (const QPoint& o : offsets) {
        for (int direction : {0, 1}) {
            const Record rec = Record().Name("R").Direction(direction).Region(
                {{2048, 2048}, {6144, 2048}, {6144, 6144}, {2048, 6144}});
            QIvsPicRuleDrawer d;
            ASSERT_EQ(Load(d, QStringLiteral("region.jpg"), PictureFile(3, rec, 2432)), 0);
            ASSERT_EQ(d.EventType(), 303);
            Drawn out;
            out.image = QImage(704 + o.x(), 576 + o.y(), QImage::Format_RGB32);
            out.image.fill(Qt::white);
            {
                QPainter p(&out.image);
                d.DrawRules(&p, o.x(), o.y(), o.x() + 703, o.y() + 575, &out.listener);
            }
            const bool in = direction == 0;
            const int x = o.x() + 355;
            const int top = o.y() + 144;
            const int bottom = o.y() + 432;
            // The arrowhead's barbs lie 10 to 20 pixels from the edge on the side the arrow points to.
            EXPECT_EQ(BlueNear(out.image, x, top + 15, 1), in) << direction << " at " << o.x() << "," << o.y();
            EXPECT_EQ(BlueNear(out.image, x, top - 15, 1), !in) << direction << " at " << o.x() << "," << o.y();
            EXPECT_EQ(BlueNear(out.image, x, bottom - 15, 1), in) << direction << " at " << o.x() << "," << o.y();
            EXPECT_EQ(BlueNear(out.image, x, bottom + 15, 1), !in) << direction << " at " << o.x() << "," << o.y();
        }
    }
}

TEST(RuleDrawer, TypesOutsideTheTableDrawNothing)
{
    for (int parserType : {4, 26, 274, 285}) {
        QIvsPicRuleDrawer d;
        ASSERT_EQ(Load(d, QStringLiteral("other.jpg"),
                       PictureFile(
                           parserType,
                           Record().Name("X").Line({{0, 4096}, {8191, 4096}}).Region({{0, 0}, {8191, 0}, {8191, 8191}}),
                           2432)),
                  0);
        Drawn out;
        Draw(d, out);
        EXPECT_TRUE(out.listener.texts.isEmpty()) << parserType;
        EXPECT_EQ(out.image.pixelColor(100, 288), QColor(Qt::white)) << parserType;
    }
}

// A parser type past the alarm-type numbers (a damaged file) names no alarm type.
TEST(RuleDrawer, TypesPastTheAlarmNumbersNameNone)
{
    const struct {
        int parserType;
        int eventType;
    } cases[] = {{2147483647 - 300, 2147483647}, {2147483647 - 299, 0}, {2147483647, 0}};
    for (const auto& c : cases) {
        QIvsPicRuleDrawer d;
        ASSERT_EQ(Load(d, QStringLiteral("far.jpg"), PictureFile(c.parserType, Record().Name("X"), 2432)), 0);
        EXPECT_EQ(d.EventType(), c.eventType) << c.parserType;
    }
}

TEST(RuleDrawer, TrailerAndSizesAtTheirEdges)
{
    QIvsPicRuleDrawer d;
    // 12345 bytes of picture, a block of 100, the trailer "12345   ".
    QByteArray file = QByteArray(12345, 'P') + QByteArray(100, 'B') + QByteArray("12345   ");
    ASSERT_EQ(Load(d, QStringLiteral("plain.jpg"), file), 0);
    EXPECT_TRUE(d.HasPicture());
    EXPECT_EQ(d.GetPicLen(), 12345);
    EXPECT_EQ(d.BlockLength(), 100);
    EXPECT_EQ(d.EventType(), 0) << "no event data in a picture that is not JPEG";
    Drawn out;
    Draw(d, out);
    EXPECT_TRUE(out.listener.texts.isEmpty());

    // Leading blanks are allowed.
    EXPECT_EQ(Load(d, QStringLiteral("blanks.jpg"), QByteArray(10, 'P') + QByteArray("      10")), 0);
    EXPECT_EQ(d.GetPicLen(), 10);
    // A trailer that is no number: nothing to show.
    EXPECT_EQ(Load(d, QStringLiteral("nan.jpg"), QByteArray(10, 'P') + QByteArray("abcdefgh")), 0);
    EXPECT_FALSE(d.HasPicture());

    const struct {
        const char* name;
        QByteArray bytes;
    } refused[] = {
        {"eight.jpg", QByteArray("12345678")},
        {"outside.jpg", QByteArray(10, 'P') + QByteArray("11      ")},
        {"far.jpg", QByteArray(10, 'P') + QByteArray("99999999")},
        {"negative.jpg", QByteArray(10, 'P') + QByteArray("-5      ")},
    };
    for (const auto& r : refused)
        EXPECT_EQ(Load(d, QString::fromLatin1(r.name), r.bytes), -1) << r.name;
    EXPECT_EQ(d.LoadPicInfo(nullptr), -1);
    EXPECT_EQ(d.LoadPicInfo("no-such-file.jpg"), -1);
}
