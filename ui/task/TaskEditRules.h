#pragma once
// Checks of the task editor and the list page, kept apart from the widgets:
// task names and descriptions, stay times, the "TaskConfig" defaults and
// channel ids.
#include <QString>
#include <string>

namespace Wyn {
namespace TaskEditRules {

enum { kNameChars = 20, kDespChars = 80, kNameBytes = 63, kDespBytes = 255 };
enum { kMinStayTime = 10, kMaxStayTime = 43200, kDefaultStayTime = 10, kDefaultStreamType = 1 };

// The untranslated message that refuses a task name (already trimmed) and
// description, or an empty text when both pass. Checked in this order: the
// seven characters in the name, then in the description, the lengths in
// characters and in UTF-8 bytes, the empty name.
QString CheckTaskTexts(const QString& name, const QString& desp);
// True when the text holds one of \ % " & < > '.
bool HasForbiddenChar(const QString& text);
// The untranslated message that refuses a stay time text, or empty.
QString CheckStayTime(const QString& text);
// "TaskConfig" values as read from the settings: out of range gives the default.
int ClampStreamType(int value);
int ClampStayTime(int value);
// Stream type of a channel added from the tree: the default, except that the
// assist stream needs a unit of 2 streams and the third stream one of 3 (else main).
int StreamTypeForUnit(int defaultType, int unitStreams);
// The device id of a channel id: the id without its last three "$" fields;
// empty when it has fewer.
std::string DeviceIdOfChannel(const std::string& channelId);

} // namespace TaskEditRules
} // namespace Wyn
