// Channel ids taken apart, the node-id ordering, device-type codes, rights
// text and the channel extension codec.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/ZqoDevIdIndex.h"
#include "model/ZqoExtCodec.h"
#include "model/ZqoId.h"
#include "model/ZqoIdHash.h"
#include "model/ZqoRights.h"

using namespace Zqo;

TEST(ChannelIdValue, FieldsAreTakenFromTheEnd)
{
    struct Row {
        const char* id;
        bool valid;
        const char* device;
        int unitType, unitIndex, channelIndex;
    } rows[] = {
        {"1000001$1$0$12", true, "1000001", 1, 0, 12},
        {"X$Y$A$1$2$3", true, "X$Y$A", 1, 2, 3}, // a device id holding '$' stays whole
        {"d$ 7x$-2$+3", true, "d", 7, -2, 3},    // atoi rules
        {"$3$0$1", true, "", 3, 0, 1},
        {"d$1$0$", true, "d", 1, 0, 0},
        {"d$1$0", false, "d$1$0", 0, 0, 0}, // two fields: not a channel id
        {"1000001", false, "1000001", 0, 0, 0},
        {"", false, "", 0, 0, 0},
        {"$$$", true, "", 0, 0, 0},
    };
    for (const Row& r : rows) {
        const ChannelId c{std::string_view(r.id)};
        EXPECT_EQ(c.IsValid(), r.valid) << r.id;
        EXPECT_EQ(std::string(c.DeviceId()), r.device) << r.id;
        EXPECT_EQ(c.UnitType(), r.unitType) << r.id;
        EXPECT_EQ(c.UnitIndex(), r.unitIndex) << r.id;
        EXPECT_EQ(c.ChannelIndex(), r.channelIndex) << r.id;
    }
}

TEST(ChnlIdField, Table)
{
    struct Row {
        const char* id;
        int n;
        bool ok;
        int value;
    } rows[] = {
        {"1000001$1$0$12", 1, true, 12},
        {"1000001$1$0$12", 2, true, 0},
        {"1000001$1$0$12", 3, true, 1},
        {"1000001$1$0$12", 4, true, 1000001},
        {"1000001$1$0$12", 5, false, 0},
        {"X$Y$A$1$2$3", 3, true, 1},
        {"X$Y$A$1$2$3", 4, true, 0}, // "A": no digits
        {"d$ 7x$-2$+3", 1, true, 3}, // sign and blanks follow atoi rules
        {"d$ 7x$-2$+3", 2, true, -2},
        {"d$ 7x$-2$+3", 3, true, 7},
        {"d$1$0$", 1, true, 0}, // empty field
        {"d$1$0$99999999999", 1, true, INT_MAX},
        {"12", 1, true, 12},
        {"12", 2, false, 0},
        {"", 1, true, 0},
        {"a$b", 0, false, 0},
    };
    for (const Row& r : rows) {
        int v = -777;
        EXPECT_EQ(r.ok, GetChnlIdField(r.id, r.n, v)) << r.id << " n=" << r.n;
        EXPECT_EQ(r.ok ? r.value : -777, v) << r.id << " n=" << r.n;
    }
    int v;
    EXPECT_FALSE(GetChnlIdField(static_cast<const char*>(nullptr), 1, v));
}

TEST(DevIdOfChnlId, Table)
{
    struct Row {
        const char* id;
        bool ok;
        const char* dev;
    } rows[] = {
        {"A$B$C$D", true, "A"},
        {"X$Y$A$B$C", true, "X$Y"},
        {"A$B$C", true, "A"}, // exactly two '$': the first field
        {"A$B", false, ""},
        {"A", false, ""},
        {"", false, ""},
        {"$$", true, ""},
        {"1000001$1$0$12", true, "1000001"},
    };
    for (const Row& r : rows) {
        qbx::DStr out("unchanged");
        EXPECT_EQ(r.ok, SplitDevId(r.id, out)) << r.id;
        EXPECT_EQ(r.ok ? std::string(r.dev) : std::string("unchanged"), out.str()) << r.id;

        char buf[DEVID_BUF_SIZE] = "unchanged";
        int size = sizeof(buf);
        EXPECT_EQ(r.ok, GetDevIdFromChnlId(buf, size, r.id)) << r.id;
        EXPECT_STREQ(r.ok ? r.dev : "unchanged", buf) << r.id;
    }
}

TEST(DevIdOfChnlId, BufferLimit)
{
    std::string dev47(47, 'd'), dev48(48, 'd');
    char buf[DEVID_BUF_SIZE];
    int size = sizeof(buf);
    EXPECT_TRUE(GetDevIdFromChnlId(buf, size, (dev47 + "$1$0$1").c_str()));
    EXPECT_EQ(dev47, buf);
    EXPECT_EQ(48, size);

    size = sizeof(buf);
    EXPECT_FALSE(GetDevIdFromChnlId(buf, size, (dev48 + "$1$0$1").c_str()));
    EXPECT_EQ(48, size); // the length it would need

    std::string_view part;
    EXPECT_TRUE(DevIdOfChnlId(dev47 + "$1$0$1", part));
    EXPECT_FALSE(DevIdOfChnlId(dev48 + "$1$0$1", part));
}

TEST(MakeChnlId, Form)
{
    EXPECT_EQ("dev$1$0$12", MakeChnlId("dev", 1, 0, 12));
    EXPECT_EQ("a$b$7$-1$3", MakeChnlId("a$b", 7, -1, 3));
}

TEST(NodeIdOrder, Table)
{
    struct Row {
        const char* a;
        const char* b;
        int order;
    } rows[] = {
        // -1: a first, 1: b first, 0: equivalent
        {"9", "10", -1},
        {"99", "100", -1},
        {"abc", "abd", -1},
        {"abc", "abcd", -1}, // shorter leading run first
        {"12$1$0$2", "12$1$0$10", -1},
        {"12$2$0$0", "12$1$5$9", 1},
        {"x$1$0", "x$1$0$4", 0},
        {"x", "x", 0},
        {"B", "a", -1},      // bytes: upper case before lower case
        {"a-b", "a_b", -1},  // '-' (0x2d) before '_' (0x5f), both in the run
        {"d@2", "d@10", -1}, // numbers after '@'
        {"d@5$1$0$1", "d@5$1$0$0", 1},
        {"d@1", "d", 1}, // '@' value against none (0)
        {"d@0", "d@0@0", 0},
        {"dev.1$1$0$1", "dev.1$1$0$2", -1}, // '.' ends the run; then '$' numbers
        {"", "0", -1},
        // Ids of digits and '$' only.
        {"7", "07", -1}, // the longer run last, leading zero or not
        {"123$9", "124$1", -1},
        {"7$01$0$1", "7$1$0$1", 0},
        {"5$$2", "5$0$2", 0}, // an empty field counts 0
        {"$1", "$2", -1},
        {"10$1", "10$1$0", 0},
        {"5$99999999999", "5$2147483647", 0}, // numbers stop at the int range
        {"5$2147483646", "5$99999999999", -1},
        {"10$1$0$1", "10$1$0$1x", 0}, // the same number, whatever follows its digits
        {"10$1$0$2", "10$1$0$1x", 1},
        {"1000000$1$0$4", "1000000$3$0$1", -1},
        {"1000049", "1000050", -1},
        {"1$9$1", "1$10$0", -1}, // numbers, not bytes, past a common '$'
        {"12$", "123", -1},
        {"100", "100$1", 0},
        {"10$1$05", "10$1$5", 0},
        {"10$1$05", "10$1$6", -1},
        // Of one length, the '$' at the same places.
        {"1000000$1$0$9", "1000000$1$1$0", -1},
        {"1000000$3$0$1", "1000000$3$0$1", 0},
        {"5$9999999999", "5$9999999998", 0}, // both past the int range
        {"9999999999$1", "9999999998$2", 1}, // the leading run by its bytes, however long
        {"1$00$9", "1$0$99", -1},            // the same length, fields apart
        {"0123456789abcdef", "0123456789abcdeg", -1},
        {"00000000000000$1", "00000000000000$2", -1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.order < 0, NodeIdLess(r.a, r.b)) << r.a << " vs " << r.b;
        EXPECT_EQ(r.order > 0, NodeIdLess(r.b, r.a)) << r.b << " vs " << r.a;
    }
}

TEST(NodeIdOrder, ManyAtSignsStayBounded)
{
    std::string a = "d", b = "d";
    for (int i = 0; i < 3000; ++i)
        a += "@0";
    for (int i = 0; i < 2999; ++i)
        b += "@0";
    // Equal '@' values in every round: the comparison falls through to '$' and ends.
    EXPECT_FALSE(NodeIdLess(a, b));
    EXPECT_FALSE(NodeIdLess(b, a));
}

TEST(DeviceTypeCodes, Table)
{
    struct ToCode {
        int devType;
        int code;
    } toCode[] = {
        {0, 65536},      {19, 65555},     {20, 0},         {205, 131077},   {207, 0},        {600, 196608},
        {102, 262146},   {514, 327694},   {303, 393219},   {400, 0},        {702, 524290},   {804, 589828},
        {903, 655363},   {1000, 0},       {1102, 851970},  {1204, 917508},  {1302, 983042},  {1402, 1048578},
        {1603, 1114115}, {1502, 1179650}, {1702, 1245186}, {1802, 1310722}, {1904, 1376260}, {2002, 1441794},
        {2103, 1507331}, {2104, 0},       {-1, 0},
    };
    for (const ToCode& r : toCode)
        EXPECT_EQ(r.code, DevTypeToTypeCode(r.devType)) << r.devType;

    struct ToType {
        const char* code;
        int devType;
    } toType[] = {
        {"131077", 205},   {"720896", 1},     {"458752", 400}, {"65576", 40}, {"786432", 1000},
        {"1114112", 1600}, {"1179648", 1500}, {"0", 1},        {"", 1},       {"abc", 1},
        {"1572864", 1},    {"-1", 1},         {" 65537x", 1},
    };
    for (const ToType& r : toType)
        EXPECT_EQ(r.devType, TypeCodeToDevType(r.code)) << r.code;
    EXPECT_EQ(1, TypeCodeToDevType(nullptr));
}

TEST(RightsText, Table)
{
    struct Row {
        const char* text;
        uint64_t mask;
    } rows[] = {
        {"101", 5},
        {"", 0},
        {"0", 0},
        {"12", 1},
        {"x1", 0},
        {" 1", 0},
        {"1111111111111111111111111111111111111111111111111111111111111111", ~uint64_t(0)},
        {"10000000000000000000000000000000000000000000000000000000000000000", ~uint64_t(0)}, // 65 digits
        {"1000000000000000000000000000000000000000000000000000000000000000", uint64_t(1) << 63},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.mask, ZqoRights::FromBin(r.text)) << r.text;
    EXPECT_EQ("0", ZqoRights::ToBin(0));
    EXPECT_EQ("101", ZqoRights::ToBin(5));
    EXPECT_EQ(std::string(64, '1'), ZqoRights::ToBin(~uint64_t(0)));
}

TEST(RightsText, SignWidenedRightCode)
{
    ZqoRights r;
    r.SetMask(uint64_t(1) << 40);
    EXPECT_TRUE(r.HasRight(static_cast<int32_t>(0x80000000u))); // bit 31 set: the upper half too
    EXPECT_FALSE(r.HasRight(0x40000000));
    r.SetMask(4);
    EXPECT_TRUE(r.HasRight(4));
    EXPECT_FALSE(r.HasRight(3));
    EXPECT_TRUE(r.HasRight(-1));
}

TEST(ExtCodec, DashIsTheSixtyThirdDigit)
{
    EXPECT_EQ(std::string("a?\xff"), ExtDecode("YT--"));
    EXPECT_EQ("YT--", ExtEncode("a?\xff"));
    EXPECT_EQ("+w==", ExtEncode("\xfb"));
    EXPECT_EQ("aGVsbG8=", ExtEncode("hello"));
    EXPECT_EQ("hello", ExtDecode("aGVsbG8="));
    EXPECT_EQ("", ExtDecode("aGVsb")); // length not a multiple of four
    EXPECT_EQ("", ExtDecode("YT//"));  // '/' is not a digit here
    EXPECT_EQ("", ExtDecode("Y*=="));
    EXPECT_EQ("", ExtDecode(""));
}

// Lookups after inserts, repeats, growth and erases that close runs of
// colliding slots: every key still present is found with its value, no
// erased one is.
TEST(IdHash, FindsWhatStaysAfterErases)
{
    std::vector<std::string> keys;
    for (int i = 0; i < 3000; ++i)
        keys.push_back(std::to_string(1000000 + i * 7) + (i % 3 ? "$1$0$1" : ""));
    keys.push_back("");
    ZqoIdHash<int> h;
    EXPECT_EQ(nullptr, h.Find("1000000"));
    EXPECT_FALSE(h.Erase("1000000"));
    for (size_t i = 0; i < keys.size(); ++i)
        ASSERT_TRUE(h.Insert(keys[i], static_cast<int>(i)));
    EXPECT_FALSE(h.Insert(keys[5], -1)); // present: the value stays
    EXPECT_EQ(5, *h.Find(keys[5]));
    EXPECT_EQ(keys.size(), h.Size());
    for (size_t i = 0; i < keys.size(); i += 3)
        ASSERT_TRUE(h.Erase(keys[i])) << keys[i];
    EXPECT_FALSE(h.Erase(keys[0]));
    for (size_t i = 0; i < keys.size(); ++i) {
        const int* v = h.Find(keys[i]);
        if (i % 3 == 0) {
            EXPECT_EQ(nullptr, v) << keys[i];
        } else {
            ASSERT_NE(nullptr, v) << keys[i];
            EXPECT_EQ(static_cast<int>(i), *v) << keys[i];
        }
    }
    EXPECT_EQ(nullptr, h.Find("1000000$1$0$2"));
    EXPECT_TRUE(h.Insert(keys[0], 42)); // an erased key comes back
    EXPECT_EQ(42, *h.Find(keys[0]));
    h.Clear();
    EXPECT_EQ(0u, h.Size());
    EXPECT_EQ(nullptr, h.Find(keys[1]));
}

// Keys are hashed from words that cover their bytes, in four ways by
// length: a key of every length up to past them, and each of its keys one
// byte off, at every place, are each found as themselves and only so.
TEST(IdHash, TellsKeysOneByteApartAtEveryLength)
{
    const std::string base = "1000012$1$0$3@ab$4$5";
    std::vector<std::string> keys;
    for (size_t n = 0; n <= base.size(); ++n) {
        const std::string key = base.substr(0, n);
        keys.push_back(key);
        for (size_t k = 0; k < n; ++k) {
            keys.push_back(key);
            keys.back()[k] = static_cast<char>(key[k] ^ 1);
        }
    }
    ZqoIdHash<int> h;
    for (size_t i = 0; i < keys.size(); ++i)
        ASSERT_TRUE(h.Insert(keys[i], static_cast<int>(i))) << keys[i];
    EXPECT_EQ(keys.size(), h.Size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const int* v = h.Find(keys[i]);
        ASSERT_NE(nullptr, v) << keys[i];
        EXPECT_EQ(static_cast<int>(i), *v) << keys[i];
    }
    EXPECT_EQ(nullptr, h.Find(base + "6"));
    EXPECT_EQ(nullptr, h.Find(std::string(3, '\0')));
}

// A table emptied by erases keeps its slots: keys inserted again, each way,
// land where lookups look for them, and a repeat is refused.
TEST(IdHash, InsertsIntoAnEmptiedTable)
{
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i)
        keys.push_back(std::to_string(2000000 + i));
    for (bool with : {false, true}) {
        ZqoIdHash<int> h;
        for (const std::string& k : keys)
            ASSERT_TRUE(h.Insert(k, 0));
        for (const std::string& k : keys)
            ASSERT_TRUE(h.Erase(k));
        ASSERT_EQ(0u, h.Size());
        for (size_t i = 0; i < keys.size(); ++i) {
            const bool added =
                with ? h.InsertWith(keys[i], int(i), [&] { return std::string_view(keys[i]); }) : h.Insert(keys[i], int(i));
            ASSERT_TRUE(added) << keys[i];
        }
        int made = 0;
        EXPECT_FALSE(h.InsertWith(keys[7], -1, [&] {
            ++made;
            return std::string_view(keys[7]);
        }));
        EXPECT_EQ(0, made);
        for (size_t i = 0; i < keys.size(); ++i) {
            const int* v = h.Find(keys[i]);
            ASSERT_NE(nullptr, v) << keys[i] << with;
            EXPECT_EQ(int(i), *v) << keys[i];
        }
    }
}

// Ids given out of order and repeated, equivalent ones among them: the index
// holds each once in node-id order, the first given of equivalent ones, also
// across reads in between and after an erase.
TEST(DevIdIndex, KeepsTheFirstOfEquivalentIdsInOrder)
{
    auto ids = [](const ZqoDevIdIndex& index) {
        std::vector<std::string> out(index.Ids().begin(), index.Ids().end());
        return out;
    };
    for (bool keepOrder : {false, true}) {
        ZqoDevIdIndex index;
        if (keepOrder)
            index.KeepOrder();
        for (const char* id : {"d@0@0", "20", "b", "20", "d@0", "3", "b", "100"})
            index.Insert(id);
        EXPECT_EQ((std::vector<std::string>{"3", "b", "d@0@0", "20", "100"}), ids(index)) << keepOrder;
        index.Insert("d@0");
        index.Insert("7");
        EXPECT_EQ(6u, index.Size()) << keepOrder;
        EXPECT_EQ((std::vector<std::string>{"3", "7", "b", "d@0@0", "20", "100"}), ids(index)) << keepOrder;
        index.Erase("d@0"); // the equivalent id held
        index.Insert("d@0");
        index.Insert("20");
        EXPECT_EQ((std::vector<std::string>{"3", "7", "b", "d@0", "20", "100"}), ids(index)) << keepOrder;
        index.Clear();
        index.Insert("5");
        EXPECT_EQ((std::vector<std::string>{"5"}), ids(index)) << keepOrder;
    }
}
