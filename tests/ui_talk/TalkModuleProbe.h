#pragma once
// The talk module's state that tests check and answer, which no module asks for.
#include "ui/talk/QTalkMonitorCtrl.h"

namespace Wyn {

struct TalkModuleProbe {
    // The broadcast list's devices with their sessions and states.
    static const TalkBroadcastList& Broadcasts(const QTalkMonitorCtrl& m) { return m.m_broadcast; }
    // The server, talk request and stream settings state.
    static const TalkModuleState& State(const QTalkMonitorCtrl& m) { return m.m_state; }
    // The format dialog and the talk tree's menu.
    static TalkPrompts& Prompts(QTalkMonitorCtrl& m) { return m.m_prompts; }
    // The whole text of the status line (its label may show it elided).
    static QString StatusLine(const QTalkMonitorCtrl& m) { return m.m_labelResult->toolTip(); }
};

} // namespace Wyn
