#pragma once
// Listener of the face picture writer that records its notices.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "ui/RealMonitor/face/CIvsAlarmListen.h"
#include "ui/RealMonitor/face/MatchPicInfo.h"

namespace rmtest {

class FaceTestListener : public Wyn::CIvsAlarmListen {
public:
    struct Face {
        std::string camera;
        std::string path;
    };

    void OnFaceNotify(const char* cameraId, const char* picturePath) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        faces.push_back({cameraId, picturePath});
        ++m_notices;
        m_cv.notify_all();
    }
    void OnMatchNotify(Wyn::MatchPicInfo* info) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        matches.push_back(*info);
        ++m_notices;
        m_cv.notify_all();
    }
    // Waits until n notices arrived in all.
    bool WaitNotices(int n, int ms = 5000)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_notices >= n; });
    }

    std::vector<Face> faces;
    std::vector<Wyn::MatchPicInfo> matches;

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    int m_notices = 0;
};

} // namespace rmtest
