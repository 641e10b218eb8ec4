#pragma once
// The name checks both project dialogs run before saving.
#include <QString>
#include <list>
#include <string>

namespace Wyn {
namespace ProjNameRules {

// The untranslated refusal of a project name as typed, or empty. existing
// are the stored names (UTF-8), checked only when adding.
QString CheckProjName(const QString& typed, bool adding, const std::list<std::string>& existing);

} // namespace ProjNameRules
} // namespace Wyn
