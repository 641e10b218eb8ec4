// Function messages ("cuFunMessage") of the scripted server: decoded and
// handed to the handler of their code, unknown codes ignored, never answered.
#include "RequestFixture.h"
#include "protocol/messages/CFLCUMessage.h"
#include "sdk/Src/PavoRecords.h"
#include <condition_variable>
#include <cstring>
#include <mutex>

using namespace cmstest;
using namespace Pavo;

namespace {

const int kProbeCode = 32001;   // no code of the server's table

struct Probe {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<CFLCUMessageRequest*> got;
    ~Probe() { Clear(); }
    void Clear()
    {
        std::lock_guard<std::mutex> l(mutex);
        for (CFLCUMessageRequest* m : got)
            delete m;
        got.clear();
    }
    bool Wait(size_t n, int ms = 5000)
    {
        std::unique_lock<std::mutex> l(mutex);
        return cv.wait_for(l, std::chrono::milliseconds(ms), [&] { return got.size() >= n; });
    }
};

Probe& TheProbe()
{
    static Probe p;
    return p;
}

int OnProbe(CMSClientMdl&, const CFLCUMessageRequest& m)
{
    CFLCUMessageRequest* copy = new CFLCUMessageRequest();
    copy->code = m.code;
    copy->fromtype = m.fromtype;
    copy->totype = m.totype;
    copy->param1 = m.param1;
    copy->param2 = m.param2;
    memcpy(copy->msg1, m.msg1, sizeof m.msg1);
    memcpy(copy->msg2, m.msg2, sizeof m.msg2);
    Probe& p = TheProbe();
    std::lock_guard<std::mutex> l(p.mutex);
    p.got.push_back(copy);
    p.cv.notify_all();
    return 5;   // a failing handler result is only logged
}

std::string FunMessage(unsigned sequence, const std::string& body)
{
    return "POST http://127.0.0.1:5060/cuFunMessage HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nCFL_Asynch:operation=cuFunMessage&session=77&sequence=" + std::to_string(sequence) +
           "&unit=CMS&id=0\r\n\r\n" + body;
}

class FunctionMessages : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        CmsHandlerTable::Instance().AddFunction(kProbeCode, &OnProbe);
        TheProbe().Clear();
        LogIn();
    }
};

} // namespace

TEST_F(FunctionMessages, CodeReachesItsHandlerWithEveryField)
{
    server.SendRaw(FunMessage(900, "code=32001&fromtype=3&totype=7&param1=18446744073709551615&param2=4294967296"
                                   "&msg2=second text&msg1=first text"));
    ASSERT_TRUE(TheProbe().Wait(1));
    const CFLCUMessageRequest& m = *TheProbe().got[0];
    EXPECT_EQ(kProbeCode, m.code);
    EXPECT_EQ(3, m.fromtype);
    EXPECT_EQ(7, m.totype);
    EXPECT_EQ(18446744073709551615ull, m.param1);
    EXPECT_EQ(4294967296ull, m.param2);
    EXPECT_STREQ("first text", m.msg1);
    EXPECT_STREQ("second text", m.msg2);
}

TEST_F(FunctionMessages, UnknownCodesAreIgnoredAndNothingIsAnswered)
{
    // An unknown code, then a body without a code (code 0), then the probe:
    // the probe is the only one handled and the module keeps serving.
    server.SendRaw(FunMessage(901, "code=31999&param1=1&msg1=x") + FunMessage(902, "msg1=y") +
                   FunMessage(903, "code=32001&param1=2"));
    ASSERT_TRUE(TheProbe().Wait(1));
    EXPECT_EQ(2u, TheProbe().got[0]->param1);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(1u, TheProbe().got.size());
    for (const Request& r : server.Seen())
        EXPECT_NE("cuFunMessage", r.operation);
    Seen reply;
    ASSERT_TRUE(Ask<PavoCBMessage>(9, [](PavoCBMessage&) {}, reply));
    EXPECT_EQ(0, reply.result);
}
