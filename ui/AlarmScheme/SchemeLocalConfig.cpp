#include "ui/AlarmScheme/SchemeLocalConfig.h"

#include <QDir>
#include <QFile>
#include <cstring>

#include <pugixml.hpp>

namespace Wyn {

bool ReadAlarmScheduleValue(const QString& path, const char* key, int& value)
{
    pugi::xml_document doc;
    const QByteArray file = QFile::encodeName(path);
    if (!doc.load_file(file.constData()))
        return false;
    const pugi::xml_node section = doc.child("AlarmSchedule");
    if (!section)
        return false;
    for (pugi::xml_node node : section.children()) {
        if (std::strcmp(node.name(), key) == 0) {
            value = QString::fromUtf8(node.text().get()).trimmed().toInt();
            return true;
        }
    }
    return false;
}

QString LocalConfigPath()
{
    return QDir::currentPath() + QStringLiteral("/Config.xml");
}

} // namespace Wyn
