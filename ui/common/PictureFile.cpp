#include "PictureFile.h"

#include <QImage>
#include <QImageReader>

#include "qbx/DPrintLog.h"

namespace PictureFile {

bool Load(const QString& path, QPixmap* picture)
{
    *picture = QPixmap();
    QImageReader reader(path);
    // A top-down bitmap reports its height negative.
    const QSize claimed = reader.size();
    const qint64 pixels = qAbs(qint64(claimed.width())) * qAbs(qint64(claimed.height()));
    if (pixels > kMaxPixels) {
        QBX_ERROR("picture", "%s claims %d x %d pixels: not read", path.toLocal8Bit().constData(), claimed.width(),
                  claimed.height());
        return false;
    }
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    *picture = QPixmap::fromImage(image);
    return !picture->isNull();
}

} // namespace PictureFile
