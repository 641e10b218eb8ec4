#include "ui/playback/TimePlaybackScreen.h"

namespace Wyn {

TimePlaybackScreen::TimePlaybackScreen(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("screen"));
}

bool TimePlaybackScreen::NextFullScreen(bool gridFullScreen) const
{
    return gridFullScreen != m_bFullScreen ? gridFullScreen : !m_bFullScreen;
}

void TimePlaybackScreen::Remember(const QRect& grid, const QRect& query)
{
    m_gridGeometry = grid;
    m_queryGeometry = query;
}

} // namespace Wyn
