#pragma once
// The data of one live stream pass through a watch on their way to the
// player: the SDK's receiving thread counts them, the grid reads the count on
// its own thread to notice a stream that brings nothing any more (a server
// that stopped answering keeps its connection open, so no drop is told).
#include <QtGlobal>

#include <atomic>
#include <cstdint>
#include <memory>

#include "sdk/Src/PavoRecordsBase.h"

namespace Wyn {

class LiveDataWatch {
public:
    // Hands the data on to forward with forwardUser.
    static std::shared_ptr<LiveDataWatch> Make(Pavo::fPavoMediaDataCallBack forward, void* forwardUser);
    ~LiveDataWatch();
    LiveDataWatch(const LiveDataWatch&) = delete;
    LiveDataWatch& operator=(const LiveDataWatch&) = delete;

    // The callback and user to give the stream's open.
    static Pavo::fPavoMediaDataCallBack Callback() { return &LiveDataWatch::OnData; }
    void* User() { return this; }

    // Bytes received so far.
    uint64_t Bytes() const { return m_bytes.load(std::memory_order_relaxed); }

    // Kept by the grid, on its thread: the count last seen and when it last grew.
    uint64_t seenBytes = 0;
    qint64 lastDataAt = 0;
    bool stalled = false; // told as waiting for data

private:
    LiveDataWatch(Pavo::fPavoMediaDataCallBack forward, void* forwardUser);
    static void OnData(int32_t session, int32_t kind, const char* camera, int32_t streamType, const unsigned char* data,
                       int32_t length, void* user);

    Pavo::fPavoMediaDataCallBack m_forward;
    void* m_forwardUser;
    std::atomic<uint64_t> m_bytes{0};
};

} // namespace Wyn
