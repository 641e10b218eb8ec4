// Storage of message objects: objects alive together never share storage,
// every size gets blocks of its own size, and objects freed on other threads
// or after many messages leave nothing behind.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "protocol/CFLGenericRequest.h"
#include "protocol/CFLGenericResponse.h"
#include "protocol/CFLMessage.h"
#include "protocol/MessageStorage.h"

namespace {

std::string wireOf(uint32_t sequence)
{
    CFLGenericResponse r(316);
    r.setSequence(sequence);
    r.setSession(77);
    std::string body = "seq=" + std::to_string(sequence);
    r.setContentLength(static_cast<int>(body.size()));
    r.setBody(body.data(), static_cast<int>(body.size()));
    r.encode();
    return std::string(r.output(), static_cast<size_t>(r.outputLength()));
}

} // namespace

TEST(MessageStorage, BlocksAliveTogetherAreDistinctAndKeepTheirBytes)
{
    const size_t sizes[] = {64, 64, 4096, 64, 4096, 100, 64, 64, 64, 4096};
    for (int round = 0; round < 3; ++round) {
        std::vector<std::pair<unsigned char*, size_t>> live;
        for (size_t i = 0; i < sizeof sizes / sizeof sizes[0]; ++i) {
            auto* b = static_cast<unsigned char*>(MessageStorage::allocate(sizes[i]));
            ASSERT_NE(b, nullptr);
            memset(b, static_cast<int>(i + 1), sizes[i]);
            live.emplace_back(b, sizes[i]);
        }
        std::set<unsigned char*> distinct;
        for (size_t i = 0; i < live.size(); ++i) {
            distinct.insert(live[i].first);
            for (size_t k = 0; k < live[i].second; ++k)
                ASSERT_EQ(live[i].first[k], static_cast<unsigned char>(i + 1)) << "block " << i << " byte " << k;
        }
        EXPECT_EQ(distinct.size(), live.size());
        for (auto& b : live)
            MessageStorage::free(b.first, b.second);
    }
    MessageStorage::free(nullptr, 64);
}

TEST(MessageStorage, DecodedMessagesAliveTogetherKeepTheirOwnFields)
{
    for (int round = 0; round < 3; ++round) {
        std::vector<CFLMessage*> live;
        for (uint32_t i = 0; i < 2 * MessageStorage::kKeptBlocks + 1; ++i) {
            std::string wire = wireOf(i);
            int consumed = 0;
            CFLMessage* m = CFLMessage::createFromBuffer(wire.data(), static_cast<int>(wire.size()), consumed);
            ASSERT_NE(m, nullptr);
            m->addRef();
            live.push_back(m);
            // Objects of other sizes in between.
            CFLGenericRequest* q = new CFLGenericRequest(3);
            q->release();
        }
        for (uint32_t i = 0; i < live.size(); ++i) {
            EXPECT_EQ(live[i]->sequence(), i);
            EXPECT_EQ(live[i]->http().body(), "seq=" + std::to_string(i));
        }
        for (CFLMessage* m : live)
            m->release();
    }
}

TEST(MessageStorage, MessagesMadeAndFreedOnManyThreads)
{
    // Each thread decodes messages and hands half of them to the next thread
    // to release; the threads end with blocks still kept.
    const int kThreads = 4;
    const int kMessages = 300;
    std::vector<std::vector<CFLMessage*>> handed(kThreads);
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> makers;
    for (int t = 0; t < kThreads; ++t) {
        makers.emplace_back([t, &handed, &wrong] {
            for (int i = 0; i < kMessages; ++i) {
                uint32_t seq = static_cast<uint32_t>(t * kMessages + i);
                std::string wire = wireOf(seq);
                int consumed = 0;
                CFLMessage* m = CFLMessage::createFromBuffer(wire.data(), static_cast<int>(wire.size()), consumed);
                if (!m || m->sequence() != seq) {
                    ++wrong[static_cast<size_t>(t)];
                    if (m)
                        m->release();
                    continue;
                }
                m->addRef();
                if (i % 2)
                    handed[static_cast<size_t>(t)].push_back(m);
                else
                    m->release();
            }
        });
    }
    for (auto& th : makers)
        th.join();
    std::vector<std::thread> releasers;
    for (int t = 0; t < kThreads; ++t) {
        releasers.emplace_back([t, &handed, &wrong] {
            size_t from = static_cast<size_t>((t + 1) % kThreads);
            uint32_t i = 1;
            for (CFLMessage* m : handed[from]) {
                if (m->sequence() != from * kMessages + i)
                    ++wrong[static_cast<size_t>(t)];
                i += 2;
                m->release();
            }
        });
    }
    for (auto& th : releasers)
        th.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(wrong[static_cast<size_t>(t)], 0) << "thread " << t;
}

TEST(MessageStorage, KeptBlocksGivenBackLeaveTheStorageWorking)
{
    // Blocks kept, given back (twice: the second finds none), then blocks of
    // the same sizes again: usable, distinct from the ones still alive.
    void* alive = MessageStorage::allocate(4096);
    ASSERT_NE(alive, nullptr);
    memset(alive, 0x5a, 4096);
    for (int round = 0; round < 2; ++round) {
        std::vector<void*> blocks;
        for (int i = 0; i < MessageStorage::kKeptBlocks; ++i)
            blocks.push_back(MessageStorage::allocate(4096));
        for (void* b : blocks) {
            ASSERT_NE(b, nullptr);
            EXPECT_NE(b, alive);
            memset(b, round, 4096);
            MessageStorage::free(b, 4096);
        }
        MessageStorage::releaseKept();
        MessageStorage::releaseKept();
    }
    std::thread([] { MessageStorage::releaseKept(); }).join();
    for (int i = 0; i < 4096; ++i)
        ASSERT_EQ(static_cast<unsigned char*>(alive)[i], 0x5a);
    MessageStorage::free(alive, 4096);
}
