// Entry points, handle table, detection and the frame record's layout.
#include <gtest/gtest.h>

#include <cstddef>

#include "SPTestUtil.h"
#include "streamparser/FormatDetector.h"
#include "streamparser/HandleMgr.h"
#include "streamparser/LogicData.h"
#include "streamparser/StreamAnalyzer.h"

namespace {

TEST(Handles, TableFillsReusesLowestAndRejectsStaleHandles)
{
    std::vector<int> handles;
    for (;;) {
        int h = SP_CreateStream(0x100000);
        if (h == 0)
            break;
        handles.push_back(h);
        ASSERT_LE(handles.size(), 1023u);
    }
    ASSERT_EQ(handles.size(), 1023u);
    EXPECT_EQ(handles.front(), 1);
    EXPECT_EQ(handles.back(), 1023);
    EXPECT_EQ(SP_Close(500), 0);
    EXPECT_EQ(SP_Close(500), SP_ERR_HANDLE);
    SP_FRAME_INFO f;
    EXPECT_EQ(SP_GetOneFrame(500, &f), SP_ERR_HANDLE);
    EXPECT_EQ(SP_CreateStream(0x100000), 500);
    for (int h : handles)
        EXPECT_EQ(SP_Close(h), 0);
    for (int h : {0, -1, 1024, 5000}) {
        EXPECT_EQ(SP_Close(h), SP_ERR_HANDLE);
        EXPECT_EQ(SP_InputData(h, nullptr, 0), SP_ERR_HANDLE);
        EXPECT_EQ(SP_GetLastError(h), SP_ERR_HANDLE);
    }
}

TEST(Handles, FreshStreamHasNoFrameAndNoParser)
{
    int h = SP_CreateStream(0x100000);
    ASSERT_NE(h, 0);
    SP_FRAME_INFO f;
    EXPECT_EQ(SP_GetOneFrame(h, &f), SP_ERR_LIST_EMPTY);
    EXPECT_EQ(SP_FlushStream(h), SP_ERR_VERSION);
    EXPECT_EQ(SP_GetRemainData(h, nullptr, nullptr), SP_ERR_NULL_PARAM);
    EXPECT_EQ(SP_GetLastError(h), SP_ERR_NULL_PARAM);
    EXPECT_EQ(SP_ResetStream(h), 0);
    EXPECT_EQ(SP_Close(h), 0);
    EXPECT_EQ(SP_GetOneFrame(h, &f), SP_ERR_HANDLE);
}

// Two complete ZVAV audio frames of 40 bytes each.
std::vector<uint8_t> TwoZvavFrames()
{
    std::vector<uint8_t> out;
    for (uint8_t seq = 1; seq <= 2; ++seq) {
        std::vector<uint8_t> f = {'Z', 'V', 'A', 'V', 0xF0, 0, 0, 0, seq, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        unsigned sum = 0;
        for (int i = 0; i < 23; ++i)
            sum += f[i];
        f[23] = uint8_t(sum);
        f.resize(52, seq);
        const uint8_t tail[] = {'z', 'v', 'a', 'v', 60, 0, 0, 0};
        f.insert(f.end(), tail, tail + 8);
        out.insert(out.end(), f.begin(), f.end());
    }
    return out;
}

TEST(Stream, UntakenFramesAreDroppedAndResetKeepsTheFormat)
{
    const auto data = TwoZvavFrames();
    int h = SP_CreateStream(0x100000);
    ASSERT_EQ(SP_InputData(h, data.data(), int(data.size())), 0);
    // The window keeps the last 4 examined bytes: the second frame's length field.
    uint8_t* kept = nullptr;
    int keptLen = 0;
    ASSERT_EQ(SP_GetRemainData(h, &kept, &keptLen), 0);
    ASSERT_EQ(keptLen, 4);
    EXPECT_EQ(std::vector<uint8_t>(kept, kept + 4), (std::vector<uint8_t>{60, 0, 0, 0}));
    // Frames not taken out before the next input are lost.
    ASSERT_EQ(SP_InputData(h, data.data(), int(data.size())), 0);
    SP_FRAME_INFO f;
    int n = 0;
    while (SP_GetOneFrame(h, &f) == 0)
        ++n;
    EXPECT_EQ(n, 2);
    ASSERT_EQ(SP_InputData(h, data.data(), 30), 0);
    EXPECT_EQ(SP_ResetStream(h), 0);
    EXPECT_EQ(SP_GetOneFrame(h, &f), SP_ERR_LIST_EMPTY);
    ASSERT_EQ(SP_GetRemainData(h, &kept, &keptLen), 0);
    EXPECT_EQ(keptLen, 0);
    // The format stays: the next input is parsed at once, and the stream's
    // sequence check goes on from where it was.
    ASSERT_EQ(SP_InputData(h, data.data(), int(data.size())), 0);
    n = 0;
    while (SP_GetOneFrame(h, &f) == 0)
        ++n;
    EXPECT_EQ(n, 2);
    EXPECT_EQ(SP_FlushStream(h), 0);
    EXPECT_EQ(SP_Close(h), 0);
}

TEST(Stream, FixedTypesNeedNoDetection)
{
    const int types[] = {SP_STREAM_ZVPT, SP_STREAM_NEW, SP_STREAM_HB,  SP_STREAM_PS,
                         SP_STREAM_ZVAV, SP_STREAM_TS,  SP_STREAM_AVI, SP_STREAM_FLV};
    const uint8_t junk[] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int t : types) {
        int h = SP_CreateStreamEx(t, 0x100000);
        ASSERT_NE(h, 0);
        EXPECT_EQ(SP_InputData(h, junk, sizeof junk), 0) << t;
        EXPECT_EQ(SP_FlushStream(h), 0) << t;
        SP_Close(h);
    }
}

TEST(ErrorText, TextsOfEveryCode)
{
    const std::pair<int, const char*> cases[] = {{0, "Success!"},
                                                 {1, "Invalid handle!"},
                                                 {2, "File type no supported!"},
                                                 {3, "Stream type no supported!"},
                                                 {4, "Create thread failed!"},
                                                 {5, "Close thread failed!"},
                                                 {6, "Null parameters"},
                                                 {7, "Index out of range"},
                                                 {8, "File size is 0"},
                                                 {9, "File bad formatted!"},
                                                 {10, "File read error!"},
                                                 {11, "File open error!"},
                                                 {12, "Buffer inside dll is overflow!"},
                                                 {13, "System is out of memory!"},
                                                 {14, "list is empty"},
                                                 {15, "IVS version is wrong!"},
                                                 {16, "IVS object count out of range!"},
                                                 {17, "IVS parse type is not supported!"},
                                                 {18, "Unknown error!"},
                                                 {-1, "Unknown error!"}};
    for (const auto& c : cases) {
        const char* t = nullptr;
        ASSERT_EQ(SP_ErrorText(c.first, &t), 0);
        EXPECT_STREQ(t, c.second) << c.first;
    }
    EXPECT_EQ(SP_ErrorText(0, nullptr), SP_ERR_NULL_PARAM);
}

TEST(FrameRecord, LayoutIs256BytesWithFixedOffsets)
{
    EXPECT_EQ(sizeof(SP_FRAME_INFO), 256u);
    EXPECT_EQ(offsetof(SP_FRAME_INFO, nType), 0u);
    EXPECT_EQ(offsetof(SP_FRAME_INFO, nStreamType), 12u);
    EXPECT_EQ(offsetof(SP_FRAME_INFO, pContent), 16u);
    EXPECT_EQ(offsetof(SP_FRAME_INFO, nLength), 24u);
    EXPECT_EQ(offsetof(SP_FRAME_INFO, pHeader), 32u);
    EXPECT_EQ(offsetof(SP_FRAME_INFO, nFrameLength), 40u);
    EXPECT_EQ(offsetof(SP_FRAME_INFO, nYear), 44u);
    EXPECT_EQ(offsetof(SP_FRAME_INFO, nTimeStamp), 72u);
    EXPECT_EQ(offsetof(SP_FRAME_INFO, nFrameStatus), 112u);
    EXPECT_EQ(offsetof(SP_FRAME_INFO, nPayloadKind), 138u);
    EXPECT_EQ(offsetof(SP_FRAME_INFO, nPictureStructure), 184u);
    EXPECT_EQ(sizeof(SP_INDEX_INFO), 80u);
}

TEST(Codes, WaveTagsAndG711Names)
{
    const std::pair<int, int> tags[] = {{1, 16},  {2, 13},   {6, 14},   {7, 10},     {20, 25},  {64, 11}, {68, 8},
                                        {85, 33}, {176, 26}, {384, 26}, {16897, 15}, {0x11, 0}, {0, 0}};
    for (const auto& t : tags)
        EXPECT_EQ(WaveTagToEncodeType(t.first), t.second) << t.first;
    EXPECT_EQ(IsG711Name("g711", 4), 14);
    EXPECT_EQ(IsG711Name("G711a", 5), 14);
    EXPECT_EQ(IsG711Name("G71", 3), 0);
    EXPECT_EQ(IsG711Name("G722", 4), 0);
}

// One handle fed with the given chunks: the results of SP_InputData.
std::vector<int> Results(const std::vector<std::vector<uint8_t>>& chunks, int* frames = nullptr)
{
    int h = SP_CreateStream(0x100000);
    std::vector<int> rcs;
    int n = 0;
    for (const auto& c : chunks) {
        rcs.push_back(SP_InputData(h, c.data(), int(c.size())));
        SP_FRAME_INFO f;
        while (SP_GetOneFrame(h, &f) == 0)
            ++n;
    }
    if (frames)
        *frames = n;
    SP_Close(h);
    return rcs;
}

TEST(Detection, ShortAndUnknownInput)
{
    // Fewer than 4 bytes are kept too, so a magic fed byte by byte is found.
    EXPECT_EQ(Results({{1, 2, 3}}), std::vector<int>{SP_ERR_VERSION});
    EXPECT_EQ(Results({{'Z'}, {'V'}, {'A'}, {'V'}}),
              (std::vector<int>{SP_ERR_VERSION, SP_ERR_VERSION, SP_ERR_VERSION, 0}));
    EXPECT_EQ(Results({{9, 9, 9, 9, 9}}), std::vector<int>{SP_ERR_VERSION});
    // A magic split over two chunks is still found (the last 4 bytes are kept).
    EXPECT_EQ(Results({{7, 7, 7, 'Z', 'V'}, {'A', 'V', 0, 0}}), (std::vector<int>{SP_ERR_VERSION, 0}));
}

// One ZVAV video frame of `length` bytes in all (24-byte header, body, 8-byte tail).
std::vector<uint8_t> ZvavFrame(uint32_t length, uint8_t seq)
{
    std::vector<uint8_t> f = {'Z', 'V', 'A', 'V', 0xF0, 0, 0, 0, seq, 0, 0, 0, uint8_t(length), uint8_t(length >> 8),
                              uint8_t(length >> 16), uint8_t(length >> 24), 0, 0, 0, 0, 0, 0, 0, 0};
    unsigned sum = 0;
    for (int i = 0; i < 23; ++i)
        sum += f[i];
    f[23] = uint8_t(sum);
    f.resize(length - 8, seq);
    const uint8_t tail[] = {'z', 'v', 'a', 'v', uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16),
                            uint8_t(length >> 24)};
    f.insert(f.end(), tail, tail + 8);
    return f;
}

int64_t WindowCopies(int handle)
{
    IGetError* object = CHandleMgr::Instance().LookupStream(handle);
    auto* analyser = dynamic_cast<CStreamAnalyzer*>(object);
    const int64_t copied = analyser ? analyser->Window().GetCopiedBytes() : -1;
    if (object)
        CHandleMgr::Instance().ReleaseHandle(handle);
    return copied;
}

TEST(Stream, FrameArrivingInManyInputsIsAssembledOnce)
{
    // A 600 kB picture in 1400-byte inputs, as RTP payloads bring it: each
    // byte is copied into the window once, not once per input.
    const uint32_t size = 600000;
    std::vector<uint8_t> data = ZvavFrame(size, 1);
    const auto second = ZvavFrame(60, 2);
    data.insert(data.end(), second.begin(), second.end());
    int h = SP_CreateStream(0x100000);
    ASSERT_NE(h, 0);
    auto frames = FeedAll(h, data, 1400);
    ASSERT_GE(frames.size(), 1u);
    EXPECT_EQ(frames[0].info.nFrameLength, int(size));
    EXPECT_EQ(frames[0].header, std::vector<uint8_t>(data.begin(), data.begin() + size));
    const int64_t copied = WindowCopies(h);
    EXPECT_GT(copied, 0);
    EXPECT_LT(copied, 2 * int64_t(size));
    SP_Close(h);
}

TEST(Detection, UnrecognisedStartIsKeptUntilTheMagicConfirms)
{
    // Transport-stream packets and MPEG-4 start codes fed a few bytes at a
    // time are recognised as when fed whole.
    std::vector<uint8_t> ts(188 * 5, 0x11);
    for (size_t i = 0; i < ts.size(); i += 188)
        ts[i] = 0x47;
    std::vector<uint8_t> mpeg4(3000, 0x22);
    const uint8_t vop[] = {0, 0, 1, 0xB6};
    std::copy(vop, vop + 4, mpeg4.begin() + 100);
    std::copy(vop, vop + 4, mpeg4.begin() + 2500);
    const std::pair<const std::vector<uint8_t>*, int> cases[] = {{&ts, SP_STREAM_TS}, {&mpeg4, SP_STREAM_MPEG4}};
    for (const auto& c : cases) {
        const std::vector<uint8_t>& data = *c.first;
        for (size_t chunk : {size_t(1), size_t(5), size_t(187)}) {
            int h = SP_CreateStream(0x100000);
            std::vector<int> rcs;
            FeedAll(h, data, chunk, &rcs);
            IGetError* object = CHandleMgr::Instance().LookupStream(h);
            auto* analyser = dynamic_cast<CStreamAnalyzer*>(object);
            ASSERT_TRUE(analyser);
            EXPECT_TRUE(analyser->Detected()) << "chunk " << chunk;
            ASSERT_TRUE(analyser->Parser()) << "chunk " << chunk;
            EXPECT_EQ(analyser->Parser()->GetType(), c.second);
            CHandleMgr::Instance().ReleaseHandle(h);
            EXPECT_EQ(rcs.back(), 0);
            SP_Close(h);
        }
    }
}

TEST(Detection, FileOnlyFormatsAreAcceptedWithoutFrames)
{
    const std::vector<uint8_t> magics[] = {{0, 0, 0, 0x20, 'f', 't', 'y', 'p', 'i', 's', 'o', 'm'},
                                           {0x1A, 0x45, 0xDF, 0xA3, 1, 2, 3, 4},
                                           {0x30, 0x26, 0xB2, 0x75, 0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9}};
    for (const auto& m : magics) {
        int frames = -1;
        std::vector<uint8_t> more(5000, 0x47);
        EXPECT_EQ(Results({m, more, more}, &frames), (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(frames, 0);
    }
}

int DetectedType(const std::vector<uint8_t>& data)
{
    int h = SP_CreateStream(0x100000);
    SP_InputData(h, data.data(), int(data.size()));
    CLogicData w;
    w.Init();
    w.AddInput(data.data(), int(data.size()));
    CFormatDetector d(CFormatDetector::kModeStream, 0x100000);
    IStreamAnalzyer* p = nullptr;
    int type = -1;
    if (d.ScanWindow(&w, &p))
        type = p ? p->GetType() : 0;
    delete p;
    SP_Close(h);
    return type;
}

TEST(Detection, TableOfMagics)
{
    auto bytes = [](std::initializer_list<int> l, size_t pad = 0) {
        std::vector<uint8_t> v;
        for (int b : l)
            v.push_back(uint8_t(b));
        v.resize(v.size() + pad, 0x11);
        return v;
    };
    std::vector<uint8_t> ts(566, 0x11);
    ts[0] = ts[188] = ts[376] = ts[564] = 0x47;
    std::vector<uint8_t> ts565(ts.begin(), ts.end() - 1);
    std::vector<uint8_t> zvptThenZvav = bytes({'Z', 'V', 'P', 'T'}, 96);
    for (char c : std::string("ZVAV"))
        zvptThenZvav.push_back(uint8_t(c));
    const struct {
        std::vector<uint8_t> data;
        int type;
    } cases[] = {
        {bytes({0, 0, 1, 0xF2}), SP_STREAM_HB},
        {bytes({'Z', 'V', 'P', 'T'}), SP_STREAM_ZVPT},
        {bytes({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}), SP_STREAM_AVI},
        {bytes({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}), SP_STREAM_WAVE},
        {bytes({0, 0, 1, 0xBA}), SP_STREAM_PS},
        {bytes({0x47, 0, 0, 0}), SP_STREAM_TS},
        {ts, SP_STREAM_TS},
        {ts565, -1},
        {bytes({'f', 't', 'y', 'p'}), 0},
        {bytes({'Z', 'V', 'A', 'V'}), SP_STREAM_ZVAV},
        {bytes({'z', 'v', 'a', 'v'}), SP_STREAM_ZVAV},
        {bytes({'Z', 'V', 'I', 'I'}), SP_STREAM_ZVAV},
        {bytes({0, 0, 1, 0xFC}), SP_STREAM_NEW},
        {bytes({0, 0, 1, 0xFD}), SP_STREAM_NEW},
        {bytes({0, 0, 1, 0xB6}), -1},
        {bytes({0, 0, 1, 0xB6, 0, 0, 1, 0xB6}), SP_STREAM_MPEG4},
        {bytes({0, 0, 1, 0xF0, 0, 0, 1, 0xF0}), 0}, // old format: type of its inner parser
        {bytes({'F', 'L', 'V', 1}), SP_STREAM_FLV},
        {bytes({0x11, 'F', 'L', 'V'}), -1},
        {bytes({'Z', 'V', 'A', 'V', 0, 0, 1, 0xBA}), SP_STREAM_ZVAV},
        {zvptThenZvav, SP_STREAM_ZVPT},
    };
    int i = 0;
    for (const auto& c : cases)
        EXPECT_EQ(DetectedType(c.data), c.type) << "case " << i++;
}

TEST(Detection, FileModeFindsAsfGuidAndReportsFormat)
{
    const uint8_t asf[] = {0x30, 0x26, 0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF,
                           0x11, 0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
    CFormatDetector d(CFormatDetector::kModeFile, 0x100000);
    int format = SP_FMT_NONE;
    ASSERT_TRUE(d.ScanBuffer(asf, sizeof asf, &format));
    EXPECT_EQ(format, SP_FMT_ASF);
    const uint8_t mkv[] = {0x1A, 0x45, 0xDF, 0xA3};
    ASSERT_TRUE(d.ScanBuffer(mkv, sizeof mkv, &format));
    EXPECT_EQ(format, SP_FMT_MKV);
    const uint8_t none[] = {1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(d.ScanBuffer(none, sizeof none, &format));
}

} // namespace
