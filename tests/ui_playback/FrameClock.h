#pragma once
// What the playback tests that play the simulator's recordings share: times of
// today, and a render whose played time is counted from the pictures shown.
#include <cstdint>
#include <ctime>

#include "components/Render/PlayerAX.h"
#include "components/Render/Render.h"

namespace playbacktest {

// Today at that time: the rows show the day of the search.
inline int64_t At(int hour, int minute = 0, int second = 0)
{
    const time_t now = time(nullptr);
    struct tm t;
    localtime_r(&now, &t);
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return int64_t(mktime(&t));
}

// The test files carry no time stamps: the played time is counted from the
// pictures the port has shown (25 a second).
class FrameClockRender : public Wyn::Render {
public:
    int64_t GetPlayedTime(int port) override
    {
        int frames = 0;
        Wyn::PlayerAX* p = GetPortPlayer(port);
        return p && p->GetPlayInfo4(&frames) == 0 ? frames / 25 : 0;
    }
};

} // namespace playbacktest
