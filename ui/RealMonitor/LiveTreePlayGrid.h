#pragma once
// The live grid as the trees' right-click menu reads it.
#include <QPointer>

#include "ui/DeviceTree/ITreePlayGrid.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"

namespace Wyn {

class LiveTreePlayGrid final : public ITreePlayGrid {
public:
    explicit LiveTreePlayGrid(QRealMonitorWnd* grid) : m_pGrid(grid) {}
    bool IsTaskRunning() const override { return m_pGrid && m_pGrid->TaskRunning(); }
    // The stream-lock flag that every window opened in the grid takes over.
    bool IsStreamLocked() const override { return m_pGrid && m_pGrid->InstantPlaybackEnabled(); }

private:
    QPointer<QRealMonitorWnd> m_pGrid;
};

} // namespace Wyn
