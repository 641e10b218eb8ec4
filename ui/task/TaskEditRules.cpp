#include "ui/task/TaskEditRules.h"
#include "model/ZqoId.h"

#include <QRegularExpression>

namespace Wyn {
namespace TaskEditRules {

namespace {
int Characters(const QString& text)
{
    return text.toUcs4().size();
}
} // namespace

bool HasForbiddenChar(const QString& text)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\\\%\"&<>']"));
    return text.contains(forbidden);
}

QString CheckTaskTexts(const QString& name, const QString& desp)
{
    if (HasForbiddenChar(name))
        return QStringLiteral("Be true that the schemeName is not include \\%\"&<>'");
    if (HasForbiddenChar(desp))
        return QStringLiteral("Be true that the schemedes is not include \\%\"&<>'");
    if (Characters(name) > kNameChars || name.toUtf8().size() > kNameBytes)
        return QStringLiteral("Task name is not longer than 20!");
    if (Characters(desp) > kDespChars || desp.toUtf8().size() > kDespBytes)
        return QStringLiteral("Task description is not longer than 80!");
    if (name.isEmpty())
        return QStringLiteral("task cannot be null!");
    return QString();
}

QString CheckStayTime(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    if (!digits.match(text).hasMatch())
        return QStringLiteral("Be true that the stay time is Digital");
    // Digits only: a long text is out of range rather than cut.
    bool ok = false;
    const qulonglong value = text.size() <= 9 ? text.toULongLong(&ok) : 0;
    if (!ok || value < qulonglong(kMinStayTime) || value > qulonglong(kMaxStayTime))
        return QStringLiteral("Be true that the stay time is not in 10s-12h");
    return QString();
}

int ClampStreamType(int value)
{
    return value >= 1 && value <= 3 ? value : kDefaultStreamType;
}

int ClampStayTime(int value)
{
    return value >= kMinStayTime && value <= kMaxStayTime ? value : kDefaultStayTime;
}

int StreamTypeForUnit(int defaultType, int unitStreams)
{
    if (defaultType == 2 && unitStreams < 2)
        return 1;
    if (defaultType == 3 && unitStreams < 3)
        return 1;
    return defaultType;
}

std::string DeviceIdOfChannel(const std::string& channelId)
{
    const Zqo::ChannelId id(channelId);
    return id.IsValid() ? std::string(id.DeviceId()) : std::string();
}

} // namespace TaskEditRules
} // namespace Wyn
