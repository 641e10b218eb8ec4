#pragma once
// The first picture of a local recording: its first key frame, read through the stream
// parser and decoded with libavcodec, fitted into a box with its shape kept.
#include <QImage>
#include <QSize>
#include <QString>

namespace Wyn {

// A null image when the file cannot be read, holds no decodable key frame within its first
// bytes, or the box is empty.
QImage RecordFirstPicture(const QString& path, const QSize& box);

} // namespace Wyn
