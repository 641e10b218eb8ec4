#pragma once
// The alarm-type tables of the central server reach the callback as a
// notification of their command: 475 (the "AlarmTypeId" text of
// "ShowLevelAlarmType") and 476 (the "AlarmTypeInfo" text of "CustomAlarmType").
#include <string>

namespace Pavo {

class CMSClientMdl;

// A copy of text with its terminator (none for an empty text) in a new
// notification of cmd; 0, or -1 when it could not be sent.
int CmsNotifyAlarmTypeText(CMSClientMdl& m, int cmd, const std::string& text);

} // namespace Pavo
