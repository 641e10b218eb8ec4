// Disc-burner, encode-plan, client-alarm, alarm-host, PTZ-configuration,
// focus, meter-control, face and intelligent-video query requests: bodies
// written out by hand, reading rules, and round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/messages/CFLCUControlAlarmHost.h"
#include "protocol/messages/CFLCUControlDevBurner.h"
#include "protocol/messages/CFLCUDoFindFace.h"
#include "protocol/messages/CFLCUDoFindIvsfAlarm.h"
#include "protocol/messages/CFLCUFocuseControl.h"
#include "protocol/messages/CFLCUGetDevBurnerCDState.h"
#include "protocol/messages/CFLCUGetDevBurnerInfo.h"
#include "protocol/messages/CFLCUGetEncodePlan.h"
#include "protocol/messages/CFLCUGetFocuseControlValue.h"
#include "protocol/messages/CFLCUGetPtzCfg.h"
#include "protocol/messages/CFLCUReportAlarmHostStatus.h"
#include "protocol/messages/CFLCUSetBurnRecordFormat.h"
#include "protocol/messages/CFLCUSetEncodePlan.h"
#include "protocol/messages/CFLCUStartFindIvsfAlarm.h"
#include "protocol/messages/CFLCUStopFindFace.h"
#include "protocol/messages/CFLCUStopFindIvsfAlarm.h"
#include "protocol/messages/CFLClientAlarm.h"
#include "protocol/messages/CFLMCDDevControl.h"

namespace {

template <class M>
std::string body(M& m)
{
    return cutest::bodyOf(msgkit::encoded(m));
}

} // namespace

TEST(BurnerFaceAlarmHost, RequestBodies)
{
    struct Case {
        std::string body;
        const char* expect;
    } cases[] = {
        {[] {
             CFLClientAlarmRequest m;
             strcpy(m.deviceId, "d");
             m.clientID = 4;
             return body(m);
         }(),
         "deviceId=d&messageData=&type=0&status=0&channel=0&alarmTime=0&clientID=4"},
        {[] {
             CFLCUControlDevBurnerRequest m;
             m._burnerMask = 3;
             return body(m);
         }(),
         "_deviceId=&_controlType=0&_channelMask=0&_emMode=0&_emPack=0&_burntype=0&_startTime=0&_endTime=0&_burnerMask="
         "3"},
        {[] {
             CFLCUGetDevBurnerCDStateRequest m;
             m._burnerId = 2;
             return body(m);
         }(),
         "_deviceId=&_burnerId=2"},
        {[] {
             CFLCUGetDevBurnerInfoRequest m;
             strcpy(m._deviceId, "b");
             return body(m);
         }(),
         "_deviceId=b"},
        {[] {
             CFLCUGetEncodePlanRequest m;
             m._capacity = 9;
             return body(m);
         }(),
         "_devId=&_channel=0&_expectTime=0&_capacity=9"},
        {[] {
             CFLCUSetEncodePlanRequest m;
             m._bitRate = 512;
             return body(m);
         }(),
         "_devId=&_channel=0&_expectTime=0&_encodeType=&_bitRate=512"},
        {[] {
             CFLCUSetBurnRecordFormatRequest m;
             strcpy(m.format, "MP4");
             return body(m);
         }(),
         "id=&format=MP4&reserved=0"},
        {[] {
             CFLCUControlAlarmHostRequest m;
             m.controlType = 2;
             return body(m);
         }(),
         "deviceId=&channel=0&controlType=2"},
        {[] {
             CFLCUReportAlarmHostStatusRequest m;
             m.time = 7;
             return body(m);
         }(),
         "deviceId=&channel=0&status=0&time=7"},
        {[] {
             CFLCUGetPtzCfgRequset m;
             strcpy(m.devCode, "p");
             return body(m);
         }(),
         "devCode=p&channelNo=0"},
        {[] {
             CFLCUGetFocuseControlValueRequest m;
             m.channelno = 1;
             return body(m);
         }(),
         "id=&channelno=1"},
        {[] {
             CFLCUFocuseControlRequest m;
             m.focus = 0.5f;
             m.zoom = 2;
             return body(m);
         }(),
         "focuseControl=0&id=&focus=0.500000&zoom=2.000000&channelno=0"},
        {[] {
             CFLMCDDevControlRequest m;
             strcpy(m.param, "on");
             return body(m);
         }(),
         "id=&_ctrID=&label=&op=0&param=on"},
        {[] {
             CFLCUDoFindFaceRequest m;
             m._needCount = 20;
             return body(m);
         }(),
         "_devId=&_querySequence=0&_beginNum=0&_needCount=20"},
        {[] {
             CFLCUStopFindFaceRequest m;
             m._querySequence = 5;
             return body(m);
         }(),
         "_devId=&_querySequence=5"},
        {[] {
             CFLCUStartFindIvsfAlarmRequest m;
             m._endTime = -1;
             return body(m);
         }(),
         "_devId=&_address=&_startTime=0&_endTime=-1&_alarmType=0"},
        {[] {
             CFLCUDoFindIvsfAlarmRequest m;
             return body(m);
         }(),
         "_devId=&_querySequence=0&_beginNum=0&_needCount=0"},
        {[] {
             CFLCUStopFindIvsfAlarmRequest m;
             return body(m);
         }(),
         "_devId=&_querySequence=0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expect, c.body);

    CFLCUReportAlarmHostStatusRequest in;
    std::string b =
        cutest::request("CU_ReportAlarmHostStatus", " status = 3 &deviceId=" + std::string(70, 'd') + "&Channel=9");
    ASSERT_LT(0, in.decode(b.data(), int(b.size())));
    EXPECT_EQ(3u, in.status);
    EXPECT_EQ(63u, strlen(in.deviceId));
    EXPECT_EQ(0u, in.channel);
    CFLCUFocuseControlRequest focus;
    std::string fb = cutest::request("focuseControl", "focus=1.25&zoom=x");
    ASSERT_LT(0, focus.decode(fb.data(), int(fb.size())));
    EXPECT_FLOAT_EQ(1.25f, focus.focus);
    EXPECT_FLOAT_EQ(0.0f, focus.zoom);
    CFLClientAlarmRequest shortBody;
    std::string sb = cutest::request("CU_ClientAlarm", "type=1", "application/octet-stream", 40);
    EXPECT_EQ(-1, shortBody.decode(sb.data(), int(sb.size())));
}

TEST(BurnerFaceAlarmHost, RoundTrips)
{
    {
        CFLClientAlarmRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUControlDevBurnerRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUGetDevBurnerCDStateRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUGetDevBurnerInfoRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUGetEncodePlanRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUSetEncodePlanRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUSetBurnRecordFormatRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUControlAlarmHostRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUReportAlarmHostStatusRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUGetPtzCfgRequset m;
        sstest::roundTrip(m);
    }
    {
        CFLCUGetFocuseControlValueRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUFocuseControlRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLMCDDevControlRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUDoFindFaceRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUStopFindFaceRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUStartFindIvsfAlarmRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUDoFindIvsfAlarmRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUStopFindIvsfAlarmRequest m;
        sstest::roundTrip(m);
    }
}
