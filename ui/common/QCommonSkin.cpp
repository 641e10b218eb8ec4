#include "ui/common/QCommonSkin.h"

#include <QFile>
#include <QWidget>

namespace Wyn {

bool QCommon::ReadFileToString(const QString& path, QString& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    out = QString::fromLatin1(bytes);
    return true;
}

bool QCommon::LoadSkin(QWidget* widget, const QString& folder)
{
    QString sheet;
    if (!widget || !ReadFileToString(QStringLiteral("skin/theme/%1/%2.qss").arg(folder, widget->objectName()), sheet))
        return false;
    widget->setStyleSheet(sheet);
    return true;
}

} // namespace Wyn
