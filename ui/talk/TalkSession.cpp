#include "ui/talk/TalkSession.h"

#include <string>

#include "components/TalkStream/ITalkStreamComponent.h"

namespace Wyn {

int TalkSession::RunStatus(ITalkStreamComponent* talk)
{
    return talk ? talk->RunStatus() : TALK_IDLE;
}

QString TalkSession::TalkingDevice(ITalkStreamComponent* talk)
{
    if (!talk)
        return QString();
    std::string id;
    talk->GetTalkCamID(id);
    return QString::fromStdString(id);
}

} // namespace Wyn
