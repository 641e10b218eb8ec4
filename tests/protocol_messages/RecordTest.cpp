// Record query and playback messages: request bytes, the record-type list,
// the media answer, and the binary record list read from entries written out
// by hand (little-endian words, NUL-padded texts).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CuTestUtil.h"
#include "protocol/messages/CFLCUGetRecordStatus.h"
#include "protocol/messages/CFLCUIscsiPlaybackByTime.h"
#include "protocol/messages/CFLCUQueryIscsiRecord.h"
#include "protocol/messages/CFLCUQueryRecord.h"
#include "protocol/messages/CFLCUStartPlayBack.h"
#include "protocol/messages/CFLCUStartRecord.h"
#include "protocol/messages/CFLCUStopIscsiPlayBack.h"
#include "protocol/messages/CFLCUStopPlayBack.h"
#include "protocol/messages/CFLCUTimePlay.h"
#include "protocol/messages/CuRecordList.h"

namespace {

void word(std::string& e, size_t at, uint32_t v)
{
    e[at] = (char)(v & 0xff);
    e[at + 1] = (char)((v >> 8) & 0xff);
    e[at + 2] = (char)((v >> 16) & 0xff);
    e[at + 3] = (char)(v >> 24);
}

void text(std::string& e, size_t at, const std::string& t)
{
    e.replace(at, t.size(), t);
}

std::string shortEntry(uint32_t n)
{
    std::string e(240, '\0');
    word(e, 0, 0x103);      // source 3 in the low byte
    word(e, 4, 4);          // record type
    word(e, 8, 0xdeadbeef); // not read
    word(e, 12, 1700000000 + n);
    word(e, 16, 1700003600 + n);
    text(e, 20, "rec" + std::to_string(n) + ".mp4");
    word(e, 84, 1048576);
    word(e, 88, 11);
    word(e, 92, 12);
    word(e, 96, 500 + n);
    text(e, 100, "disk7");
    word(e, 164, 900 + n);
    text(e, 168, "note");
    word(e, 232, 13);
    text(e, 236, "2");
    return e;
}

std::string longEntry(uint32_t flagWord)
{
    std::string e(264, '\0');
    word(e, 0, 0xffffffff); // not read
    word(e, 4, 2);
    word(e, 8, 6);
    word(e, 12, 100);
    word(e, 16, 200);
    word(e, 20, 4096);
    text(e, 24, std::string(64, 'f')); // no terminator inside the field
    word(e, 88, 21);
    word(e, 92, 22);
    word(e, 96, 77);
    word(e, 100, 88);
    text(e, 104, "d2");
    text(e, 168, "t2");
    word(e, 232, 23);
    word(e, 236, flagWord);
    return e;
}

} // namespace

TEST(CuRecord, QueryRecordRequestBytesAndList)
{
    CFLCUQueryRecordRequest req;
    req.id = 1;
    req.begintime = 2;
    req.endtime = 3;
    strcpy(req.cameraid, "dev$1");
    req.source = 3;
    req.flag = 1;
    req.recordTypeList = {3, 7};
    ASSERT_EQ(0, req.encode());
    std::string w = cutest::wire(req);
    EXPECT_EQ(
        "id=1&begintime=2&endtime=3&cameraid=dev$1&source=3&type=0&_queryDiskPath=&cardinfo=&_subStream=0&_beginIndex=0"
        "&_endIndex=0&_alarmId=&flag=1&nvrId=&recordTypeList=3,7,&driveNo=0&startCluster=0&bHint=0&bStreamType=0",
        cutest::bodyOf(w));
    CFLCUQueryRecordRequest in;
    in.recordTypeList = {9};
    ASSERT_EQ((int)w.size(), in.decode(w.c_str(), (int)w.size()));
    EXPECT_EQ((std::vector<int32_t>{9, 3, 7}), in.recordTypeList);

    CFLCUQueryRecordRequest none;
    ASSERT_EQ(0, none.encode());
    EXPECT_NE(std::string::npos, cutest::bodyOf(cutest::wire(none)).find("&recordTypeList=&driveNo=0&"));

    // A list longer than the pair holds is cut within the pair; the next pair stays whole.
    CFLCUQueryRecordRequest many;
    for (int i = 0; i < 100; ++i)
        many.recordTypeList.push_back(1000 + i);
    ASSERT_EQ(0, many.encode());
    std::string body = cutest::bodyOf(cutest::wire(many));
    size_t at = body.find("recordTypeList=");
    size_t amp = body.find('&', at);
    EXPECT_EQ(254u, amp - at);
    EXPECT_EQ(amp, body.find("&driveNo=0&"));
}

TEST(CuRecord, RecordListEntries)
{
    std::vector<CuRecordEntry> out;
    EXPECT_EQ(0u, CuRecordList::read("", 0, false, out));
    std::string one = shortEntry(1);
    EXPECT_EQ(0u, CuRecordList::read(one.data(), 239, false, out));
    ASSERT_EQ(1u, CuRecordList::read(one.data(), one.size(), false, out));
    const CuRecordEntry& r = out[0];
    EXPECT_EQ(3, r.source);
    EXPECT_EQ(4u, r.recordType);
    EXPECT_EQ(1700000001u, r.begintime);
    EXPECT_EQ(1700003601u, r.endtime);
    EXPECT_STREQ("rec1.mp4", r.filename);
    EXPECT_EQ(1048576u, r.fileLength);
    EXPECT_EQ(11u, r.value1);
    EXPECT_EQ(12u, r.value2);
    EXPECT_EQ(501u, r.ssId);
    EXPECT_STREQ("disk7", r.diskid);
    EXPECT_EQ(901u, r.handle);
    EXPECT_STREQ("note", r.text);
    EXPECT_EQ(13u, r.value3);
    EXPECT_EQ(2u, r.value4);
    EXPECT_EQ(0, r.recordFlag);

    std::string many;
    for (uint32_t i = 0; i < 5; ++i)
        many += shortEntry(i);
    many += std::string(100, 'x'); // a partial entry
    out.clear();
    ASSERT_EQ(5u, CuRecordList::read(many.data(), many.size(), false, out));
    EXPECT_EQ(504u, out[4].ssId);
    // 500 bytes: two short entries or one long entry.
    out.clear();
    EXPECT_EQ(2u, CuRecordList::read(many.data(), 500, false, out));
    out.clear();
    EXPECT_EQ(1u, CuRecordList::read(many.data(), 500, true, out));

    std::string longs = longEntry(1) + longEntry(2);
    out.clear();
    ASSERT_EQ(2u, CuRecordList::read(longs.data(), longs.size(), true, out));
    EXPECT_EQ(2, out[0].source);
    EXPECT_EQ(6u, out[0].recordType);
    EXPECT_EQ(4096u, out[0].fileLength);
    EXPECT_EQ(std::string(63, 'f'), out[0].filename);
    EXPECT_EQ(77u, out[0].ssId);
    EXPECT_EQ(88u, out[0].handle);
    EXPECT_STREQ("d2", out[0].diskid);
    EXPECT_STREQ("t2", out[0].text);
    EXPECT_EQ(23u, out[0].value3);
    EXPECT_EQ(1u, out[0].value4);
    EXPECT_EQ(1, out[0].recordFlag);
    EXPECT_EQ(0, out[1].recordFlag);
    EXPECT_EQ(0u, CuRecordList::read(nullptr, 264, true, out));
}

TEST(CuRecord, MediaAnswer)
{
    CFLCUStartPlayBackResponse out;
    out.session = 31;
    out.prot = 2;
    strcpy(out.url, "rtsp://10.0.0.5:554/pb?x=1&y=2");
    out.token = 77;
    ASSERT_EQ(0, out.encode());
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <session>31</session>\n  <prot>2</prot>\n"
              "  <url>rtsp://10.0.0.5:554/pb?x=1&amp;y=2</url>\n  <token>77</token>\n</body>\n",
              cutest::bodyOf(cutest::wire(out)));

    std::string noToken =
        cutest::response("cuStartPlayBack", "<body><session>1</session><prot>1</prot><url>u</url></body>");
    CFLCUTimePlayResponse a;
    EXPECT_EQ(-1, a.decode(noToken.c_str(), (int)noToken.size()));
    EXPECT_EQ(0u, a.session);
    EXPECT_STREQ("", a.url);
    std::string noSession =
        cutest::response("cuStartTimePlayback", "<body><token>5</token><url>u</url><prot>300</prot></body>");
    CFLCUIscsiPlaybackByTimeResponse b;
    EXPECT_EQ(-1, b.decode(noSession.c_str(), (int)noSession.size()));
    EXPECT_EQ(5u, b.token);
    EXPECT_STREQ("u", b.url);
    EXPECT_EQ(44, b.prot);
}

TEST(CuRecord, PlaybackRequests)
{
    CFLCUStartPlayBackRequest pb;
    pb.id = 4001;
    pb.source = 3;
    pb.ssId = 5;
    pb.handle = 6;
    strcpy(pb.diskid, "disk7");
    strcpy(pb.cameraid, "dev$1");
    strcpy(pb.filename, "rec1.mp4");
    ASSERT_EQ(0, pb.encode());
    EXPECT_EQ("id=4001&source=3&ssId=5&handle=6&diskid=disk7&cameraid=dev$1&filename=rec1.mp4&nvrId=&playbackMode=0",
              cutest::bodyOf(cutest::wire(pb)));
    std::string w = cutest::wire(pb);
    int rc = 0;
    CFLMessage* m = cutest::receive(w, rc);
    ASSERT_TRUE(m);
    auto* back = dynamic_cast<CFLCUStartPlayBackRequest*>(m);
    ASSERT_TRUE(back);
    EXPECT_EQ(4001u, back->id);
    EXPECT_EQ(3, back->source);
    EXPECT_EQ(5u, back->ssId);
    EXPECT_EQ(6u, back->handle);
    EXPECT_STREQ("disk7", back->diskid);
    EXPECT_STREQ("dev$1", back->cameraid);
    EXPECT_STREQ("rec1.mp4", back->filename);
    m->release();

    std::string bytes = cutest::request("cuStartPlayBack", "source=300&diskid=" + std::string(40, 'd') + "&id=4");
    CFLCUStartPlayBackRequest in;
    strcpy(in.nvrId, "kept?");
    ASSERT_EQ((int)bytes.size(), in.decode(bytes.c_str(), (int)bytes.size()));
    EXPECT_EQ(44, in.source);
    EXPECT_EQ(std::string(31, 'd'), in.diskid);
    EXPECT_STREQ("", in.nvrId);
    EXPECT_EQ(4u, in.id);

    CFLCUTimePlayRequest tp;
    tp.id = 1;
    tp.source = 2;
    strcpy(tp.cameraid, "c");
    tp.begintime = 100;
    tp.endtime = 200;
    ASSERT_EQ(0, tp.encode());
    EXPECT_EQ("id=1&source=2&cameraid=c&endtime=200&streamtype=0&recordType=0&begintime=100&nvrId=",
              cutest::bodyOf(cutest::wire(tp)));

    CFLCUStopPlayBackRequest stop;
    stop.session = 31;
    ASSERT_EQ(0, stop.encode());
    EXPECT_EQ("session=31", cutest::bodyOf(cutest::wire(stop)));

    CFLCUStopIscsiPlayBackRequest iscsiStop;
    iscsiStop.session = 8;
    iscsiStop.setUseless("u");
    ASSERT_EQ(0, iscsiStop.encode());
    EXPECT_EQ("session=8&useless=u", cutest::bodyOf(cutest::wire(iscsiStop)));
    std::string ub = cutest::request("cuStopIscsiPlayback", "session=9&useless=abcdef");
    CFLCUStopIscsiPlayBackRequest uin;
    ASSERT_EQ((int)ub.size(), uin.decode(ub.c_str(), (int)ub.size()));
    EXPECT_EQ(9u, uin.session);
    EXPECT_STREQ("abc", uin.useless());

    std::string ir = cutest::request("cuQueryIscsiRecord", "id=dev&channelno=70000&streamtype=65537");
    CFLCUQueryIscsiRecordRequest iin;
    ASSERT_EQ((int)ir.size(), iin.decode(ir.c_str(), (int)ir.size()));
    EXPECT_EQ(4464, iin.channelno);
    EXPECT_EQ(1, iin.streamtype);
}

TEST(CuRecord, RecordSwitchAndStatusAnswers)
{
    CFLCUStartRecordRequest start;
    EXPECT_EQ(1u, start.streamtype);
    start.channelno = 2;
    strcpy(start.devid, "dev");
    ASSERT_EQ(0, start.encode());
    EXPECT_EQ("channelno=2&devid=dev&streamtype=1", cutest::bodyOf(cutest::wire(start)));

    CFLCUStartRecordResponse id;
    id.id = 18446744073709551615ull;
    ASSERT_EQ(0, id.encode());
    EXPECT_NE(std::string::npos, cutest::bodyOf(cutest::wire(id)).find("<id>18446744073709551615</id>"));
    std::string big = cutest::response("cuStopRecord", "<body><id>4294967296</id></body>");
    CFLCUStartRecordResponse in;
    ASSERT_EQ((int)big.size(), in.decode(big.c_str(), (int)big.size()));
    EXPECT_EQ(4294967296ull, in.id);
    std::string noId = cutest::response("cuStopRecord", "<body/>");
    EXPECT_EQ(-1, in.decode(noId.c_str(), (int)noId.size()));

    std::string noDay = cutest::response("cuGetRecordStatus", "<body/>");
    CFLCUGetRecordStatusResponse status;
    EXPECT_EQ((int)noDay.size(), status.decode(noDay.c_str(), (int)noDay.size()));
    EXPECT_STREQ("", status.day);
    CFLCUGetRecordStatusRequest month;
    strcpy(month.id, "dev");
    month.type = 2;
    strcpy(month.data, "202612");
    ASSERT_EQ(0, month.encode());
    EXPECT_EQ("id=dev&channelno=0&type=2&data=202612", cutest::bodyOf(cutest::wire(month)));
}
