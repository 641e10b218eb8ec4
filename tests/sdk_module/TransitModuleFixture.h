#pragma once
// An entity whose transit module the test drives, made once the test has
// registered its stand-ins; the answers collected.
#include "CmsFixture.h"
#include "sdk/Module/RTSPClientCommMdl.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRegistry.h"
#include <gtest/gtest.h>

namespace cmstest {

class TransitModuleFixture : public ::testing::Test {
protected:
    // The entity with the transit module and the stand-ins registered before.
    void MakeEntity()
    {
        Pavo::RegisterTransitModule();
        Pavo::CRTSPClientCommMdl::ClearServerCache();
        entity = static_cast<Pavo::PavoEntityImpl*>(Pavo::PavoFactory::CreateSDKEntity(1));
        ASSERT_NE(nullptr, entity);
        entity->Init();
        transit = dynamic_cast<Pavo::TransitModule*>(entity->GetServerModule(Pavo::PAVO_MDL_TRANSIT));
        ASSERT_NE(nullptr, transit);
        replies = qbx::DRef<Collector>::adopt(new Collector(Pavo::PAVO_MDL_EXTRA, entity));
        replies->Start();
    }
    void TearDown() override
    {
        if (entity)
            Pavo::PavoFactory::ReleaseSDKEntity(entity);
        if (replies.get())
            replies->Stop();
    }
    // Posts msg to the transit module; its answer's result (-998: not posted,
    // -999: no answer within ms).
    int Send(const qbx::DRef<Pavo::PavoMessage>& msg, int ms = 10000)
    {
        size_t from = replies->Size();
        if (msg->SendTo(replies.get(), transit, true) != 0)
            return -998;
        Seen seen;
        return replies->WaitForRecord(msg->GetInnerMsg(), seen, ms, from) ? seen.result : -999;
    }

    Pavo::PavoEntityImpl* entity = nullptr;
    Pavo::TransitModule* transit = nullptr;
    qbx::DRef<Collector> replies;
};

} // namespace cmstest
