// The picture-set parser against car records written out byte by byte.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/ANPRMonitor/CANPRRtpParser.h"
#include "components/ANPRMonitor/CCarPicInfo.h"
#include "components/ANPRMonitor/CCarPicInfoPool.h"
#include "tests/fakes/TestLog.h"

namespace {

using Wyn::CANPRRtpParser;

bool Has(const testkit::LogMark& mark, const std::string& text)
{
    return mark.Since().contains(text.c_str());
}

void PutInt(std::string& b, size_t offset, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[offset + size_t(i)] = char((uint32_t(v) >> (8 * i)) & 0xFF);
}

// A car record at the documented offsets: plate "京A12345", plate colour 1,
// speed 80, limit 60, violations 3, the given picture count.
std::string CarRecord(int32_t pictures)
{
    std::string b(1128, '\0');
    const char plate[] = "\xE4\xBA\xAC"
                         "A12345";
    memcpy(&b[0], plate, sizeof(plate) - 1);
    PutInt(b, 16, 1);
    PutInt(b, 20, 5);
    PutInt(b, 24, 6);
    PutInt(b, 316, 80);
    PutInt(b, 324, 60);
    PutInt(b, 328, 1767225600);
    PutInt(b, 332, 7);
    PutInt(b, 336, 3);
    PutInt(b, 340, pictures);
    return b;
}

struct ParserFixture : ::testing::Test {
    // A log file of its own: the shared one is rotated under the same name by
    // other test processes, which would move a mark's offset.
    const testkit::OwnLogFolder logFolder{"test_rtp_parser"};
    Wyn::CCarPicInfoPool pool;
    qbx::DMutex poolLock;
    CANPRRtpParser parser{7, &pool, "Gate 1", &poolLock};

    int Put(const std::string& p, int kind, int session = 7)
    {
        return parser.PutRtpPacket(int(p.size()), "chan-1", session, p.data(), kind);
    }
    int Car(int pictures = 3) { return Put(CarRecord(pictures), Wyn::ANPR_CAR_INFO); }
    // One picture of the given bytes in chunks of at most chunk bytes.
    int Picture(const std::string& bytes, size_t chunk)
    {
        size_t at = 0;
        while (bytes.size() - at > chunk) {
            EXPECT_EQ(-1, Put(bytes.substr(at, chunk), Wyn::BAY_PICDATA_RECIVE));
            at += chunk;
        }
        return Put(bytes.substr(at), Wyn::BAY_PICDATA_OVER);
    }
};

TEST_F(ParserFixture, HandWrittenRecordReadsBackFieldByField)
{
    EXPECT_EQ(-1, Car());
    EXPECT_EQ(-1, Picture(std::string(3000, 'a'), 1000));
    EXPECT_EQ(-1, Picture("b", 1000)); // one closing chunk only
    EXPECT_EQ(0, Picture(std::string(2500, 'c'), 1000));
    Wyn::CCarPicInfo* r = parser.TakeRecord();
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(nullptr, parser.TakeRecord());
    r->Lock();
    const Wyn::CAR_INFO_EX_T* ex = r->GetCarInfo();
    EXPECT_EQ("\xE4\xBA\xAC"
              "A12345",
              Wyn::PlateText(ex->info));
    EXPECT_EQ(1, ex->info.nPlateColor);
    EXPECT_EQ(5, ex->info.nCarColor);
    EXPECT_EQ(6, ex->info.nCarBrand);
    EXPECT_EQ(80, ex->info.nSpeed);
    EXPECT_EQ(60, ex->info.nLimitSpeed);
    EXPECT_EQ(1767225600, ex->info.nCapTime);
    EXPECT_EQ(7, ex->info.nCapTimeExtra);
    EXPECT_EQ(3, ex->info.nViolation);
    EXPECT_STREQ("chan-1", ex->szChannelId);
    EXPECT_STREQ("Gate 1", ex->szChannelName);
    EXPECT_NE('\0', ex->szTempDir[0]);
    std::vector<std::pair<int, size_t>> pics;
    for (const auto& p : r->GetPicList())
        pics.emplace_back(p._iIndex, size_t(p._ibufLen));
    EXPECT_EQ((std::vector<std::pair<int, size_t>>{{0, 3000}, {1, 1}, {2, 2500}}), pics);
    EXPECT_EQ(std::string(2500, 'c'), r->GetPicList().back()._buf);
    r->Unlock();
    EXPECT_EQ(3, r->GetPicCount());
    EXPECT_EQ(-1, r->GetPicNo());
    r->Release();
    EXPECT_EQ(1, pool.FreeCount());
}

TEST_F(ParserFixture, PlateWithoutTerminatorIsReadWithinSixteenBytes)
{
    std::string b = CarRecord(1);
    memset(&b[0], 'Z', 16);
    ASSERT_EQ(-1, Put(b, Wyn::ANPR_CAR_INFO));
    ASSERT_EQ(0, Picture("x", 10));
    Wyn::CCarPicInfo* r = parser.TakeRecord();
    EXPECT_EQ(std::string(16, 'Z'), Wyn::PlateText(r->GetCarInfo()->info));
    r->Release();
}

TEST_F(ParserFixture, EdgeCases)
{
    struct Case {
        const char* name;
        size_t carBytes;
        int result;
    } cases[] = {{"1127 bytes", 1127, -2}, {"1129 bytes", 1129, -2}};
    ASSERT_EQ(-1, Car());
    ASSERT_EQ(-1, Picture("p0", 10));
    for (const Case& c : cases) {
        testkit::LogMark mark;
        EXPECT_EQ(c.result, Put(std::string(c.carBytes, '\0'), Wyn::ANPR_CAR_INFO)) << c.name;
        EXPECT_TRUE(Has(mark, "sizeof(CAR_INFO_T) [1128] not match nLen[" + std::to_string(c.carBytes) + "]"))
            << c.name;
        EXPECT_TRUE(parser.InProgress()) << c.name;
        EXPECT_EQ(1, parser.PicturesDone()) << c.name;
    }
    // The set in progress still completes.
    EXPECT_EQ(-1, Picture("p1", 10));
    EXPECT_EQ(0, Picture("p2", 10));
    parser.TakeRecord()->Release();
}

TEST_F(ParserFixture, NewRecordAfterOneOfThreePicturesDropsTheFirstSet)
{
    ASSERT_EQ(-1, Car());
    {
        testkit::LogMark mark;
        ASSERT_EQ(-1, Car()); // none completed: no log line
        EXPECT_FALSE(Has(mark, " if( m_picNum!=0 )"));
    }
    EXPECT_EQ(0, pool.FreeCount()); // the first record given back and taken again
    ASSERT_EQ(-1, Picture("first", 3));
    testkit::LogMark mark;
    ASSERT_EQ(-1, Car());
    EXPECT_TRUE(Has(mark, " if( m_picNum!=0 )"));
    EXPECT_EQ(0, pool.FreeCount());
    EXPECT_EQ(0, parser.PicturesDone());
    EXPECT_EQ(-1, Picture("a", 3));
    EXPECT_EQ(-1, Picture("b", 3));
    EXPECT_EQ(0, Picture("c", 3));
    Wyn::CCarPicInfo* r = parser.TakeRecord();
    EXPECT_EQ(3u, r->GetPicList().size());
    EXPECT_EQ("a", r->GetPicList().front()._buf);
    r->Release();
}

TEST_F(ParserFixture, ChunksBeforeAnyRecordAreDropped)
{
    EXPECT_EQ(-1, Put("abc", Wyn::BAY_PICDATA_RECIVE));
    EXPECT_EQ(-1, Put("abc", Wyn::BAY_PICDATA_OVER));
    EXPECT_EQ(0, parser.PicturesDone());
    EXPECT_FALSE(parser.InProgress());
    EXPECT_EQ(-1, Put("abc", 3)); // other kinds
    EXPECT_EQ(-1, Put("abc", -1));
    EXPECT_EQ(nullptr, parser.TakeRecord());
}

TEST_F(ParserFixture, BadPayloadsAreRejected)
{
    testkit::LogMark mark;
    EXPECT_EQ(-1, parser.PutRtpPacket(0, "chan-1", 7, nullptr, Wyn::ANPR_CAR_INFO));
    EXPECT_TRUE(Has(mark, "NULL == nodeId || NULL == pData."));
    std::string b = CarRecord(3);
    EXPECT_EQ(-1, parser.PutRtpPacket(int(b.size()), nullptr, 7, b.data(), 0));
    EXPECT_EQ(-1, parser.PutRtpPacket(int(b.size()), "chan-1", 8, b.data(), 0));
    EXPECT_EQ(-1, parser.PutRtpPacket(-5, "chan-1", 7, b.data(), 0));
    EXPECT_FALSE(parser.InProgress());
}

TEST_F(ParserFixture, PictureCountsBelowOneNeverStartASet)
{
    for (int count : {0, -1, -1000000}) {
        testkit::LogMark mark;
        EXPECT_EQ(-1, Car(count)) << count;
        EXPECT_FALSE(parser.InProgress()) << count;
        EXPECT_TRUE(Has(mark, "car information announces " + std::to_string(count) + " pictures")) << count;
        EXPECT_EQ(-1, Picture("x", 10)) << count;
    }
    EXPECT_EQ(-1, Car(1));
    EXPECT_TRUE(parser.InProgress());
}

TEST_F(ParserFixture, SetsOfMoreThanNinePicturesComplete)
{
    ASSERT_EQ(-1, Car(12));
    for (int i = 0; i < 11; ++i)
        ASSERT_EQ(-1, Picture("p" + std::to_string(i), 1)) << i;
    EXPECT_EQ(0, Picture("p11", 2));
    Wyn::CCarPicInfo* r = parser.TakeRecord();
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(12, r->GetPicCount());
    int index = 0;
    for (const Wyn::ANPR_PIC_DATA& p : r->GetPicList()) {
        EXPECT_EQ(index, p._iIndex);
        EXPECT_EQ("p" + std::to_string(index), p._buf);
        ++index;
    }
    EXPECT_EQ(12, index);
    r->Release();
}

TEST_F(ParserFixture, ManyTinyPicturesAreDroppedAtTheSetCap)
{
    ASSERT_EQ(-1, Car(100000000));
    testkit::LogMark mark;
    const std::string one(1, 'x');
    size_t pictures = 0;
    while (parser.InProgress() && pictures < CANPRRtpParser::kMaxSetBytes) {
        Put(one, Wyn::BAY_PICDATA_OVER);
        ++pictures;
    }
    EXPECT_FALSE(parser.InProgress());
    EXPECT_LE(pictures * (1 + CANPRRtpParser::kPictureOverhead), CANPRRtpParser::kMaxSetBytes + 1024);
    EXPECT_TRUE(Has(mark, "set dropped"));
    EXPECT_EQ(1, pool.FreeCount());
}

TEST_F(ParserFixture, LargeChunkGrowsTheBufferAndTheNextPictureReusesIt)
{
    ASSERT_EQ(-1, Car(2));
    const std::string big(716800, 'q');
    EXPECT_EQ(-1, Put(big, Wyn::BAY_PICDATA_OVER));
    const size_t grown = parser.Capacity();
    EXPECT_EQ(716800u + 716800u + 716800u, grown);
    EXPECT_EQ(0, Picture(std::string(716800, 'r'), 716800));
    EXPECT_EQ(grown, parser.Capacity());
    Wyn::CCarPicInfo* r = parser.TakeRecord();
    EXPECT_EQ(big, r->GetPicList().front()._buf);
    EXPECT_EQ(716800, r->GetPicList().back()._ibufLen);
    r->Release();
}

TEST_F(ParserFixture, PictureThatNeverEndsIsAbandonedAtItsCap)
{
    ASSERT_EQ(-1, Car(1));
    const std::string chunk(1 << 20, 'z');
    testkit::LogMark mark;
    size_t sent = 0;
    while (parser.InProgress() && sent < 2 * CANPRRtpParser::kMaxPictureBytes) {
        Put(chunk, Wyn::BAY_PICDATA_RECIVE);
        sent += chunk.size();
    }
    EXPECT_FALSE(parser.InProgress());
    EXPECT_LE(sent, CANPRRtpParser::kMaxPictureBytes + chunk.size());
    EXPECT_LE(parser.Capacity(), CANPRRtpParser::kMaxPictureBytes + chunk.size() + CANPRRtpParser::kBufferStep);
    EXPECT_TRUE(Has(mark, "set dropped"));
    EXPECT_EQ(1, pool.FreeCount());
    // Usable again for the next set.
    EXPECT_EQ(-1, Car(1));
    EXPECT_EQ(0, Picture("ok", 10));
    parser.TakeRecord()->Release();
}

TEST(CarPicInfoPool, TheFiveHundredFirstFreeRecordIsDeleted)
{
    Wyn::CCarPicInfoPool pool;
    qbx::DMutex lock;
    std::vector<Wyn::CCarPicInfo*> taken;
    for (int i = 0; i < 501; ++i) {
        taken.push_back(pool.Take());
        taken.back()->SetPool(&pool, &lock);
    }
    for (Wyn::CCarPicInfo* r : taken)
        r->Release();
    EXPECT_EQ(500, pool.FreeCount());
    // First in, first out.
    EXPECT_EQ(taken.front(), pool.Take());
    taken.front()->Release();
}

TEST(CarPicInfoPool, ReleaseResetsTheRecord)
{
    Wyn::CCarPicInfoPool pool;
    qbx::DMutex lock;
    Wyn::CCarPicInfo* r = pool.Take();
    r->SetPool(&pool, &lock);
    Wyn::CAR_INFO_EX_T block{};
    block.info.nPicCount = 2;
    block.info.nSpeed = 50;
    r->Fill(block, "abc");
    r->AddPicture("xy", 2, 0);
    r->SetPicNo(42);
    r->Release();
    Wyn::CCarPicInfo* again = pool.Take();
    EXPECT_EQ(r, again);
    EXPECT_EQ(-1, again->GetPicNo());
    EXPECT_EQ(0, again->GetPicCount());
    EXPECT_TRUE(again->GetPicList().empty());
    EXPECT_EQ(0, again->GetCarInfo()->info.nSpeed);
    delete again;
}

} // namespace
