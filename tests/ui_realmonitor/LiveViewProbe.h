#pragma once
// The live view's parts that tests drive and no module asks for.
#include "ui/RealMonitor/LiveCameraFunArea.h"
#include "ui/RealMonitor/LiveInstantPlayback.h"
#include "ui/RealMonitor/LiveViewPrompts.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"

namespace Wyn {

struct LiveViewProbe {
    static LiveCameraFunArea& CameraFunArea(QRealMonitorCtrl& m) { return *m.m_cameraFun; }
    static LiveViewPrompts& Prompts(QRealMonitorCtrl& m) { return *m.m_prompts; }
    static LiveInstantPlayback* InstantPlayback(QRealMonitorCtrl& m) { return m.m_pInstant; }
    // What the last drawing of a window's marks took from its record.
    static const WndMarkState& Marks(QRealMonitorCtrl& m, int wnd) { return m.m_marks[wnd]; }
};

} // namespace Wyn
