#pragma once
// Checks shared by the two plan editors: the plan name and a stay time in minutes.
#include <QString>
#include <map>
#include <string>

namespace Wyn {

namespace TVPlanName {

// The untranslated refusal of a plan name, null when it passes. The
// existing plans are looked at only when checkUnique is set.
const char* Refusal(const QString& fullName, bool checkUnique, const std::map<std::string, int>& plans);
// The untranslated refusal of a stay text, null when it is 1 to 1440 digits-only minutes.
const char* StayRefusal(const QString& text);

} // namespace TVPlanName

} // namespace Wyn
