// The central server's JSON answers to the record-lock query (query
// component) and the record-lock operation (playback component), delivered
// as the SDK's callback module delivers them: answers whose members are of
// unexpected kinds end their request like any other answer.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <json/json.h>

#include "components/Playback/CPlaybackEngine.h"
#include "components/Playback/IPlaybackListener.h"
#include "components/Query/CQueryImp.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoGeneral.h"
#include "sdk/Src/PavoMessage.h"
#include "sdk/Src/PavoRecordsBase.h"

namespace {

// The general module with its JSON requests taken, not sent: each gets the next sequence.
class General : public Pavo::PavoGeneral {
public:
    using Pavo::PavoGeneral::PavoGeneral;
    int GeneralJsonTransport(Json::Value&, int, int) override { return ++sequence; }
    int sequence = 100;
};

class Heard : public Wyn::IQuerySubsscriber, public Wyn::IPlaybackListener {
public:
    int QueryInfoNotify(Wyn::QueryRecFileSet_t*) override { return 0; }
    int QueryHasRecordDate(const char*, const char*, int, int, int) override { return 0; }
    int QueryRecordTagNotify(Wyn::QueryRecTagSet_t*) override { return 0; }
    int QueryRecordLockNotify(Wyn::QueryRecLockSet_t* set) override
    {
        std::lock_guard<std::mutex> l(mutex);
        lists.push_back(set->lists.front());
        cv.notify_all();
        return 0;
    }
    int OnStreamRunState(int, int, uint32_t, uint32_t, IPlaybackListener*) override { return 0; }
    int OnCenterNextFilePlay(uint32_t, uint32_t, uint64_t, IPlaybackListener*) override { return 0; }
    int OnRecordTagNotify(int, int, int, const char*, const char*, int, IPlaybackListener*) override { return 0; }
    int OnGeneralJsonNotify(int result, int, IPlaybackListener*) override
    {
        std::lock_guard<std::mutex> l(mutex);
        results.push_back(result);
        cv.notify_all();
        return 0;
    }
    template <class F>
    bool Wait(F done)
    {
        std::unique_lock<std::mutex> l(mutex);
        return cv.wait_for(l, std::chrono::seconds(5), done);
    }
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<Wyn::RecordLockList> lists;
    std::vector<int> results;
};

class LockAnswers : public ::testing::Test {
protected:
    void SetUp() override
    {
        Pavo::RegisterFuncModules();
        entity = static_cast<Pavo::PavoEntityImpl*>(Pavo::PavoFactory::CreateSDKEntity(1));
        ASSERT_NE(nullptr, entity);
        entity->Init();
        auto* sdk = dynamic_cast<Pavo::IPavoPlayback*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_PLAYBACK));
        ASSERT_NE(nullptr, sdk);
        general = new General(entity);
        query = new Wyn::CQueryImp(sdk, general);
        ASSERT_EQ(0, query->Start());
        playback = new Wyn::CPlaybackEngine(sdk, general);
        ASSERT_EQ(0, playback->Start());
        ASSERT_EQ(0, playback->AddListen(&heard, 1));
    }
    void TearDown() override
    {
        delete playback;
        delete query;
        delete general;
        Pavo::PavoFactory::ReleaseSDKEntity(entity);
    }
    void Answer(int sequence, const std::string& text)
    {
        Json::Value value;
        std::string errors;
        std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        ASSERT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << text;
        qbx::DRef<Pavo::PavoMessage> msg = Pavo::PavoMessage::Create(Pavo::PAVO_CMD_GENERAL_JSON_TRANSPORT);
        auto* r = dynamic_cast<Pavo::GeneralJsonTransportMsg*>(msg->GetInnerMsg());
        ASSERT_NE(nullptr, r);
        r->nKind = Pavo::PAVO_KIND_RESPONSE;
        r->nSequence = sequence;
        r->responseJson = value;
        entity->GetCallbackModule()->DealWithOneMsg(msg.get());
    }

    Pavo::PavoEntityImpl* entity = nullptr;
    General* general = nullptr;
    Wyn::CQueryImp* query = nullptr;
    Wyn::CPlaybackEngine* playback = nullptr;
    Heard heard;
};

TEST_F(LockAnswers, QueryEndsWhateverKindsTheMembersHave)
{
    const struct {
        const char* answer;
        int result;
        size_t locks;
        const char* channel;
        int user;
    } cases[] = {
        {R"({"result":0,"params":{"LockInfoList":[{"ChannelId":"10$1$0$1","UserId":3}]}})", Wyn::QUERY_REC_OK, 1,
         "10$1$0$1", 3},
        {R"({"result":"0","params":{"LockInfoList":[{"ChannelId":"c"}]}})", Wyn::QUERY_REC_FAILED, 0, "", 0},
        {R"({"result":[0]})", Wyn::QUERY_REC_FAILED, 0, "", 0},
        {R"({"result":0,"params":"none"})", Wyn::QUERY_REC_NO_RECORD, 0, "", 0},
        {R"({"result":0,"params":{"LockInfoList":{"ChannelId":"c"}}})", Wyn::QUERY_REC_NO_RECORD, 0, "", 0},
        {R"({"result":0,"params":{"LockInfoList":[1,"x",null]}})", Wyn::QUERY_REC_NO_RECORD, 0, "", 0},
        {R"({"result":0,"params":{"LockInfoList":[{"ChannelId":5,"UserId":"three","Reason":[1]}]}})", Wyn::QUERY_REC_OK,
         1, "5", 0},
        {R"([0])", Wyn::QUERY_REC_FAILED, 0, "", 0},
    };
    for (const auto& c : cases) {
        Wyn::RecordLockQuery q;
        q.channelIds.push_back("10$1$0$1");
        q.pSubscriber = &heard;
        const size_t before = heard.lists.size();
        ASSERT_EQ(0, query->QueryRecordLock(&q)) << c.answer;
        Answer(general->sequence, c.answer);
        ASSERT_TRUE(heard.Wait([&] { return heard.lists.size() > before; })) << c.answer;
        const Wyn::RecordLockList& list = heard.lists.back();
        EXPECT_EQ(c.result, list.nResult) << c.answer;
        ASSERT_EQ(c.locks, list.locks.size()) << c.answer;
        if (c.locks) {
            EXPECT_STREQ(c.channel, list.locks.front().szChannelId) << c.answer;
            EXPECT_EQ(c.user, list.locks.front().nUserId) << c.answer;
        }
    }
}

TEST_F(LockAnswers, LockOperationReportsTheResultOrMinusOne)
{
    const struct {
        const char* answer;
        int result;
    } cases[] = {{R"({"result":0})", 0},   {R"({"result":7})", 7}, {R"({"result":"0"})", -1},
                 {R"({"result":{}})", -1}, {R"({"other":1})", -1}, {R"("text")", -1}};
    for (const auto& c : cases) {
        Wyn::LockRecordParam p;
        p.files.push_back({"a.zav", "10$1$0$1", "2026-12-30 00:00:00", "2026-12-30 01:00:00"});
        const size_t before = heard.results.size();
        const int sequence = playback->OperatorLock(p);
        ASSERT_GT(sequence, 0);
        Answer(sequence, c.answer);
        ASSERT_TRUE(heard.Wait([&] { return heard.results.size() > before; })) << c.answer;
        EXPECT_EQ(c.result, heard.results.back()) << c.answer;
    }
}

} // namespace
