#pragma once
// The full-screen state of the time playback module, which follows the grid
// when the grid changed by itself, and the geometries of the grid and the
// query panel at the module's last resize.
#include <QObject>
#include <QRect>

namespace Wyn {

class TimePlaybackScreen : public QObject {
    Q_OBJECT
public:
    explicit TimePlaybackScreen(QObject* parent = nullptr);

    bool IsFullScreen() const { return m_bFullScreen; }
    // The state a toggle goes to: the grid's when the grid already changed
    // itself (Escape, its menu), else the other one.
    bool NextFullScreen(bool gridFullScreen) const;
    void SetFullScreen(bool on) { m_bFullScreen = on; }
    // While the module switches the grid, the grid's report back is its own.
    bool IsSwitching() const { return m_bSwitching; }
    void SetSwitching(bool on) { m_bSwitching = on; }

    QRect GridGeometry() const { return m_gridGeometry; }
    QRect QueryGeometry() const { return m_queryGeometry; }
    void Remember(const QRect& grid, const QRect& query);

private:
    bool m_bFullScreen = false;
    bool m_bSwitching = false;
    QRect m_gridGeometry, m_queryGeometry;
};

} // namespace Wyn
