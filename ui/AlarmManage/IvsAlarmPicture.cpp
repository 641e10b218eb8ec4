#include "ui/AlarmManage/IvsAlarmPicture.h"

#include "ui/common/QCommonText.h"

namespace Wyn {

bool IsIvsAlarmType(int t)
{
    return (t >= 300 && t <= 320) || t == 326 || (t >= 574 && t <= 579) || (t >= 584 && t <= 588);
}

QString IvsPictureLocalPath(const QString& folder, const QString& device, const QString& channel,
                            const QString& typeText, const QNoDstDateTime& time)
{
    const QString name = QStringLiteral("%1_%2_%3_%4.jpg")
                             .arg(QCommon::CleanFileName(device), QCommon::CleanFileName(channel),
                                  QCommon::CleanFileName(typeText), time.toString(QStringLiteral("yyyyMMddhhmmss")));
    return folder + QStringLiteral("/IVSPicture/") + name;
}

bool IvsPictureRemotePath(const QString& picturePath, QByteArray* out)
{
    out->clear();
    const QByteArray path = "/" + picturePath.toUtf8();
    if (path.size() > 1023 || path.contains('\r') || path.contains('\n') || path.contains('\0') || path.contains(".."))
        return false;
    *out = path;
    return true;
}

} // namespace Wyn
