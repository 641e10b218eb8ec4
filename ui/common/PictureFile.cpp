#include "PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include "qbx/DPrintLog.h"

namespace PictureFile {

namespace {

// head: the picture's first bytes.
bool Read(QImageReader& reader, const QByteArray& head, const QString& name, QPixmap* picture)
{
    *picture = QPixmap();
    // A top-down bitmap reports its height negative.
    QSize claimed = reader.size();
    // A GIF reports the size of its first frame but is decoded at the size of
    // its screen (bytes 6 to 9 of its header).
    if (head.size() >= 10 && head.startsWith("GIF8")) {
        const auto le16 = [&](int at) { return int(uchar(head[at])) | int(uchar(head[at + 1])) << 8; };
        claimed = claimed.expandedTo(QSize(le16(6), le16(8)));
    }
    const qint64 pixels = qAbs(qint64(claimed.width())) * qAbs(qint64(claimed.height()));
    if (pixels > kMaxPixels) {
        QBX_ERROR("picture", "%s claims %d x %d pixels: not read", name.toLocal8Bit().constData(), claimed.width(),
                  claimed.height());
        return false;
    }
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    *picture = QPixmap::fromImage(image);
    return !picture->isNull();
}

} // namespace

bool Load(const QString& path, QPixmap* picture)
{
    QFile file(path);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(10) : QByteArray();
    file.close();
    QImageReader reader(path);
    return Read(reader, head, path, picture);
}

bool LoadData(const uchar* data, int length, QPixmap* picture)
{
    *picture = QPixmap();
    if (!data || length <= 0)
        return false;
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), length);
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    return Read(reader, bytes.left(10), QStringLiteral("a picture of %1 bytes").arg(length), picture);
}

} // namespace PictureFile
