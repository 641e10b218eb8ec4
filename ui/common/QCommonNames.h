#pragma once
// Result codes, alarm types and alarm states as translated texts.
#include <QString>

namespace Wyn {

namespace QCommon {

QString CovertErrorNameByType(int code);
QString CovertAlarmNameByType(int type);
void InitErrorNameMap();
void InitAlarmNameMap();
bool InitNameMaps();
QString GetAlarmStateText(int state);

} // namespace QCommon

} // namespace Wyn
