// Readers and writers of one store on several threads see whole operations
// and whole Lock/Unlock sections.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "OrgFixture.h"

using namespace Zqo;

namespace {

// Enough devices for the device table to be read on several threads.
std::string BigDocument(int devices, const char* name)
{
    std::string s = "<Organization><Department coding=\"001\" name=\"" + std::string(name) + "\">";
    for (int i = 0; i < devices; ++i)
        s += "<Device id=\"" + std::to_string(5000 + i) + "\"/>";
    s += "<Department coding=\"001001\" name=\"A\"/><Department coding=\"001002\" name=\"B\"/></Department><Devices>";
    for (int i = 0; i < devices; ++i) {
        std::string id = std::to_string(5000 + i);
        s += "<Device id=\"" + id + "\" name=\"" + name + "\" status=\"1\"><UnitNodes type=\"1\" index=\"0\">"
             "<Channel id=\"" + id + "$1$0$1\" name=\"" + name + "\" channelType=\"1\"/>"
             "<Channel id=\"" + id + "$1$0$2\" channelType=\"3\"/></UnitNodes></Device>";
    }
    return s + "</Devices></Organization>";
}

} // namespace

TEST(StoreThreads, ReadersSeeWholeOperations)
{
    const int kDevices = 3000;
    DGroupParser p;
    const std::string docs[2] = {BigDocument(kDevices, "one"), BigDocument(kDevices, "two")};
    ASSERT_EQ(0, fixture::Load(p, docs[0]));
    ASSERT_EQ(1, p.AddDepChild("001001", 1, "moving"));

    std::atomic<bool> stop{false};
    std::atomic<int> failures{0};
    std::atomic<int> loads{0};
    auto check = [&](bool ok) {
        if (!ok)
            ++failures;
    };

    std::vector<std::thread> threads;
    // Loader: merges the two documents in turn.
    threads.emplace_back([&] {
        for (int i = 0; i < 6; ++i) {
            check(fixture::Load(p, docs[i % 2]) == 0);
            ++loads;
        }
    });
    // Mover: moves one member between two departments inside one locked section.
    threads.emplace_back([&] {
        for (int i = 0; !stop; ++i) {
            p.Lock();
            const char* from = i % 2 ? "001002" : "001001";
            const char* to = i % 2 ? "001001" : "001002";
            check(p.RemoveDepChild(from, 1, "moving") == 0);
            std::this_thread::yield();
            check(p.AddDepChild(to, 1, "moving") == 1);
            p.Unlock();
            p.SetDeviceStatus("5001", i % 2 ? 1 : 2);
            qbx::DStr id;
            if (i % 50 == 0)
                p.AddDevice(DeviceInfo(), id);
        }
    });
    // Readers.
    for (int r = 0; r < 3; ++r) {
        threads.emplace_back([&] {
            while (!stop) {
                p.Lock();
                int a = p.GetDepChildCount("001001", 1), b = p.GetDepChildCount("001002", 1);
                check(a + b == 1);
                int n = p.GetDepChildCount("001", 1);
                check(n == kDevices);
                for (int pos = 0; pos < n; pos += 97) {
                    qbx::DStr id;
                    check(p.GetDepChildId("001", pos, 0, id) == 0 && !id.empty());
                }
                p.Unlock();

                DeviceInfo d;
                check(p.GetDeviceInfo(&d, "5002") == 0 && (d.name.str() == "one" || d.name.str() == "two"));
                int s = 0;
                check(p.GetDeviceStatus("5001", &s) == 0 && (s == 1 || s == 2));
                EncChannelInfo c;
                check(p.GetChnlInfo(&c, "5003$1$0$1") == 0 && (c.name.str() == "one" || c.name.str() == "two"));
                check(p.GetSecondChnlCount("5003", 1) == 1);
                check(p.IsExist("5004$1$0$2", 0));
                qbx::DStr text;
                check(p.SaveToString(text) == 0 && !text.empty());
            }
        });
    }
    threads[0].join();
    stop = true;
    for (size_t i = 1; i < threads.size(); ++i)
        threads[i].join();

    EXPECT_EQ(6, loads.load());
    EXPECT_EQ(0, failures.load());
    DeviceInfo d;
    ASSERT_EQ(0, p.GetDeviceInfo(&d, "5999"));
    EXPECT_EQ("two", d.name.str());
    EXPECT_EQ(kDevices, p.GetDepChildCount("001", 1));
}

TEST(StoreThreads, ParallelReadMatchesSerialContent)
{
    // The same document read into two stores gives the same text, however the
    // device table was split.
    const std::string doc = BigDocument(2500, "same");
    DGroupParser a, b;
    ASSERT_EQ(0, fixture::Load(a, doc));
    ASSERT_EQ(0, fixture::Load(b, doc));
    EXPECT_EQ(fixture::Save(a), fixture::Save(b));
    EXPECT_EQ(2500, a.GetDepChildCount("001", 1));
    EXPECT_EQ(2500, a.GetDevIdCount());
}

TEST(StoreThreads, RepeatedDeviceElementsKeepDocumentOrder)
{
    // Repeats of one id are read in order: the last element's values win.
    std::string s = "<Organization><Devices>";
    for (int i = 0; i < 2100; ++i)
        s += "<Device id=\"" + std::to_string(i) + "\" name=\"first\"/>";
    s += "<Device id=\"7\" name=\"second\"/></Devices></Organization>";
    DGroupParser p;
    ASSERT_EQ(0, fixture::Load(p, s));
    DeviceInfo d;
    ASSERT_EQ(0, p.GetDeviceInfo(&d, "7"));
    EXPECT_EQ("second", d.name.str());
}
