#pragma once
// The tour's PTZ calls made through the PTZ component.
#include "components/Ptz/IPtzComponent.h"
#include "components/Task/ITaskPtz.h"

namespace Wyn {

class PtzTaskCalls : public ITaskPtz {
public:
    explicit PtzTaskCalls(IPtzComponent* ptz = nullptr) : m_ptz(ptz) {}
    int HasPtzRight(const char* channelId) override { return m_ptz ? m_ptz->HasPtzRight(channelId) : 0; }
    int GotoPrePoint(const char* channelId, int preset) override
    {
        return m_ptz ? m_ptz->GotoPrePoint(channelId, preset, "") : -1;
    }

private:
    IPtzComponent* m_ptz;
};

} // namespace Wyn
