#pragma once
// The live-view module's parts, found by their form names as the operator's
// tools find them.
#include <QString>

#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/RealMonitor/LiveSplitState.h"
#include "ui/RealMonitor/LiveTaskRunner.h"
#include "ui/RealMonitor/QRealMonitorBar.h"

namespace Wyn {

template <class M>
QRealMonitorBar* BarOf(M& module)
{
    return module.template findChild<QRealMonitorBar*>(QStringLiteral("m_pBar"));
}

template <class M>
QDeviceTreeWnd* OrgTreeOf(M& module)
{
    return module.template findChild<QDeviceTreeWnd*>(QStringLiteral("m_pTreeWnd"));
}

template <class M>
QPtzCtrl* PtzPanelOf(M& module)
{
    return module.template findChild<QPtzCtrl*>(QStringLiteral("m_pPtzCtrl"));
}

// The task runner and split state the module hands its bar.
template <class M>
LiveTaskRunner& TasksOf(M& module)
{
    return *BarOf(module)->Tasks();
}

template <class M>
LiveSplitState& SplitsOf(M& module)
{
    return *BarOf(module)->Splits();
}

} // namespace Wyn
