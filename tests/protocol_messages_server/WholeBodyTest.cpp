// Whole bodies of fresh messages, every key in its place: checkpoint alarms,
// surveys, alarm schemes, organisation and operation reports, interrogation
// records, channel rights and the count-and-data bodies.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/messages/CFLAddTFZDevice.h"
#include "protocol/messages/CFLCUBatchGetStatus.h"
#include "protocol/messages/CFLCUCarInfo.h"
#include "protocol/messages/CFLCUDeviceModifyMessage.h"
#include "protocol/messages/CFLCUDeleteSchemeInfo.h"
#include "protocol/messages/CFLCUDpAlarm.h"
#include "protocol/messages/CFLCUGetEmapInfo.h"
#include "protocol/messages/CFLCUGetSchemeInfo.h"
#include "protocol/messages/CFLCUGetTVWallConfig.h"
#include "protocol/messages/CFLCUMfAlarm.h"
#include "protocol/messages/CFLCUOperationReport.h"
#include "protocol/messages/CFLCUOrgMessage.h"
#include "protocol/messages/CFLCUQueryInterrogationCaseInfo.h"
#include "protocol/messages/CFLCUQueryRecordByAlarmInfo.h"
#include "protocol/messages/CFLCUSaveInterrogationCaseInfo.h"
#include "protocol/messages/CFLCUSaveInterrogationInfo.h"
#include "protocol/messages/CFLCUSaveInterrogationPersonInfo.h"
#include "protocol/messages/CFLCUSaveSchemeFile.h"
#include "protocol/messages/CFLCUStopCarInfo.h"
#include "protocol/messages/CFLCUWantedAlarm.h"
#include "protocol/messages/CFLCuGetSchemeList.h"
#include "protocol/messages/CFLFUNBatchSurvey.h"
#include "protocol/messages/CFLFUNSingleSurAdd.h"
#include "protocol/messages/CFLFUNSingleSurMod.h"
#include "protocol/messages/CFLFunGetTVWallConfig.h"
#include "protocol/messages/CFLGetChnRight.h"
#include "protocol/messages/CFLIvsAlarmWithPic.h"
#include "protocol/messages/CFLOption.h"
#include "protocol/messages/CFLSaveDomainFile.h"
#include "protocol/messages/CFL_NotifyPoliceSurvery.h"

namespace {

template <class M>
std::string body()
{
    M m;
    return cutest::bodyOf(msgkit::encoded(m));
}

template <class M>
std::string built()
{
    M m;
    EXPECT_EQ(0, m.buildBody());
    return std::string(m.getBody(), size_t(m.getBodyLength()));
}

template <class M>
std::string xmlBody()
{
    M m;
    return cutest::bodyOf(msgkit::encoded(m));
}

struct Case {
    const char* name;
    std::function<std::string()> run;
    const char* expect;
};

} // namespace

TEST(WholeBody, FreshRequestsWriteEveryKeyInOrder)
{
    const Case cases[] = {
        {"cuDpAlarm", body<CFLCUDpAlarmRequest>,
         "type=0&status=0&channelno=0&alarmLevel=0&alarmTime=0&devtype=0&id=&ptsIp=&ptsIpy=&carNumColor=0&"
         "carColor=0&logo=0&wayNo=0&picGroupStoreID=0&isNeedStore=1&isStored=0&img0Path=&img1Path=&img2Path=&"
         "img3Path=&img4Path=&img5Path=&picPort=0&picPorty=0&message=&_szCameraId=&_szDeviceName=&"
         "_szDeviceChnName=&_szCarNum=&_nCarType=0&_nCarSpeed=0&_nCarLen=0&_nCardirect=0&_nMaxSpeed=0&"
         "_nMinSpeed=0&_nRtPlate0=0&_nRtPlate1=0&_nRtPlate2=0&_nRtPlate3=0"},
        {"cuWantedAlarm", body<CFLCUWantedAlarmRequest>,
         "type=0&status=0&channelno=0&alarmLevel=0&alarmTime=0&devtype=0&id=&ptsIp=&ptsIpy=&surveyId=&optOrg=&"
         "captureOrg=&opteUser=&optAlart=0&optLevel=0&optState=0&carType=0&carTypeName=&carNum=&carNumColor=0&"
         "carLicenName=&carNumType=0&carnoTypeName=&carColor=0&carPower=&carLen=0&frameNo=&bckColor=0&optType=0&"
         "beginDate=0&endDate=0&identify=&ownName=&ownAddr=&ownPhone=&optNote=&orderlyPhone=&linkMan=&"
         "linkmanPhone=&oriUrl=&picGroupStoreID=0&isNeedStore=1&isStored=0&logo=0&img0Path=&img1Path=&img2Path=&"
         "img3Path=&img4Path=&img5Path=&picPort=0&picPorty=0&message="},
        {"funSingleSurAdd", body<CFLFUNSingleSurAddRequest>,
         "optSurvet=&surveyId=0&optOrg=&captureOrg=&opteUser=&optAlart=0&optLevel=0&optState=0&carType=0&"
         "carTypeName=&carNum=&carNumColor=0&carLicenName=&carNumType=0&carnoTypeName=&carColor=0&carPower=&"
         "carLen=0&frameNo=&bckColor=0&optType=0&beginDate=0&endDate=0&identify=&ownName=&ownAddr=&ownPhone=&"
         "optNote=&orderlyPhone=&linkMan=&linkmanPhone=&oriUrl="},
        {"funSingleSurMod", body<CFLFUNSingleSurModRequest>,
         "optSurvet=&surveyId=0&optOrg=&captureOrg=&opteUser=&optAlart=0&optLevel=0&optState=0&carType=0&"
         "carTypeName=&carNum=&carNumColor=0&carLicenName=&carNumType=0&carnoTypeName=&carColor=0&carPower=&"
         "carLen=0&frameNo=&bckColor=0&optType=0&beginDate=0&endDate=0&identify=&ownName=&ownAddr=&ownPhone=&"
         "optNote=&orderlyPhone=&linkMan=&linkmanPhone=&oriUrl="},
        {"cuGetSchemeList", body<CFLCuGetSchemeListRequest>, "Param=0"},
        {"cuGetSchemeInfo", body<CFLCUGetSchemeInfoRequest>, "id=0"},
        {"deleteSchemeInfo", body<CFLCUDeleteSchemeInfoRequest>, "id=0&Param=0"},
        {"cuOrgMessage", body<CFLCUOrgMessageRequest>,
         "regionOpt=0&op=0&parentId=0&id=0&name=&type=&encode=&mem=&lastencode=&parentencode=&coding="},
        {"cuOperationReport", body<CFLCUOperationReportRequest>,
         "userId=0&username=&ip=&logintime=0&optime=0&optype=0&opvalue=0&message="},
        {"queryInterrogationCase", body<CFLCUQueryInterrogationCaseInfoRequest>,
         "m_dbOperator=0&m_CaseID=&m_CaseName=&m_CaseReason=&m_CaseDepartment=&m_CaseUnderTaker=&m_PersonName=&"
         "m_InterrogateType=&m_InterrogateAddr=&m_InterrogateName=&m_InterrogateDept=&m_InterrogatePerson=&"
         "m_InterrogateStartTime=0&m_InterrogateEndTime=0&m_CaseSeq=0&m_CaseReferPerson=&m_CaseRemark=&"
         "m_CaseRecordName=&m_CDID=&m_RecordPerson=&m_DevID=&m_caseChargeCode=&m_trialType=0&m_guid=&"
         "m_channelNum=0"},
        {"interrogationCase", body<CFLCUSaveInterrogationCaseInfoRequest>,
         "m_Id=0&m_dbOperator=0&m_CaseID=&m_CaseName=&m_CaseReason=&m_CaseDep=&m_CaseUnderTaker=&m_CaseRemark=&"
         "m_CaseSeq=0&m_CaseReferPerson=&m_CaseRecordName=&"},
        {"interrogationPerson", body<CFLCUSaveInterrogationPersonInfoRequest>,
         "m_Id=0&m_Age=0&m_Sex=0&m_dbOperator=0&m_CaseID=&m_Name=&m_Type=&m_TrialSeq=0&m_TrialObjIDCard=&"
         "m_TrialObjNation=&m_TrialObjBirthDay=&m_TrialObjAddr=&m_TrialObjWorkUnits=&m_TrialObjTelephone=&"},
        {"getChnRight", body<CFLGetChnRightRequest>, "type=0&unitId=0&channelno=0&id=&userId=0"},
        {"queryRecordByAlarmInfo", body<CFLCUQueryRecordByAlarmInfoRequest>, "AlarmID=&DeviceID="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expect, c.run()) << c.name;
}

TEST(WholeBody, FreshOwnedBodiesEndInTheirData)
{
    const Case cases[] = {
        {"funBatchSurvey", built<CFLFUNBatchSurveyRequest>, "optSurvet=&surComplete=0&surNum=0&count=0&data="},
        {"funSaveDomainFile", built<CFLSaveDomainFileRequest>,
         "srcId=0&srcType=0&server=0&type=0&name=&authString=&count=0&data="},
        {"NotifyPoliceSurvery", built<CFL_NotifyPoliceSurveryRequest>, "_opreateType=0&data="},
        {"cuGetSchemeInfo answer", built<CFLCUGetSchemeInfoResponse>,
         "id=0&schemename=&templateid=0&desc=&status=0&size=0&xml="},
        {"saveSchemeFile", built<CFLCUSaveSchemeFileRequest>,
         "id=0&templateid=0&schemename=&desc=&status=0&Param=0&count=0&data="},
        {"cuIVSAlarmWithPic", built<CFLIvsAlarmWithPicRequest>,
         "type=0&status=0&channelno=0&alarmLevel=0&alarmTime=0&devtype=0&id=&ip=&alarmSeq=0&count=0&data=&"
         "picDataLen=0&picData="},
        {"interrogationInfo", built<CFLCUSaveInterrogationInfoRequest>,
         "m_Id=0&m_InterrogateSeq=0&m_InterrogateStarttime=0&m_InterrogateEndtime=0&_len=0&m_InterrogateRoomId=0&"
         "m_InterroagionStatus=0&m_dbOperator=0&m_CaseID=&m_InterrogateType=&m_InterrogateAddress=&"
         "m_InterrogateName=&m_InterrogateDep=&m_InterrogatePerson=&m_NotePerson=&m_RecordPerson=&m_CDID=&_data="},
        {"batchGetStatus", built<CFLCUBatchGetStatusRequest>, "count=0&data="},
        {"batchGetStatus answer", built<CFLCUBatchGetStatusResponse>, "count=0&data="},
        {"getTVWallConfigInfoVMS", built<CFLFunGetTVWallConfigRequest>, "count=0&data="},
        {"getTVWallConfigInfo", built<CFLCUGetTVWallConfigRequest>, "parm1=0&strmsg1=&count=0&data="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expect, c.run()) << c.name;
}

TEST(WholeBody, FreshAnswersPrintEveryElementInOrder)
{
    const Case cases[] = {
        {"getChnRight", xmlBody<CFLGetChnRightResponse>,
         "<body>\n  <time>0</time>\n  <level>0</level>\n  <statusRight>0</statusRight>\n"
         "  <useless></useless>\n</body>\n"},
        {"getTVWallConfigInfo", xmlBody<CFLCUGetTVWallConfigResponse>,
         "<body>\n  <parm1>0</parm1>\n  <strmsg1></strmsg1>\n</body>\n"},
        {"saveSchemeFile", xmlBody<CFLCUSaveSchemeFileResponse>, "<body>\n  <id>0</id>\n</body>\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(msgkit::kXmlDecl + c.expect, c.run()) << c.name;
}

namespace {

template <class M>
int decodeBytes(M& m, const std::string& bytes)
{
    return m.decode(bytes.data(), int(bytes.size()));
}

} // namespace

TEST(WholeBody, ReadersKeepTheirLimitsAndDefaults)
{
    // Keys match whole and are trimmed; "streamtype" is not a "type".
    CFLCUCarInfoRequest car;
    ASSERT_LT(0, decodeBytes(car, cutest::request("cuStartCarInfo", " type = 4 &typex=5&streamtype= 6&cameraidx=z")));
    EXPECT_EQ(4u, car.type);
    EXPECT_EQ(6u, car.streamtype);
    EXPECT_STREQ("", car.cameraid);

    // The optional pair is cut to its 192-byte scratch.
    memset(car.msg1, 'x', 1000);
    EXPECT_EQ("cameraid=&type=4&streamtype=6&msg1=" + std::string(191 - 5, 'x'), cutest::bodyOf(msgkit::encoded(car)));

    CFLCUStopCarInfoRequest stop;
    ASSERT_LT(0, decodeBytes(stop, cutest::request("cuStopCarInfo", "session=12&useless=abcdef")));
    EXPECT_EQ(12u, stop.session);
    EXPECT_STREQ("abc", stop.useless());

    // The narrow elements of the start answer keep their low bits.
    CFLCUCarInfoResponse answer;
    const std::string all = "<body><port>1</port><type>65534</type><rate>65535</rate><stum>300</stum>"
                            "<protocol>2</protocol><stumport>3</stumport><model>4</model><manufacturer>5"
                            "</manufacturer><session>6</session><token>7</token><ip>i</ip><url>u</url>"
                            "<username>n</username><password>p</password></body>";
    ASSERT_LT(0, decodeBytes(answer, cutest::response("cuStartCarInfo", all)));
    EXPECT_EQ(-2, answer.type);
    EXPECT_EQ(-1, answer.rate);
    EXPECT_EQ(44, answer.stum);
    EXPECT_EQ(6u, answer.session);
    EXPECT_STREQ("p", answer.password);
    // The last element read missing: -1, the others already read.
    CFLCUCarInfoResponse noPassword;
    std::string cut = all;
    cut.erase(cut.find("<password>"), strlen("<password>p</password>"));
    EXPECT_EQ(-1, decodeBytes(noPassword, cutest::response("cuStartCarInfo", cut)));
    EXPECT_STREQ("n", noPassword.username);
    EXPECT_EQ(7u, noPassword.token);

    // Dates are read as signed 64-bit numbers.
    CFLCUWantedAlarmRequest wanted;
    ASSERT_LT(0, decodeBytes(wanted, cutest::request("cuWantedAlarm", "beginDate=5000000000&endDate=-1&linkMan=" +
                                                                          std::string(20, 'l'))));
    EXPECT_EQ(5000000000ull, wanted.beginDate);
    EXPECT_EQ(~0ull, wanted.endDate);
    EXPECT_EQ(std::string(15, 'l'), wanted.linkMan);
    EXPECT_EQ(1u, wanted.isNeedStore);

    // The coding is read from "codeing" only.
    CFLCUOrgMessageRequest org;
    strcpy(org.info->coding, "old");
    ASSERT_LT(0, decodeBytes(org, cutest::request("cuOrgMessage", "coding=new&mem=m&id=3")));
    EXPECT_STREQ("old", org.info->coding);
    EXPECT_STREQ("m", org.info->mem);
    EXPECT_EQ(3u, org.info->id);
    ASSERT_LT(0, decodeBytes(org, cutest::request("cuOrgMessage", "codeing=new")));
    EXPECT_STREQ("new", org.info->coding);

    CFLCUSaveInterrogationPersonInfoRequest person;
    person.m_Sex = -1;
    EXPECT_NE(std::string::npos, cutest::bodyOf(msgkit::encoded(person)).find("&m_Sex=4294967295&"));
    ASSERT_LT(0, decodeBytes(person, cutest::request("interrogationPerson", "m_Sex=300&")));
    EXPECT_EQ(44, person.m_Sex);

    CFLCUQueryRecordByAlarmInfoRequest record;
    ASSERT_LT(0, decodeBytes(record, cutest::request("queryRecordByAlarmInfo",
                                                     "AlarmID=" + std::string(100, 'a') + "&DeviceID=d")));
    EXPECT_EQ(std::string(63, 'a'), record.AlarmID);
    EXPECT_STREQ("d", record.DeviceID);
}

TEST(WholeBody, AnswersWithOptionalElements)
{
    // Only "statusRight" is required; the 64-bit value stays whole.
    CFLGetChnRightResponse right;
    right.time = 5;
    ASSERT_LT(0, decodeBytes(right, cutest::response("getChnRight", "<body><statusRight>4294967296</statusRight>"
                                                                    "<level>2</level></body>")));
    EXPECT_EQ(4294967296ull, right.statusRight);
    EXPECT_EQ(5u, right.time);
    EXPECT_EQ(2u, right.level);
    EXPECT_EQ(-1, decodeBytes(right, cutest::response("getChnRight", "<body><time>1</time></body>")));
    EXPECT_EQ(1u, right.time);

    CFLCUGetTVWallConfigResponse wall;
    wall.parm1 = 9;
    ASSERT_LT(0, decodeBytes(wall, cutest::response("getTVWallConfigInfo", "<body><strmsg1>4,</strmsg1></body>")));
    EXPECT_EQ(9u, wall.parm1);
    EXPECT_STREQ("4,", wall.strmsg1);
    EXPECT_EQ(-1, decodeBytes(wall, cutest::response("getTVWallConfigInfo", "<body><parm1>3</parm1></body>")));
    EXPECT_EQ(3u, wall.parm1);

    CFLCUGetEmapInfoResponse emap;
    ASSERT_LT(0, decodeBytes(emap, cutest::response("getEmapInfo", "<body><ip>1.2.3.4</ip><port>-5</port><addr>" +
                                                                       std::string(300, 'a') + "</addr></body>")));
    EXPECT_STREQ("1.2.3.4", emap.ip);
    EXPECT_EQ(-5, emap.port);
    EXPECT_EQ(std::string(300, 'a'), emap.addr);
}

TEST(WholeBody, LongAlarmsStayInsideTheBodyBuffer)
{
    CFLCUDpAlarmRequest dp;
    CFLCUWantedAlarmRequest wanted;
    for (char* path : {dp.img0Path, dp.img1Path, dp.img2Path, dp.img3Path, dp.img4Path, dp.img5Path, wanted.img0Path,
                       wanted.img1Path, wanted.img2Path, wanted.img3Path, wanted.img4Path, wanted.img5Path})
        memset(path, 'p', 1023);
    memset(dp.message, 'm', 4095);
    memset(wanted.message, 'm', 4095);
    const std::string db = cutest::bodyOf(msgkit::encoded(dp));
    EXPECT_EQ(8191u, db.size());
    EXPECT_EQ(0u, db.find("type=0&status=0&"));
    EXPECT_EQ(8191u, cutest::bodyOf(msgkit::encoded(wanted)).size());

    CFLAddTFZDeviceRequset tfz;
    for (auto& name : tfz.chnlname)
        memset(name, 'c', 255);
    const std::string tb = cutest::bodyOf(msgkit::encoded(tfz));
    EXPECT_EQ(8191u, tb.size());
    EXPECT_EQ(std::string::npos, tb.find("channelno="));
}

TEST(WholeBody, NumbersThatAreNoNumbersReadAsZero)
{
    CFLCUMfAlarmRequest mf;
    mf.alarmLevel = 7;
    ASSERT_LT(0, decodeBytes(mf, cutest::request("cuMfAlarm", "alarmLevel=abc&alarmTime=12x&channelno=")));
    EXPECT_EQ(0u, mf.alarmLevel);
    EXPECT_EQ(12u, mf.alarmTime);
    EXPECT_EQ(0, mf.channelno);
}

TEST(WholeBody, DataBodiesKeepTheirValuesAsSent)
{
    // Three bytes and no picture: a Base64 text of 4, and an empty picture last.
    CFLIvsAlarmWithPicRequest ivs;
    ivs.setData("abc", 3);
    ASSERT_EQ(0, ivs.buildBody());
    const std::string ib(ivs.getBody(), ivs.getBodyLength());
    EXPECT_EQ("type=0&status=0&channelno=0&alarmLevel=0&alarmTime=0&devtype=0&id=&ip=&alarmSeq=0&count=4&"
              "data=YWJj&picDataLen=0&picData=",
              ib);
    CFLIvsAlarmWithPicRequest back;
    ASSERT_EQ(0, back.parseBody(ib.c_str(), uint32_t(ib.size())));
    ASSERT_EQ(3u, back.getDataLength());
    EXPECT_EQ("abc", std::string(back.getData(), 3));
    EXPECT_EQ(0u, back.getPicDataLength());
    // Only keys are trimmed.
    const std::string blanks = " id = d &ip= 1.2.3.4 &type=2";
    ASSERT_EQ(0, back.parseBody(blanks.c_str(), uint32_t(blanks.size())));
    EXPECT_STREQ(" d ", back.id);
    EXPECT_STREQ(" 1.2.3.4 ", back.ip);
    EXPECT_EQ(2u, back.type);

    // "count" skips the blanks before its number; the data keeps its own.
    CFLCUBatchGetStatusResponse status;
    const char* counted = "count= 10&data= <a/> &x ";
    ASSERT_EQ(0, status.parseBody(counted, int(strlen(counted))));
    EXPECT_EQ(10u, status.getCount());
    EXPECT_STREQ(" <a/> &x ", status.getData());

    // Each pair of the TV-wall configuration is cut to 1023 characters.
    CFLCUGetTVWallConfigRequest wall;
    memset(wall.strmsg1, 's', 2000);
    ASSERT_EQ(0, wall.buildBody());
    EXPECT_EQ("parm1=0&strmsg1=" + std::string(1023 - 8, 's') + "count=0&data=", wall.getBody());
}

TEST(WholeBody, DeviceChangeWritesEveryAttribute)
{
    CFLCUDeviceModifyMessageRequest dev;
    dev.device.reset(new DeviceModifyInfo);
    ASSERT_EQ(0, dev.buildBody());
    EXPECT_EQ("xml=<device op=\"0\" id=\"\" name=\"\" desc=\"\" manufac=\"\" username=\"\" password=\"\" ip=\"\" "
              "port=\"0\" type=\"0\" model=\"\" channels=\"0\" alarms=\"0\" devDBId=\"0\" status=\"0\" orgCoding=\"\" "
              "loginType=\"0\" phyIp=\"\" phyPort=\"0\" regId=\"\" serverId=\"0\" assistStream=\"0\" encode=\"\" />\n",
              std::string(dev.getBody(), dev.getBodyLength()));
    DeviceModifyChannel c;
    c.dbid = 4000000000u;
    c.op = -2;
    dev.channels[0] = c;
    ASSERT_EQ(0, dev.buildBody());
    const std::string text(dev.getBody(), dev.getBodyLength());
    EXPECT_NE(std::string::npos,
              text.find("<channel dbid=\"4000000000\" channelid=\"\" title=\"\" type=\"0\" channelno=\"0\" devId=\"\" "
                        "domainid=\"0\" description=\"\" mcddeviceid=\"\" status=\"0\" gps=\"\" attr=\"\" isuse=\"0\" "
                        "sonattr=\"\" op=\"-2\" />"))
        << text;
}

TEST(WholeBody, ChangeNoticesComeFromTheClientUnit)
{
    EXPECT_EQ(7u, CFLCUOrgMessageRequest().unit());
    EXPECT_EQ(7u, CFLCUDeviceModifyMessageRequest().unit());
    // The map address asks with its URI alone and waits for a whole answer.
    CFLCUGetEmapInfoRequest emap;
    EXPECT_EQ("POST http://127.0.0.1:9000/getEmapInfo HTTP/1.1\r\nContent-Length: 0\r\n"
              "Content-Type: application/octet-stream\r\n"
              "CFL_Asynch:operation=getEmapInfo&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n",
              msgkit::encoded(emap));
    const std::string part = cutest::request("getEmapInfo", "ab", "application/octet-stream", 100);
    EXPECT_EQ(-1, decodeBytes(emap, part));

    // The TV-wall configuration travels behind a header with no URI of its own.
    CFLCUGetTVWallConfigRequest wall;
    EXPECT_EQ(0u, msgkit::encoded(wall).find("POST  HTTP/1.1\r\n"));
    EXPECT_EQ(-2, decodeBytes(wall, cutest::request("getTVWallConfigInfo", "ab", "application/octet-stream", 100)));
}

TEST(WholeBody, LongOptionDocumentIsCutAtTheBodyBuffer)
{
    CFLOptionRequest r;
    r.setName("SaveFileInfo");
    r.set("Json", std::string(9000, 'j').c_str());
    const std::string b = cutest::bodyOf(msgkit::encoded(r));
    EXPECT_EQ(8191u, b.size());
    EXPECT_EQ(0u, b.find("<?xml version=\"1.0\"?>\n<SaveFileInfo>\n\t<Json>jjj"));
}
