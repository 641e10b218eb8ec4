// Readers and writers of one store on several threads see whole operations
// and whole Lock/Unlock sections.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "OrgFixture.h"
#include "model/ZqoParallel.h"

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
        s += "<Device id=\"" + id + "\" name=\"" + name +
             "\" status=\"1\"><UnitNodes type=\"1\" index=\"0\">"
             "<Channel id=\"" +
             id + "$1$0$1\" name=\"" + name +
             "\" channelType=\"1\"/>"
             "<Channel id=\"" +
             id + "$1$0$2\" channelType=\"3\"/></UnitNodes></Device>";
    }
    return s + "</Devices></Organization>";
}

// A tree large enough for its sub-departments to be read side by side: four
// departments under the root with 80 each below them, members at every level,
// and the root's own members before, between and after the subtrees. Device
// ids "12@01" (second subtree) and "12@1" (root, after it) are equivalent in
// node-id order: the one met first in the document is the one indexed.
std::string DepTreeDocument()
{
    std::string s = "<Organization><Department coding=\"001\" name=\"Root\" MaxDepID=\"4\">"
                    "<Device id=\"7\"/><Channel id=\"7$1$0$1\" optPrePoint=\"2\" sort=\"5\"/>";
    for (int a = 1; a <= 4; ++a) {
        std::string ca = "00100" + std::to_string(a);
        s += "<Department coding=\"" + ca + "\" name=\"D" + std::to_string(a) + "\">";
        if (a == 2)
            s += "<Device id=\"12@01\"/>";
        for (int b = 1; b <= 80; ++b) {
            char cb[4];
            snprintf(cb, sizeof(cb), "%03d", b);
            std::string dev = std::to_string(a * 1000 + b);
            s += "<Department coding=\"" + ca + cb + "\" name=\"N" + dev + "\"><Device id=\"" + dev +
                 "\"/><Channel id=\"" + dev + "$1$0$1\"/><Channel id=\"" + std::to_string(100 + b) +
                 "$1$0$2\"/></Department>";
        }
        s += "</Department>";
        s += "<Device id=\"" + std::to_string(900 + a) + "\"/>";
        if (a == 2)
            s += "<Device id=\"12@1\"/>";
    }
    return s + "<Channel id=\"8$1$0$1\"/></Department></Organization>";
}

std::vector<std::string> DevIds(DGroupParser& p)
{
    std::vector<qbx::DStr> ids(static_cast<size_t>(p.GetDevIdCount()));
    p.GetDevIdList(ids.data(), static_cast<int>(ids.size()));
    std::vector<std::string> out;
    for (const qbx::DStr& id : ids)
        out.push_back(id.c_str());
    return out;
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
                check(p.GetDeviceInfo(&d, "5002") == 0 && (d.strName.str() == "one" || d.strName.str() == "two"));
                int s = 0;
                check(p.GetDeviceStatus("5001", &s) == 0 && (s == 1 || s == 2));
                EncChannelInfo c;
                check(p.GetChnlInfo(&c, "5003$1$0$1") == 0 && (c.strName.str() == "one" || c.strName.str() == "two"));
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
    EXPECT_EQ("two", d.strName.str());
    EXPECT_EQ(kDevices, p.GetDepChildCount("001", 1));
}

TEST(StoreThreads, ParallelReadMatchesSerialContent)
{
    // The document read on several threads gives the same text as the same
    // document read in one pass on one thread.
    ASSERT_GT(LoadThreads(), 1) << "this machine cannot run a split load";
    const std::string doc = BigDocument(2500, "same");
    DGroupParser a, b;
    ASSERT_EQ(0, fixture::Load(a, doc));
    SetLoadThreadLimit(1);
    const int loaded = fixture::Load(b, doc);
    SetLoadThreadLimit(0);
    ASSERT_EQ(0, loaded);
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
    EXPECT_EQ("second", d.strName.str());
}

TEST(StoreThreads, DepartmentSubtreesReadSideBySideMatchOnePass)
{
    const std::string doc = DepTreeDocument();
    DGroupParser sideBySide;
    ASSERT_EQ(0, fixture::Load(sideBySide, doc));

    // A store that already has a sub-department reads the same document in
    // one pass; without that department it must hold exactly the same.
    DGroupParser onePass;
    ASSERT_EQ(0, fixture::Load(onePass, "<Organization><Department coding=\"001\">"
                                        "<Department coding=\"001999\"/></Department></Organization>"));
    ASSERT_EQ(0, fixture::Load(onePass, doc));
    ASSERT_EQ(0, onePass.RemoveDepChild("001", 0, "001999"));

    EXPECT_EQ(fixture::Save(onePass), fixture::Save(sideBySide));
    EXPECT_EQ(DevIds(onePass), DevIds(sideBySide));

    // 7, 8, 12@01, 901-904 and 320 department devices; "101".."180" from channels.
    std::vector<std::string> ids = DevIds(sideBySide);
    EXPECT_EQ(7u + 320u + 80u, ids.size());
    EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), "12@01"));
    EXPECT_EQ(ids.end(), std::find(ids.begin(), ids.end(), "12@1"));

    EXPECT_EQ(4, sideBySide.GetDepChildCount("001", 0));
    EXPECT_EQ(80, sideBySide.GetDepChildCount("001003", 0));
    DepInfo info;
    ASSERT_EQ(0, sideBySide.GetSubDepInfoInOrder("001", 3, info));
    EXPECT_EQ("001004", info.strCoding.str());
    qbx::DStr parent;
    ASSERT_EQ(0, sideBySide.GetParentDepCode("001004080", parent));
    EXPECT_EQ("001004", parent.str());
    int pre = 0, sort = 0;
    ASSERT_EQ(0, sideBySide.GetChnlSortInfo("001", "7$1$0$1", pre, sort));
    EXPECT_EQ(2, pre);
    EXPECT_EQ(5, sort);

    // Later changes reach the tree's index from any department, and both
    // stores go on alike (an empty id included).
    for (const char* id : {"77777", "", "12@001"}) {
        ASSERT_EQ(1, sideBySide.AddDepChild("001002017", 1, id));
        ASSERT_EQ(1, onePass.AddDepChild("001002017", 1, id));
    }
    std::vector<std::string> after = DevIds(sideBySide);
    EXPECT_EQ(DevIds(onePass), after);
    EXPECT_NE(after.end(), std::find(after.begin(), after.end(), "77777"));
    EXPECT_EQ(after.end(), std::find(after.begin(), after.end(), "12@001"));
}

TEST(StoreThreads, DepartmentSubtreesJoinAnIndexThatHoldsIds)
{
    // Ids already in the tree's index stay first among equivalents.
    DGroupParser p;
    ASSERT_EQ(0, fixture::Load(p, "<Organization><Department coding=\"001\"><Device id=\"12@1\"/>"
                                  "</Department></Organization>"));
    ASSERT_EQ(0, fixture::Load(p, DepTreeDocument()));
    std::vector<std::string> ids = DevIds(p);
    EXPECT_EQ(7u + 320u + 80u, ids.size());
    EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), "12@1"));
    EXPECT_EQ(ids.end(), std::find(ids.begin(), ids.end(), "12@01"));
    EXPECT_EQ(4, p.GetDepChildCount("001", 0));
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end(),
                               [](const std::string& a, const std::string& b) { return NodeIdLess(a, b); }));
}
