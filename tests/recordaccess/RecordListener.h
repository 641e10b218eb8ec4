#pragma once
// Collects recording notices and lets a test wait for them.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "components/recordaccess/RecordAccessTypes.h"

class RecordListener : public Wyn::IRecordAccessListen {
public:
    int OnRecordStatus(int, const Wyn::Record_Status_t* status) override
    {
        std::lock_guard<std::mutex> lock(m);
        statuses.push_back(*status);
        cv.notify_all();
        return 0;
    }
    int OnRecordResult(int, const Wyn::Record_Result_t* result) override
    {
        std::lock_guard<std::mutex> lock(m);
        results.push_back(*result);
        cv.notify_all();
        return 0;
    }
    template <class F>
    bool Wait(F done, int seconds = 20)
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, std::chrono::seconds(seconds), done);
    }
    size_t Results()
    {
        std::lock_guard<std::mutex> lock(m);
        return results.size();
    }
    std::mutex m;
    std::condition_variable cv;
    std::vector<Wyn::Record_Status_t> statuses;
    std::vector<Wyn::Record_Result_t> results;
};
