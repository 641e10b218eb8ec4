#include "ui/tvwall/TVPlanName.h"

#include <QtGlobal>

#include "ui/common/QCommonText.h"

namespace Wyn {

namespace {
const int kMaxNameBytes = 60;
const unsigned kMaxStayMinutes = 1440;
} // namespace

const char* TVPlanName::Refusal(const QString& fullName, bool checkUnique, const std::map<std::string, int>& plans)
{
    if (fullName.isEmpty())
        return QT_TRANSLATE_NOOP("QTVPlan", "Be true that the projName is not empty.");
    const QString name = fullName.trimmed();
    if (name.isEmpty())
        return QT_TRANSLATE_NOOP("QTVPlan", "Be true that the projName is not include space.");
    for (QChar c : name)
        if (QStringLiteral("\\%\"&<>'").contains(c))
            return QT_TRANSLATE_NOOP("QTVPlan", "Be true that the projName is not include \\%\"&<>'");
    const std::string utf8 = name.toStdString();
    if (int(utf8.size()) > kMaxNameBytes)
        return QT_TRANSLATE_NOOP("QTVPlan", "Be sure that the length of projName is not more than 20");
    if (checkUnique && plans.count(utf8))
        return QT_TRANSLATE_NOOP("QTVPlan", "The projName has used, please use other name!");
    return nullptr;
}

const char* TVPlanName::StayRefusal(const QString& text)
{
    if (QCommon::IsDigits(text) != 0)
        return QT_TRANSLATE_NOOP("QTVPlan", "Stay time must be digit!");
    const unsigned minutes = text.toUInt();
    if (minutes < 1 || minutes > kMaxStayMinutes)
        return QT_TRANSLATE_NOOP("QTVPlan", "Stay time must must be within 1min-24h");
    return nullptr;
}

} // namespace Wyn
