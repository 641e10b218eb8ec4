#pragma once
// Numbers every completed picture set 0 to 99 in turn and hands it to the
// listeners, on its own queue thread.
#include <map>
#include <string>

#include "qbx/DMessageQueue.h"
#include "qbx/DMutex.h"

namespace Wyn {

class CCarPicInfo;
class IANPRMonitorListener;

class CPushPicDataMsg : public qbx::DMessage {
public:
    CPushPicDataMsg(int sessionId, const char* channelId, CCarPicInfo* record)
        : qbx::DMessage(0), m_sessionId(sessionId), m_channelId(channelId ? channelId : ""), m_record(record)
    {
    }
    int m_sessionId;
    std::string m_channelId;
    // Null once handed to the listeners.
    CCarPicInfo* m_record;

protected:
    // A set that never reached the listeners (the queue stopped) goes back to the pool.
    ~CPushPicDataMsg() override;
};

class CPicPoolThread : public qbx::DMessageQueue {
public:
    static const int kNumbers = 100;

    CPicPoolThread();
    const char* GetObjInfo() const override { return "CPicPoolThread"; }
    void AddListener(IANPRMonitorListener* listener, int filter);
    void DelListener(IANPRMonitorListener* listener);

protected:
    ~CPicPoolThread() override;
    void OnMessage(qbx::DMessage* msg) override;

private:
    std::map<IANPRMonitorListener*, int> m_listeners;
    qbx::DMutex m_lock;
    int m_counter = 0;
};

} // namespace Wyn
