#pragma once
// Pictures read from disk (snapshots, downloaded alarm and face pictures):
// a file whose header claims a picture larger than any camera takes is not
// read, so a damaged or hostile file cannot make the reader allocate it whole.
#include <QPixmap>
#include <QString>

namespace PictureFile {

// The most pixels a picture file may claim (8192 x 8192).
constexpr qint64 kMaxPixels = qint64(8192) * 8192;

// Reads path into *picture; false, with *picture null, when the file is
// missing, unreadable or claims more than kMaxPixels.
bool Load(const QString& path, QPixmap* picture);
// The same for a picture in memory (a snapshot, an alarm's picture).
bool LoadData(const uchar* data, int length, QPixmap* picture);

} // namespace PictureFile
