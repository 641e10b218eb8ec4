// Car picture decoding: JPEG through libjpeg into 32-bit images, other
// formats through Qt, and bytes that do not decode.
#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include "ui/plate/JpegPicture.h"

namespace {

using Wyn::JpegPicture;

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

bool Decode(const QByteArray& bytes, QImage* out)
{
    return JpegPicture::Decode(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(), out);
}

bool Near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 &&
           std::abs(qBlue(a) - qBlue(b)) < 24 && qAlpha(a) == 255;
}

TEST(JpegPicture, DecodesColourGreyAndOtherFormats)
{
    QFile red(QStringLiteral(TOLVA_CAR_PICTURES_DIR "/car_red.jpg"));
    ASSERT_TRUE(red.open(QIODevice::ReadOnly));
    QImage image;
    ASSERT_TRUE(Decode(red.readAll(), &image));
    EXPECT_EQ(QSize(320, 240), image.size());
    EXPECT_EQ(QImage::Format_RGB32, image.format());

    // Quarters of four colours land in their places.
    QImage quarters(64, 48, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(220, 30, 30), qRgb(30, 200, 40), qRgb(30, 40, 220), qRgb(240, 240, 240)};
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            quarters.setPixel(x, y, colours[(y >= 24 ? 2 : 0) + (x >= 32 ? 1 : 0)]);
    const struct {
        const char* format;
        QImage source;
    } cases[] = {
        {"JPEG", quarters},
        {"JPEG", quarters.convertToFormat(QImage::Format_Grayscale8)},
        {"PNG", quarters},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = Encoded(c.source, c.format);
        ASSERT_FALSE(bytes.isEmpty()) << c.format;
        ASSERT_TRUE(Decode(bytes, &image)) << c.format;
        ASSERT_EQ(QSize(64, 48), image.size());
        const QImage want = c.source.convertToFormat(QImage::Format_RGB32);
        for (QPoint p : {QPoint(10, 10), QPoint(50, 10), QPoint(10, 40), QPoint(50, 40)})
            EXPECT_TRUE(Near(want.pixel(p), image.pixel(p)))
                << c.format << " at " << p.x() << "," << p.y() << ": " << std::hex << image.pixel(p);
    }
}

TEST(JpegPicture, BytesThatDoNotDecodeGiveANullImage)
{
    const QByteArray good = Encoded(QImage(64, 48, QImage::Format_RGB32), "JPEG");
    QByteArray huge = good;
    const int sof = huge.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    // Height and width of the frame header: 65535 x 65535.
    for (int i = 5; i < 9; ++i)
        huge[sof + i] = char(0xFF);
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("\xFF\xD8", 2),
        QByteArray("\xFF\xD8\xFF\xE0 not a picture at all", 26),
        good.left(good.size() / 3),
        huge,
        QByteArray(1000, 'x'),
    };
    int n = 0;
    for (const QByteArray& bytes : cases) {
        QImage image(8, 8, QImage::Format_RGB32);
        const bool decoded = Decode(bytes, &image);
        // A cut picture may decode with its missing rows filled; it never crashes.
        if (n != 3) {
            EXPECT_FALSE(decoded) << n;
            EXPECT_TRUE(image.isNull()) << n;
        }
        ++n;
    }
    QImage image;
    EXPECT_FALSE(JpegPicture::Decode(nullptr, 10, &image));
}

} // namespace
