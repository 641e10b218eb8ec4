// Pictures read from disk: files whose header claims a picture larger than
// 8192 x 8192 are refused before anything is allocated; real ones are read.
#include <gtest/gtest.h>

#include <QPixmap>

#include "KitTestEnv.h"
#include "ui/common/PictureFile.h"

namespace {

// A 24-bit bitmap of 3 x 2 pixels; heightField is the stored height
// (negative: rows top-down).
QByteArray Bitmap(quint32 heightField)
{
    QByteArray b = QByteArray::fromHex("424d4e000000000000003600000028000000030000000000000001001800"
                                       "00000000180000001300000013000000000000000000000000");
    for (int i = 0; i < 4; ++i)
        b[22 + i] = char((heightField >> (8 * i)) & 0xff);
    b.append(QByteArray::fromHex("0000ff0000ff0000ff000000"
                                 "0000ff0000ff0000ff000000"));
    return b;
}

} // namespace

TEST(PictureFile, ReadsRealPicturesAndRefusesHugeClaims)
{
    const struct {
        const char* name;
        QByteArray bytes;
        bool read;
        QSize size;
    } cases[] = {
        {"small.bmp", Bitmap(2), true, {3, 2}},
        {"topdown.bmp", Bitmap(quint32(-2)), true, {3, 2}},
        // 3 x 83886078 rows top-down: about a gigabyte if allocated.
        {"topdown_huge.jpg", Bitmap(0xFB000002u), false, {}},
        {"wide.bmp", Bitmap(8192u * 8192u / 3u + 1u), false, {}},
        // A PNG whose header (correct checksum) claims 100000 x 100000.
        {"huge.png",
         QByteArray::fromRawData("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x01\x86"
                                 "\xa0\x00\x01\x86\xa0\x08\x02\x00\x00\x00\x27\x30\x9c\x9f",
                                 33),
         false,
         {}},
        {"garbage.jpg", QByteArray("not a picture at all"), false, {}},
        {"empty.png", QByteArray(), false, {}},
    };
    for (const auto& c : cases) {
        kittest::WriteFile(QStringLiteral("pictures/") + c.name, c.bytes);
        QPixmap picture(5, 5);
        EXPECT_EQ(PictureFile::Load(kittest::WorkDir() + "/pictures/" + c.name, &picture), c.read) << c.name;
        EXPECT_EQ(picture.isNull(), !c.read) << c.name;
        if (c.read) {
            EXPECT_EQ(picture.size(), c.size) << c.name;
        }
    }
    QPixmap picture(5, 5);
    EXPECT_FALSE(PictureFile::Load(kittest::WorkDir() + "/pictures/missing.png", &picture));
    EXPECT_TRUE(picture.isNull());
}
