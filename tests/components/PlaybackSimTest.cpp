// Record tags and record locks through the playback component against
// tolva-sim: every registered listener gets each answer with itself as the
// listener, and the answers carry the request's sequence.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <mutex>

#include "../sdk_module_requests/SimLoginFixture.h"
#include "components/Playback/Playback.h"
#include "sdk/Src/PavoFuncModules.h"

using namespace cmstest;

namespace {

class Listener : public Wyn::IPlaybackListener {
public:
    int OnStreamRunState(int, int, uint32_t, uint32_t, Wyn::IPlaybackListener*) override { return 0; }
    int OnCenterNextFilePlay(uint32_t, uint32_t, uint64_t, Wyn::IPlaybackListener*) override { return 0; }
    int OnRecordTagNotify(int result, int operation, int tagId, const char* subject, const char*, int sequence,
                          Wyn::IPlaybackListener* self) override
    {
        EXPECT_EQ(this, self);
        std::lock_guard<std::mutex> l(lock);
        tags.push_back({result, operation, tagId, sequence});
        subjects.push_back(subject ? subject : "");
        cv.notify_all();
        return 0;
    }
    int OnGeneralJsonNotify(int result, int sequence, Wyn::IPlaybackListener* self) override
    {
        EXPECT_EQ(this, self);
        std::lock_guard<std::mutex> l(lock);
        json.push_back({result, sequence});
        cv.notify_all();
        return 0;
    }
    template <class Pred>
    bool Wait(Pred p)
    {
        std::unique_lock<std::mutex> l(lock);
        return cv.wait_for(l, std::chrono::seconds(10), p);
    }
    std::mutex lock;
    std::condition_variable cv;
    std::vector<std::vector<int>> tags, json;
    std::vector<std::string> subjects;
};

class PlaybackSim : public SimLoginFixture {
protected:
    static void SetUpTestSuite() { Pavo::RegisterFuncModules(); }
};

TEST_F(PlaybackSim, TagsAndLocksReachEveryListener)
{
    LoadOrganisation();
    Wyn::Playback playback;
    ASSERT_EQ(0, playback.Init(entity, nullptr, 0));
    Listener a, b;
    ASSERT_EQ(0, playback.AddListen(&a, 0));
    ASSERT_EQ(0, playback.AddListen(&b, 1));
    EXPECT_EQ(-7001, playback.AddListen(nullptr, 0));
    EXPECT_EQ(-7001, playback.DeleteListen(nullptr));

    Pavo::RecordTagInfo tag;
    tag.nSource = 3;
    strcpy(tag.szCameraId, "1000004$1");
    tag.nTime = 1735000100;
    strcpy(tag.szSubject, "Van at the gate");
    const int tagSeq = playback.OperatorTagInfo(tag, 1);
    ASSERT_GE(tagSeq, 0);
    for (Listener* l : {&a, &b}) {
        ASSERT_TRUE(l->Wait([&] { return !l->tags.empty(); }));
        EXPECT_EQ(0, l->tags[0][0]);
        EXPECT_EQ(1, l->tags[0][1]);
        EXPECT_GT(l->tags[0][2], 200);
        EXPECT_EQ(tagSeq, l->tags[0][3]);
    }

    Wyn::LockRecordParam lock;
    lock.files.push_back({"", "1000001$1$0$2", "2025-03-01 08:00:00", "2025-03-01 09:00:00"});
    lock.nUserId = 1;
    strcpy(lock.szReason, "evidence");
    lock.nOperationType = 1;
    const int lockSeq = playback.OperatorLockRecord(lock);
    ASSERT_GE(lockSeq, 1);
    for (Listener* l : {&a, &b}) {
        ASSERT_TRUE(l->Wait([&] { return !l->json.empty(); }));
        EXPECT_EQ(0, l->json[0][0]);
        EXPECT_EQ(lockSeq, l->json[0][1]);
    }
    EXPECT_EQ(0, playback.DeleteListen(&a));
    EXPECT_EQ(0, playback.DeleteListen(&b));
    const struct {
        int set, got;
    } modes[] = {{7, 2}, {1, 1}, {0, 2}, {2, 2}, {-1, 2}};
    for (const auto& m : modes) {
        EXPECT_EQ(0, playback.SetDevicePlaybackMode(m.set));
        EXPECT_EQ(m.got, playback.GetDevicePlaybackMode()) << m.set;
    }
    playback.DetachComponent();
}

} // namespace
