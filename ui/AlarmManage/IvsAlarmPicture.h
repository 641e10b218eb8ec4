#pragma once
// The picture of an intelligent-video alarm: which alarm types have one,
// where the server keeps it and where the console stores its download.
#include <QByteArray>
#include <QString>

#include "ui/common/QNoDstDateTime.h"

namespace Wyn {

bool IsIvsAlarmType(int alarmType);
// folder + "/IVSPicture/" + device_channel_type_time.jpg, each name part a
// cleaned file name, time as "yyyyMMddhhmmss".
QString IvsPictureLocalPath(const QString& folder, const QString& device, const QString& channel,
                            const QString& typeText, const QNoDstDateTime& time);
// "/" + the server's picture path; false (out empty) for CR, LF, NUL, ".."
// or more than 1023 bytes.
bool IvsPictureRemotePath(const QString& picturePath, QByteArray* out);

} // namespace Wyn
