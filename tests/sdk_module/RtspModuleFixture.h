#pragma once
// An SDK entity, a collector standing in for the transit module, and RTSP
// modules made against a given server port with a clock the test moves.
#include <atomic>

#include <memory>

#include "CmsFixture.h"
#include "sdk/Module/CRTPCommUnit.h"
#include "sdk/Module/RTSPClientCommMdl.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecords.h"

namespace rtsptest {

class RtspModuleFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Pavo::CRTSPClientCommMdl::ClearServerCache();
        entity = static_cast<Pavo::PavoEntityImpl*>(Pavo::PavoFactory::CreateSDKEntity(1));
        ASSERT_NE(nullptr, entity);
        entity->Init();
        transit = qbx::DRef<cmstest::Collector>::adopt(new cmstest::Collector(Pavo::PAVO_MDL_EXTRA, entity));
        transit->Start();
    }
    void TearDown() override
    {
        for (auto& m : modules) {
            m->Stop();
            m->DetachRtpSession();
        }
        modules.clear();
        units.clear();
        if (transit.get())
            transit->Stop();
        transit = qbx::DRef<cmstest::Collector>();
        Pavo::PavoFactory::ReleaseSDKEntity(entity);
    }
    // An interleaved module gets the given unit attached, or one of the fixture's.
    Pavo::CRTSPClientCommMdl* Make(int transportKind, int port, bool multicast = false, int64_t waitWindowMs = 0,
                                   Pavo::CRTPCommUnit* unit = nullptr)
    {
        static std::atomic<int> ids{0};
        auto m = qbx::DRef<Pavo::CRTSPClientCommMdl>::adopt(
            new Pavo::CRTSPClientCommMdl(++ids, entity, transportKind, true, multicast, transit.get()));
        m->SetServerAddrs("127.0.0.1", port, "", 0, "", 0, "", 0);
        m->SetClock([this] {
            ++clockReads;
            return clock.load();
        });
        if (waitWindowMs > 0)
            m->SetWaitWindowMs(waitWindowMs);
        m->SetThreadName("realRtspMdl");
        if (transportKind == RTP_TRANSPORT_INTERLEAVED && !multicast) {
            // An interleaved connection is polled once an RTP session is attached.
            if (!unit) {
                units.emplace_back(new Pavo::CRTPCommUnit(static_cast<int>(units.size()) + 1, nullptr));
                units.back()->CreateRtpSession(RTP_TRANSPORT_INTERLEAVED);
                unit = units.back().get();
            }
            m->AttachRtpSession(unit);
        }
        m->Start();
        modules.push_back(m);
        return m.get();
    }
    // A new RTSP request message; fill it through the returned record.
    static Pavo::RtstMsg* NewRequest(qbx::DRef<Pavo::PavoMessage>& msg, int reqType, const std::string& url,
                                     uint32_t token)
    {
        msg = Pavo::PavoMessage::Create(Pavo::PAVO_CMD_RTST);
        Pavo::RtstMsg* r = dynamic_cast<Pavo::RtstMsg*>(msg->GetInnerMsg());
        r->reqType = reqType;
        r->url = url;
        r->token = token;
        return r;
    }
    // Sends the request to the module and waits for its answer: the result, or -999.
    int Ask(Pavo::CRTSPClientCommMdl* m, qbx::DRef<Pavo::PavoMessage>& msg, int ms = 15000)
    {
        size_t from = transit->Size();
        if (msg->SendTo(transit.get(), m, true) != 0)
            return -998;
        cmstest::Seen seen;
        if (!transit->WaitForRecord(msg->GetInnerMsg(), seen, ms, from))
            return -999;
        return seen.result;
    }
    // Notices of cmd that the module reported so far.
    int Reports(int cmd)
    {
        int n = 0;
        for (const cmstest::Seen& s : transit->Items())
            n += s.cmd == cmd;
        return n;
    }

    Pavo::PavoEntityImpl* entity = nullptr;
    qbx::DRef<cmstest::Collector> transit;
    std::vector<qbx::DRef<Pavo::CRTSPClientCommMdl>> modules;
    std::vector<std::unique_ptr<Pavo::CRTPCommUnit>> units;
    std::atomic<int64_t> clock{1000000};
    std::atomic<int> clockReads{0}; // each tick of a connected module reads the clock
};

} // namespace rtsptest
