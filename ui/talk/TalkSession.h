#pragma once
// The talk component's view of the module's talk: its run status and the
// device of its one talk session.
#include <QString>

namespace Wyn {

class ITalkStreamComponent;

class TalkSession {
public:
    // The component's run status; idle without component.
    static int RunStatus(ITalkStreamComponent* talk);
    // The device of the only talk session; empty without component or session.
    static QString TalkingDevice(ITalkStreamComponent* talk);
};

} // namespace Wyn
