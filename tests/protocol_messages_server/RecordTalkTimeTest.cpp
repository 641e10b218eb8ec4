// Recording, snapshot and alarm-record operations; registration, running
// state, playback and talk; record stops, plans, storage, system alarms and
// timed playback; time, deregistration and fingerprints: bodies written out
// by hand, reading rules, heap and large bodies, and round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/messages/CFLFUNStartAlarmRecord.h"
#include "protocol/messages/CFLFUNSystemAlarm.h"
#include "protocol/messages/CFLFunRecordFileNotify.h"
#include "protocol/messages/CFLFunSavePicInfo.h"
#include "protocol/messages/CFLGetDactylogram.h"
#include "protocol/messages/CFLIscsiPlaybackByTime.h"
#include "protocol/messages/CFLReportRunningStat.h"
#include "protocol/messages/CFLSnap.h"
#include "protocol/messages/CFLStartPlayback.h"
#include "protocol/messages/CFLStartRecord.h"
#include "protocol/messages/CFLStartSnapTask.h"
#include "protocol/messages/CFLStartTalk.h"
#include "protocol/messages/CFLStopIscsiPlayback.h"
#include "protocol/messages/CFLStopPlayback.h"
#include "protocol/messages/CFLStopRecord.h"
#include "protocol/messages/CFLStopRecordPlan.h"
#include "protocol/messages/CFLStopTalk.h"
#include "protocol/messages/CFLTimePlay.h"
#include "protocol/messages/CFLTimeSync.h"
#include "protocol/messages/CFLTimingDvr.h"
#include "protocol/messages/CFLUnregisterFromBls.h"
#include "protocol/messages/CFLUpdatePlanStorage.h"

namespace {

template <class M>
int decodeBytes(M& m, const std::string& bytes)
{
    return m.decode(bytes.data(), int(bytes.size()));
}

int received(const std::string& bytes)
{
    int rc = 0;
    CFLMessage* m = cutest::receive(bytes, rc);
    if (m)
        m->release();
    return m && rc == int(bytes.size()) ? 1 : rc;
}

template <class M>
std::string body(M& m)
{
    return cutest::bodyOf(msgkit::encoded(m));
}

template <class M>
std::string freshBody()
{
    M m;
    return body(m);
}

} // namespace

TEST(RecordTalkTime, RequestBodies)
{
    struct Case {
        std::string body;
        const char* expect;
    } cases[] = {
        {[] {
             CFLFunRecordFileNotifyRequest m;
             m.recordDBID = -3;
             m.planId = 5000000000ull;
             m.AlarmID = {"a1", "a2"};
             m.alarmTime = 9;
             return body(m);
         }(),
         "isPreSSRecord=0&recordDBID=-3&planId=5000000000&cameraid=&rectype=0&recmode=0&begintime=0&endtime=0&"
         "handle=0&filename=&ssId=0&diskid=&fileLength=0&AlarmID=a1&AlarmID=a2&alarmTime=9"},
        {[] {
             CFLFunSavePicInfoRequest m;
             strcpy(m.filePath, "/p/1.jpg");
             return body(m);
         }(),
         "time=0&id=&channelno=0&type=0&size=0&filePath=/p/1.jpg"},
        {freshBody<CFLSnapRequest>(), "cameraid=&snapType=1&snapStorePath=&snapPixel=0"},
        {[] {
             CFLStartRecordRequest m;
             m.id = 7;
             strcpy(m.provider, "pv");
             m.quotaHour = 2;
             return body(m);
         }(),
         "id=7&token=0&policy=0&policyValue=0&rectype=0&recmode=0&audioenable=0&protocol=0&type=0&cameraid=&model=&"
         "provider=pv&alarmTime=0&preRecTime=0&AlarmID=&streamid=0&_repairBeginTime=0&_repairEndTime=0&url=&quotaHour="
         "2"},
        {freshBody<CFLStartSnapTaskRequest>(),
         "cameraid=&snapStorePath=&reserved=0&begintime=0&endtime=0&interval=0&snapPixel=0"},
        {[] {
             CFLStartPlaybackRequest m;
             m.source = 3;
             strcpy(m.filename, "f");
             return body(m);
         }(),
         "token=0&id=0&ssId=0&handle=0&source=3&diskid=&cameraid=&filename=f&remoteChnlIP=&playbackMode=0"},
        {[] {
             CFLStartTalkRequest m;
             strcpy(m.userpsw, "pw");
             m.auSampleRate = 8000;
             return body(m);
         }(),
         "cameraid=&devport=0&devip=&username=&userpsw=pw&autiotype=0&provider=&devtype=0&talkMode=0&type=0&"
         "channelno=0&url=&audiobit=0&auSampleRate=8000&token=0"},
        {[] {
             CFLStopPlaybackRequest m;
             m.session = 4;
             return body(m);
         }(),
         "session=4"},
        {[] {
             CFLStopIscsiPlaybackRequest m;
             m.session = 5;
             return body(m);
         }(),
         "session=5"},
        {[] {
             CFLStopRecordRequest m;
             m._isRepair = 1;
             return body(m);
         }(),
         "id=0&type=0&cameraid=&alarmTime=0&_isRepair=1&_endTime=0"},
        {[] {
             CFLStopRecordPlanRequest m;
             m.id = 12;
             return body(m);
         }(),
         "id=12&"},
        {freshBody<CFLStopTalkRequest>(), "cameraid=&session=0&type=0&channelno=0"},
        {[] {
             CFLFUNSystemAlarmRequest m;
             m.diskCapacity = 1ull << 40;
             strcpy(m.message, "full");
             return body(m);
         }(),
         "id=0&type=0&status=0&subType=0&alarmLevel=0&alarmTime=0&diskCapacity=1099511627776&usedCapacity=0&message="
         "full"},
        {[] {
             CFLUpdatePlanStorageRequest m;
             strcpy(m.weekday, "1111100");
             return body(m);
         }(),
         "id=&channelno=0&planId=0&enable=0&type=0&weekday=1111100&startTime=0&endtime=0&"},
        {freshBody<CFLTimePlayRequest>(),
         "id=0&source=0&cameraid=&endtime=0&token=0&streamid=0&streamtype=0&begintime=0&remoteChnlIP="},
        {[] {
             CFLTimeSyncRequest m;
             m.year = 2026;
             m.setUseless("u");
             return body(m);
         }(),
         "year=2026&month=0&day=0&hour=0&minute=0&second=0&ntsserver=&useless=u"},
        {[] {
             CFLTimingDvrRequest m;
             strcpy(m.id, "d");
             m.time = 5;
             return body(m);
         }(),
         "id=d&time=5&useless="},
        {[] {
             CFLGetDactylogramRequest m;
             m.rid = "r";
             m.did = "d";
             return body(m);
         }(),
         "rid=r&did=d"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expect, c.body);

    CFLUnregisterFromBlsRequest un;
    std::string w = msgkit::encoded(un);
    EXPECT_EQ("POST http://127.0.0.1:9000/unregister HTTP/1.1\r\nContent-Length: 0\r\n"
              "Content-Type: application/octet-stream\r\n"
              "CFL_Asynch:operation=unregister&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n",
              w);
    CFLIscsiPlaybackByTimeRequest iscsi;
    std::string iw = msgkit::encoded(iscsi);
    EXPECT_EQ(0u, iw.find("POST http://127.0.0.1:9000/issciTimePlayback HTTP/1.1\r\nContent-Length: 0\r\n"));
    EXPECT_EQ(std::string::npos, iw.find("Content-Type"));
}

TEST(RecordTalkTime, RequestReading)
{
    CFLFunRecordFileNotifyRequest file;
    file.recordDBID = 44;
    file.AlarmID = {"old"};
    ASSERT_LT(0, decodeBytes(file, cutest::request("funRecordFileNotify",
                                                   "AlarmID=a&AlarmID=&AlarmID= b &begintime=4294967297&planId=9")));
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), file.AlarmID);
    EXPECT_EQ(0, file.recordDBID);
    // An id cut to 63 characters is trimmed again, so it encodes as it reads back.
    CFLFunRecordFileNotifyRequest cut;
    ASSERT_LT(0, decodeBytes(cut, cutest::request("funRecordFileNotify",
                                                  "AlarmID=" + std::string(62, 'x') + "  y&alarmTime=3")));
    EXPECT_EQ((std::vector<std::string>{std::string(62, 'x')}), cut.AlarmID);
    EXPECT_NE(std::string::npos,
              cutest::bodyOf(msgkit::encoded(cut)).find("&AlarmID=" + std::string(62, 'x') + "&alarmTime=3"));
    EXPECT_EQ(9u, file.planId);
    ASSERT_LT(0, decodeBytes(file, cutest::request("funRecordFileNotify", "recordDBID=-7&Cameraid=x")));
    EXPECT_EQ(-7, file.recordDBID);
    EXPECT_STREQ("", file.cameraid);
    EXPECT_TRUE(file.AlarmID.empty());

    CFLStartPlaybackRequest play;
    ASSERT_LT(0, decodeBytes(play, cutest::request("startPlayback", " source = 300 &cameraid=a=b&x&filename=f")));
    EXPECT_EQ(44, play.source);
    EXPECT_STREQ("a=b", play.cameraid);
    EXPECT_STREQ("f", play.filename);

    CFLGetDactylogramRequest dact;
    std::string rid(500, 'r');
    ASSERT_LT(0, decodeBytes(dact, cutest::request("GetDactylogram", "rid=" + rid + "&did=d")));
    EXPECT_EQ(rid, dact.rid);
    EXPECT_EQ("d", dact.did);

    CFLStopPlaybackRequest stop;
    ASSERT_LT(0, decodeBytes(stop, cutest::request("stopPlayback", "x=1&session=6&y=2")));
    EXPECT_EQ(6u, stop.session);
    CFLTimingDvrRequest timing;
    ASSERT_LT(0, decodeBytes(timing, cutest::request("timingDvr", "time=5&useless=abcdef")));
    EXPECT_EQ(5u, timing.time);
    EXPECT_STREQ("abc", timing.useless());

    // Narrow fields keep the low bits of the number read.
    CFLStopRecordRequest stopRec;
    ASSERT_LT(0, decodeBytes(stopRec, cutest::request("stopRecord", "_isRepair=257&_endTime=3")));
    EXPECT_EQ(1u, stopRec._isRepair);
    EXPECT_EQ(3u, stopRec._endTime);
    CFLTimePlayRequest timePlay;
    ASSERT_LT(0, decodeBytes(timePlay, cutest::request("startTimePlayback", "source=300&cameraid=c")));
    EXPECT_EQ(44u, timePlay.source);
    CFLTimePlayResponse prot;
    ASSERT_LT(0, decodeBytes(prot, cutest::response("startTimePlayback",
                                                    "<body><url>u</url><prot>258</prot><session>1</session></body>")));
    EXPECT_EQ(2u, prot.prot);
    // A storage alarm text of 4095 characters passes whole.
    CFLFUNSystemAlarmRequest full;
    std::memset(full.message, 'm', 4095);
    full.setServer("127.0.0.1", 9000);
    ASSERT_EQ(0, full.encode());
    CFLFUNSystemAlarmRequest fullBack;
    ASSERT_LT(0, decodeBytes(fullBack, cutest::wire(full)));
    EXPECT_EQ(std::string(4095, 'm'), fullBack.message);

    struct Partial {
        const char* op;
        int rc;
    } partial[] = {{"unregister", -1},
                   {"stopRecord", -1},
                   {"issciTimePlayback", -2},
                   {"StartAlarmRecord", -2},
                   {"funReportRunningStat", -2}};
    for (const Partial& p : partial)
        EXPECT_EQ(p.rc, received(cutest::request(p.op, "abcd", "application/octet-stream", 10))) << p.op;
    EXPECT_EQ(-1, received(cutest::request("startRecord", "id=1", "application/octet-stream", 9000)));
}

TEST(RecordTalkTime, Answers)
{
    CFLStartTalkResponse fresh;
    std::string talk = body(fresh);
    EXPECT_NE(std::string::npos, talk.find("<audiobit>8</audiobit>\n  <auSampleRate>8000</auSampleRate>"));
    CFLStartTalkResponse kept;
    ASSERT_LT(0,
              decodeBytes(kept, cutest::response("startTalk",
                                                 "<body><token>1</token><session>2</session>"
                                                 "<autiotype>3</autiotype><cameraid>c</cameraid><url>u</url></body>")));
    EXPECT_EQ(8u, kept.audiobit);
    EXPECT_EQ(8000u, kept.auSampleRate);

    CFLFunRecordFileNotifyResponse file;
    file.recordDBID = -2;
    file.dbId = 3;
    EXPECT_EQ(msgkit::kXmlDecl + "<body>\n  <isPreSSRecord>0</isPreSSRecord>\n  <dbId>3</dbId>\n"
                                 "  <recordDBID>-2</recordDBID>\n  <useless></useless>\n</body>\n",
              body(file));
    CFLFunRecordFileNotifyResponse noUseless;
    noUseless.recordDBID = 11;
    EXPECT_EQ(-1, decodeBytes(noUseless, cutest::response("funRecordFileNotify",
                                                          "<body><isPreSSRecord>1</isPreSSRecord>"
                                                          "<dbId>2</dbId><recordDBID>5</recordDBID></body>")));
    EXPECT_EQ(11, noUseless.recordDBID);
    EXPECT_EQ(1u, noUseless.isPreSSRecord);
    EXPECT_EQ(2u, noUseless.dbId);
    ASSERT_LT(0, decodeBytes(noUseless,
                             cutest::response("funRecordFileNotify", "<body><isPreSSRecord>1</isPreSSRecord>"
                                                                     "<recordDBID>-5</recordDBID><useless/></body>")));
    EXPECT_EQ(-5, noUseless.recordDBID);

    CFLStartRecordResponse rec;
    EXPECT_EQ(-1, decodeBytes(rec, cutest::response("startRecord", "<body><id>8000000000</id><type>2</type></body>")));
    EXPECT_EQ(8000000000ull, rec.id);
    EXPECT_EQ(2u, rec.type);

    struct Case {
        const char* op;
        const char* body;
        int rc;
    } cases[] = {
        {"startRecord", "<body><id>1</id><type>2</type><cameraid>c</cameraid></body>", 1},
        {"funPicInfo", "<body/>", -1},
        {"TaskStartSnap", "<body><useless/></body>", 1},
        {"StartAlarmRecord", "<body/>", -1},
        {"funReportRunningStat", "<body><useless/></body>", 1},
        {"startPlayback", "<body><url>u</url><prot>1</prot></body>", -1},
        {"startPlayback", "<body><url>u</url><prot>1</prot><session>2</session></body>", 1},
        {"startTalk", "<body><token>1</token><session>2</session><autiotype>3</autiotype><url>u</url></body>", -1},
        {"stopPlayback", "<body/>", -1},
        {"stopIscsiPlayback", "<body><useless/></body>", 1},
        {"stopRecord", "<body/>", 1},
        {"recordPlanStop", "<body/>", -1},
        {"stopTalk", "<body><useless/></body>", -1},
        {"stopTalk", "<body><cameraid>c</cameraid><useless/></body>", 1},
        {"funSystemAlarm", "<body/>", -1},
        {"funUpdateStoragePlan", "<body><useless/></body>", 1},
        {"startTimePlayback", "<body><url>u</url><session>1</session></body>", -1},
        {"startTimePlayback", "<body><url>u</url><prot>2</prot><session>1</session></body>", 1},
        {"issciTimePlayback", "<body><url>u</url><prot>2</prot><session>1</session></body>", -1},
        {"issciTimePlayback", "<body><token>0</token><url>u</url><prot>2</prot><session>1</session></body>", 1},
        {"timeSync", "<body/>", 1},
        {"timingDvr", "<body/>", -1},
        {"unregister", "<body><time>5</time></body>", 1},
        {"unregister", "<body/>", -1},
        {"GetDactylogram", "<body/>", 1},
        {"GetDactylogram", "not xml", -1},
        {"startSnap", "\x0c\x00\x00\x00 binary", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rc, received(cutest::response(c.op, c.body))) << c.op << " " << c.body;
    EXPECT_EQ(-2, received(cutest::response("GetDactylogram", "<body>", "text/xml", 100)));
    EXPECT_EQ(-2, received(cutest::response("startSnap", "abc", nullptr, 100)));

    CFLTimePlayResponse tp;
    ASSERT_LT(
        0, decodeBytes(tp, cutest::response("startTimePlayback", "<body><url>u</url><prot>300</prot>"
                                                                 "<session>1</session><md5Token>m</md5Token></body>")));
    EXPECT_EQ(44, tp.prot);
    EXPECT_STREQ("m", tp.md5Token);
    CFLGetDactylogramResponse dr;
    std::string big(3000, 's');
    ASSERT_LT(0, decodeBytes(dr, cutest::response("GetDactylogram", "<body><str>" + big + "</str></body>")));
    EXPECT_EQ(big, dr.str);
}

TEST(RecordTalkTime, SnapPicture)
{
    CFLSnapResponse fresh;
    EXPECT_EQ(1u, fresh.headerValue2);
    std::string w = msgkit::encoded(fresh);
    EXPECT_NE(std::string::npos, w.find("Content-Length: 0\r\n"));
    EXPECT_EQ(std::string::npos, w.find("Content-Type"));

    CFLSnapResponse out;
    out.headerValue1 = 0x01020304;
    out.headerValue2 = 7;
    out.picture = "JPEG!";
    out.pictureLength = 5;
    ASSERT_EQ(0, out.packBody());
    const std::string packed("\x0c\x00\x00\x00\x04\x03\x02\x01\x07\x00\x00\x00\x05\x00\x00\x00JPEG!", 21);
    ASSERT_EQ(21, out.getBodyLength());
    EXPECT_EQ(packed, std::string(out.getBody(), 21));
    CFLSnapResponse in;
    ASSERT_EQ(0, in.unpackBody(packed.data(), int(packed.size())));
    EXPECT_EQ(0x01020304u, in.headerValue1);
    EXPECT_EQ(7u, in.headerValue2);
    ASSERT_EQ(5, in.pictureLength);
    EXPECT_EQ("JPEG!", std::string(in.picture, 5));

    const std::string first20("\x14\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 16);
    const std::string short5("\x0c\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x0a\x00\x00\x00"
                             "abcde",
                             21);
    struct Case {
        const char* bytes;
        int n;
        int rc;
    } cases[] = {{nullptr, 4, -1},
                 {"abc", 0, -1},
                 {"abc", 3, -2},
                 {first20.data(), 16, -3},
                 {"\x0c\x00\x00\x00\x01", 5, -3},
                 {short5.data(), 21, -4}};
    for (const Case& c : cases) {
        CFLSnapResponse m;
        EXPECT_EQ(c.rc, m.unpackBody(c.bytes, c.n)) << c.n;
    }
}

TEST(RecordTalkTime, LargeAndRecordBodies)
{
    CFLReportRunningStatRequest stat;
    stat.id = -1;
    stat.time = 4000000000u;
    ASSERT_EQ(0, stat.buildBody());
    const std::string params = msgkit::kXmlDecl +
                               "<Params>\n  <info>\n    <id>-1</id>\n    <type>0</type>\n"
                               "    <time>4000000000</time>\n    <format>0</format>\n  </info>\n</Params>\n";
    std::string large(stat.largeBody(), size_t(stat.largeBodyLength()));
    EXPECT_EQ("paramsLen=" + std::to_string(params.size()) + "&paramsData=" + params + "&size=0&data=", large);
    CFLReportRunningStatRequest statBack;
    ASSERT_EQ(0, statBack.parseBody(large.data(), int(large.size())));
    EXPECT_EQ(-1, statBack.id);
    EXPECT_EQ(4000000000u, statBack.time);
    EXPECT_EQ(0u, statBack.getDataSize());

    // The binary part travels behind the parameters and is read back whole.
    CFLReportRunningStatRequest withData;
    withData.setData("a\0b&c", 5);
    EXPECT_EQ(5u, withData.getDataSize());
    ASSERT_EQ(0, withData.buildBody());
    std::string wd(withData.largeBody(), size_t(withData.largeBodyLength()));
    EXPECT_EQ(std::string("&size=5&data=a\0b&c", 18), wd.substr(wd.size() - 18));
    CFLReportRunningStatRequest withDataBack;
    ASSERT_EQ(0, withDataBack.parseBody(wd.data(), int(wd.size())));
    EXPECT_EQ(5u, withDataBack.getDataSize());
    EXPECT_EQ(std::string("a\0b&c", 5), std::string(withDataBack.getData(), 5));

    CFLFUNStartAlarmRecordRequest alarm;
    AlarmRecInfo r;
    r.PlanId = 3;
    strcpy(r.Device, "dev");
    r.Channel = -1;
    r.StreamId = 9;
    alarm.records = {r, r};
    alarm.DeviceID = std::string(300, 'D');
    alarm.Time = 1700000000123ll;
    strcpy(alarm.extend, "x");
    ASSERT_EQ(0, alarm.buildBody());
    std::string ab(alarm.largeBody(), size_t(alarm.largeBodyLength()));
    EXPECT_NE(std::string::npos,
              ab.find("<RecList>\n    <RecInfo>\n      <PlanId>3</PlanId>\n      <PreRecord>0</PreRecord>\n"
                      "      <RecTime>0</RecTime>\n      <Device>dev</Device>\n      <Channel>-1</Channel>\n"
                      "      <Stream>0</Stream>\n      <StreamId>9</StreamId>\n    </RecInfo>\n"));
    EXPECT_NE(std::string::npos, ab.find("<Time>1700000000123</Time>"));
    CFLFUNStartAlarmRecordRequest alarmBack;
    ASSERT_EQ(0, alarmBack.parseBody(ab.data(), int(ab.size())));
    ASSERT_EQ(2u, alarmBack.records.size());
    EXPECT_EQ(-1, alarmBack.records[1].Channel);
    EXPECT_EQ(alarm.DeviceID, alarmBack.DeviceID);
    EXPECT_EQ(1700000000123ll, alarmBack.Time);
    EXPECT_STREQ("x", alarmBack.extend);

    CFLFUNStartAlarmRecordRequest empty;
    ASSERT_EQ(0, empty.buildBody());
    std::string eb(empty.largeBody(), size_t(empty.largeBodyLength()));
    EXPECT_NE(std::string::npos, eb.find("<RecList />"));
    CFLFUNStartAlarmRecordRequest emptyBack;
    EXPECT_EQ(-2, emptyBack.parseBody(eb.data(), int(eb.size())));

    CFLIscsiPlaybackByTimeRequest iscsi;
    iscsi.id = 1;
    strcpy(iscsi.cameraid, "c");
    iscsi.streamtype = 2;
    IscsiBlockRecord b;
    b.recycleTimestamp = 4294967295u;
    b.isLocked = 1;
    iscsi.blocks.push_back(b);
    ASSERT_EQ(0, iscsi.buildBody());
    const std::string record =
        msgkit::kXmlDecl + "<xml>\n  <other id=\"1\" cameraid=\"c\" begintime=\"0\" endtime=\"0\" streamtype=\"2\" "
                           "diskid=\"\" size=\"0\" />\n  <BLOCK>\n    <List id=\"0\" streamid=\"0\" "
                           "recycleTimestamp=\"4294967295\" beginTimestamp=\"0\" endTimestamp=\"0\" isLocked=\"1\" />\n"
                           "  </BLOCK>\n</xml>\n";
    EXPECT_EQ(record, std::string(iscsi.getBody(), iscsi.getBodyLength()));
    CFLIscsiPlaybackByTimeRequest iscsiBack;
    ASSERT_EQ(0, iscsiBack.parseBody(record.data(), int(record.size())));
    EXPECT_EQ(2, iscsiBack.streamtype);
    ASSERT_EQ(1u, iscsiBack.blocks.size());
    EXPECT_EQ(4294967295u, iscsiBack.blocks[0].recycleTimestamp);
    // "other" and "BLOCK" are each optional: what is missing changes nothing,
    // records are appended; a text without "xml" or an "other" short of an
    // attribute fails.
    struct Case {
        const char* text;
        int result;
        uint32_t id;
        size_t blocks;
    } cases[] = {
        {"<xml><BLOCK/></xml>", 0, 1, 1},
        {"<xml/>", 0, 1, 1},
        {"<xml><other id=\"9\" cameraid=\"k\" begintime=\"1\" endtime=\"2\" streamtype=\"3\" diskid=\"d\" "
         "size=\"4\"/></xml>",
         0, 9, 1},
        {"<xml><BLOCK><List id=\"7\" streamid=\"1\" recycleTimestamp=\"2\" beginTimestamp=\"3\" endTimestamp=\"4\" "
         "isLocked=\"0\"/></BLOCK></xml>",
         0, 1, 2},
        {"<other id=\"5\"/>", -1, 1, 1},
        {"<xml><other id=\"5\"/></xml>", -1, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CFLIscsiPlaybackByTimeRequest back;
        ASSERT_EQ(0, back.parseBody(record.data(), int(record.size())));
        EXPECT_EQ(c.result, back.parseBody(c.text, int(strlen(c.text))));
        EXPECT_EQ(c.id, back.id);
        EXPECT_EQ(c.blocks, back.blocks.size());
    }
    CFLIscsiPlaybackByTimeRequest otherOnly;
    const char* other = "<xml><other id=\"9\" cameraid=\"k\" begintime=\"1\" endtime=\"2\" streamtype=\"3\" "
                        "diskid=\"d\" size=\"4\"/></xml>";
    ASSERT_EQ(0, otherOnly.parseBody(other, int(strlen(other))));
    EXPECT_STREQ("k", otherOnly.cameraid);
    EXPECT_STREQ("d", otherOnly.diskid);
    EXPECT_EQ(4u, otherOnly.size);
    EXPECT_TRUE(otherOnly.blocks.empty());
}

TEST(RecordTalkTime, RoundTrips)
{
    {
        CFLFunRecordFileNotifyResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLFunSavePicInfoRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLFunSavePicInfoResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLSnapRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLFUNStartAlarmRecordResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLStartRecordRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLStartRecordResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLStartSnapTaskRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLStartSnapTaskResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLReportRunningStatResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLStartPlaybackRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLStartPlaybackResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLStartTalkRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLStartTalkResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLStopIscsiPlaybackRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLStopIscsiPlaybackResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLStopPlaybackRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLStopPlaybackResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLStopRecordRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLStopRecordResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLStopRecordPlanRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLStopRecordPlanResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLStopTalkRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLStopTalkResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLFUNSystemAlarmRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLFUNSystemAlarmResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLUpdatePlanStorageRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLUpdatePlanStorageResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLTimePlayRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLTimePlayResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLIscsiPlaybackByTimeResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLTimeSyncRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLTimeSyncResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLTimingDvrRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLTimingDvrResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLUnregisterFromBlsResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLGetDactylogramRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLGetDactylogramResponse m;
        sstest::roundTrip(m);
    }

    CFLFunRecordFileNotifyRequest out;
    out.recordDBID = -9;
    out.AlarmID = {"x", "y", "z"};
    out.alarmTime = 4;
    out.setServer("127.0.0.1", 9000);
    ASSERT_EQ(0, out.encode());
    int rc = 0;
    CFLMessage* in = cutest::receive(cutest::wire(out), rc);
    auto* got = dynamic_cast<CFLFunRecordFileNotifyRequest*>(in);
    ASSERT_TRUE(got);
    EXPECT_EQ(-9, got->recordDBID);
    EXPECT_EQ(out.AlarmID, got->AlarmID);
    EXPECT_EQ(4u, got->alarmTime);
    in->release();
}
