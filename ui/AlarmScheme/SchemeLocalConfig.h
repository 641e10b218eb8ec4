#pragma once
// The wizard's switches in the "AlarmSchedule" section of the local settings file.
#include <QString>

namespace Wyn {

// The first child of AlarmSchedule named key: true and its text read as an
// integer (0 when not a number); false when the file, the section or the key is missing.
bool ReadAlarmScheduleValue(const QString& path, const char* key, int& value);
// The current directory's "Config.xml".
QString LocalConfigPath();

} // namespace Wyn
