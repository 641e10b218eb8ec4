#include "ui/task/ProjNameRules.h"

#include "ui/task/TaskEditRules.h"

namespace Wyn {
namespace ProjNameRules {

QString CheckProjName(const QString& typed, bool adding, const std::list<std::string>& existing)
{
    if (typed.isEmpty())
        return QStringLiteral("Be sure that the projName is not empty.");
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return QStringLiteral("Be sure that the projName is not include space.");
    if (TaskEditRules::HasForbiddenChar(name))
        return QStringLiteral("Be sure that the projName is not include \\%\"&<>'");
    if (name.toUtf8().size() > 60)
        return QStringLiteral("Be sure that the length of projName is not more than 20");
    if (adding) {
        const std::string utf8 = name.toUtf8().toStdString();
        for (const std::string& other : existing)
            if (other == utf8)
                return QStringLiteral("The projName has used, please use other name!");
    }
    return QString();
}

} // namespace ProjNameRules
} // namespace Wyn
