// Defaults and behaviour of the records the SDK core gives fields to.
#include "sdk/Src/PavoMessage.h"
#include "sdk/Src/PavoRecords.h"
#include <gtest/gtest.h>
#include <cstring>

using namespace Pavo;

namespace {
template <class T>
qbx::DRef<T> Make()
{
    return qbx::DRef<T>::adopt(new T());
}
} // namespace

TEST(Records, NetPduSetData)
{
    auto pdu = Make<NetPduMsg>();
    pdu->SetData(0, "abc");
    pdu->SetData(3, nullptr);
    pdu->SetData(-4, "abc");
    EXPECT_EQ(pdu->GetData(), nullptr);
    EXPECT_EQ(pdu->GetLength(), 0);

    const char first[] = {'x', 'y', 'z', 'w'};
    pdu->SetData(4, first);
    const char second[] = {'a', '\0', 'b'};
    pdu->SetData(3, second);
    ASSERT_EQ(pdu->GetLength(), 3);
    EXPECT_EQ(std::memcmp(pdu->GetData(), second, 3), 0);
    EXPECT_EQ(pdu->GetData()[3], '\0');
    EXPECT_EQ(pdu->nKind, PAVO_KIND_NOTIFY);
}

TEST(Records, SessionPduReleasesItsProtocolMessage)
{
    int released = 0;
    {
        auto pdu = Make<NetSessionOnPduMsg>();
        EXPECT_EQ(pdu->nCbValue1, -1);
        EXPECT_EQ(pdu->nCbValue2, -1);
        pdu->protocolMsg = std::shared_ptr<void>(&released, [](void* p) { ++*static_cast<int*>(p); });
    }
    EXPECT_EQ(released, 1);
}

TEST(Records, InternalDefaults)
{
    auto rtst = Make<RtstMsg>();
    EXPECT_EQ(rtst->nKind, PAVO_KIND_REQUEST);
    EXPECT_EQ(rtst->playType, 1);
    EXPECT_EQ(rtst->reqType, 0);
    EXPECT_EQ(rtst->playMode, 1);
    EXPECT_FLOAT_EQ(rtst->speed, 1.0f);
    EXPECT_EQ(rtst->destTransport, 1);
    EXPECT_FALSE(rtst->hasSuffix);
    EXPECT_EQ(rtst->destPort, 0);

    auto query = Make<QueryDevServerMsg>();
    EXPECT_EQ(query->nKind, PAVO_KIND_REQUEST);
    EXPECT_EQ(query->nQueryMode, 2);
    EXPECT_EQ(query->nFlag, 1);
    EXPECT_EQ(query->nServerType, 0);

    auto hb = Make<CheckHBMsg>();
    for (unsigned char b : hb->data)
        EXPECT_EQ(b, 0);

    struct KindCase {
        int id;
        int kind;
    };
    const KindCase kinds[] = {{5101, 2}, {5102, 0}, {5103, 2}, {5104, 2}, {5105, 2}, {5106, 2},
                              {5107, 0}, {5108, 0}, {5109, 2}, {5110, 2}, {5111, 2}, {5112, 2},
                              {5113, 0}, {5114, 2}, {5115, 2}, {5116, 2}, {5125, 2}};
    for (const KindCase& k : kinds)
        EXPECT_EQ(PavoMessage::Create(k.id)->GetInnerMsg()->nKind, k.kind) << k.id;
}

TEST(Records, LinkAndMediaDefaults)
{
    auto fwd = Make<OpenVideoExMsgEx>();
    EXPECT_EQ(fwd->bForward, 0);
    EXPECT_EQ(fwd->nForwardMode, 1);
    EXPECT_EQ(fwd->nSessionId, 0);
    EXPECT_EQ(fwd->nKind, PAVO_KIND_REQUEST);
    auto mgw = Make<OpenVideoExMgw>();
    EXPECT_EQ(mgw->nGatewayWord3, 0);
    EXPECT_EQ(mgw->nGatewayWord4, 1);
    EXPECT_EQ(mgw->nGatewayWord5, 256);
    EXPECT_EQ(mgw->nCmd, 153);
    auto pcs = Make<PcsLoginMsg>();
    EXPECT_EQ(pcs->nPort, 0);
    EXPECT_EQ(pcs->nReconnect, 0);
    EXPECT_STREQ(pcs->szUserName, "");
    auto stopTalk = Make<StopTalkExMsg>();
    EXPECT_EQ(stopTalk->nTalkType, 1);

    struct KindCase {
        int id;
        int kind;
    };
    const KindCase kinds[] = {{6, 1},   {10, 1},  {45, 1},  {54, 1},  {55, 1},  {56, 1},   {235, 2},
                              {236, 0}, {457, 0}, {701, 1}, {702, 0}, {703, 2}, {3002, 1}, {82, 2},
                              {102, 0}, {150, 0}, {153, 0}, {103, 0}, {304, 0}, {350, 0},  {305, 0},
                              {351, 0}, {306, 0}, {402, 0}, {403, 0}, {704, 0}, {705, 0}};
    for (const KindCase& k : kinds)
        EXPECT_EQ(PavoMessage::Create(k.id)->GetInnerMsg()->nKind, k.kind) << k.id;
}

TEST(Records, DeviceAndAlarmBusinessDefaults)
{
    auto count = Make<VideoAlarmCountMsg>();
    EXPECT_EQ(VideoAlarmDealState(count->nDealStateMask), -1);
    EXPECT_EQ(count->nSource, 1);
    EXPECT_EQ(count->nDevType, 2);
    EXPECT_EQ(count->nAlarmLevel, -1);
    EXPECT_EQ(count->nOrderType, -1);
    EXPECT_STREQ(count->szPlanName, "");

    struct Mask {
        int64_t mask;
        int32_t sent;
    };
    const Mask masks[] = {{16, 5}, {1, 1}, {0, 0}, {-1, -1}, {3, 2}, {int64_t(1) << 40, 41}};
    for (const Mask& m : masks)
        EXPECT_EQ(VideoAlarmDealState(m.mask), m.sent) << m.mask;

    auto defend = Make<DefendCustomerInfoMsg>();
    EXPECT_EQ(defend->nFlag, 0);
    EXPECT_STREQ(defend->szOrgCode, "");
    EXPECT_STREQ(defend->szCustomerCode, "");
    EXPECT_EQ(defend->nCustomerType, 0);
    EXPECT_EQ(defend->nBeginTime, 0);
    EXPECT_EQ(defend->nEndTime, 0);
    EXPECT_EQ(defend->nBeginIndex, 0);
    EXPECT_EQ(defend->nEndIndex, 0);

    EXPECT_STREQ(Make<VideoAlarmHostMsg>()->szUserId, "-1");
    EXPECT_STREQ(Make<CustomerInfoMsgEx>()->szUserId, "-1");
    EXPECT_EQ(Make<GetAlarmReDealTimeMsg>()->nReDealTime, 30);
    auto timeout = Make<ServiceTimeOutNotifyMsg>();
    EXPECT_EQ(timeout->nValue1, -1);
    EXPECT_EQ(timeout->nValue4, -1);

    auto ptz = Make<PtzDirectionMsg>();
    EXPECT_EQ(ptz->nParam, -1);
    EXPECT_EQ(ptz->nKind, PAVO_KIND_REQUEST);
    auto out = Make<PtzCtrlOutMsg>();
    EXPECT_EQ(out->nAction, 1);
    auto caseInfo = Make<WriteCaseInfoMsg>();
    EXPECT_EQ(caseInfo->nCaseLevel, -1);
    EXPECT_EQ(caseInfo->nCaseType, -1);
    EXPECT_EQ(caseInfo->nCaseClosed, 0u);
    for (int id : {624, 1617, 1618})
        EXPECT_EQ(static_cast<GeneralJsonTransportMsg*>(PavoMessage::Create(id)->GetInnerMsg())->transMode, 0) << id;
    EXPECT_EQ(static_cast<GeneralJsonTransportMsg*>(PavoMessage::Create(2)->GetInnerMsg())->transMode, -1);
    for (int id = 1102; id <= 1114; ++id) {
        if (id != 1111) {
            EXPECT_EQ(PavoMessage::Create(id)->GetInnerMsg()->nKind, 1) << id;
        }
    }
}

TEST(Records, PtzDefaults)
{
    EXPECT_EQ(Make<PtzLockCameraMsg>()->nLockCommand, 1);
    EXPECT_EQ(Make<PtzPrePointOperMsg>()->nOperType, 1);
    EXPECT_EQ(Make<PtzTimePrePointOperMsg>()->nOperType, 1);
    EXPECT_EQ(Make<FocuseControlMsg>()->nMode, -1);
    auto fish = Make<FishEyeControlMsg>();
    EXPECT_EQ(fish->nChannel, -1);
    EXPECT_EQ(fish->nCommand, -1);
    EXPECT_EQ(fish->nWindowId, -1);
    EXPECT_EQ(fish->nParam1, -1);
    auto mount = Make<FishEyeSetInfoMsg>();
    EXPECT_EQ(mount->nMountMode, -1);
    EXPECT_EQ(mount->nCalibrateMode, -1);
    auto note = Make<PtzNotifyMsg>();
    EXPECT_EQ(note->nChannelNo, -1);
    EXPECT_EQ(note->nLevel, 255);
    EXPECT_EQ(Make<ChnlStatusNotifyMsg>()->nStatus, 2);
    EXPECT_EQ(Make<DevStatusNotifyMsg>()->nStatus, 2);
    EXPECT_EQ(Make<DevStatusNotifyMsg>()->nReporter, 1);
    EXPECT_EQ(Make<PtzCruiseQueryMsg>()->nUserId, -1);
    EXPECT_EQ(sizeof(PtzPointEntry), 36u);
    EXPECT_EQ(sizeof(PtzTimePointEntry), 100u);

    struct KindCase {
        int id;
        int kind;
    };
    const KindCase kinds[] = {{203, 0}, {204, 0}, {206, 0}, {209, 0}, {218, 0}, {222, 2}, {224, 2}, {227, 2},
                              {230, 2}, {237, 2}, {238, 2}, {240, 2}, {245, 2}, {246, 0}, {8, 2}};
    for (const KindCase& k : kinds)
        EXPECT_EQ(PavoMessage::Create(k.id)->GetInnerMsg()->nKind, k.kind) << k.id;

    auto cruise = Make<PtzSaveCruiseMsg>();
    cruise->cruiseXml.Set("<Cruise/>", 9);
    ASSERT_EQ(cruise->cruiseXml.Length(), 9);
    EXPECT_EQ(cruise->cruiseXml.Data()[9], '\0');
    cruise->cruiseXml.Set(nullptr, 4);
    EXPECT_EQ(cruise->cruiseXml.Data(), nullptr);
    EXPECT_EQ(cruise->cruiseXml.Length(), 0);
}

TEST(Records, MediaDefaults)
{
    EXPECT_EQ(Make<VideoExpctionMsg>()->nExceptionType, -1);
    EXPECT_EQ(Make<TalkExpctionMsg>()->nExceptionType, -1);
    EXPECT_EQ(Make<LockVideoMsg>()->nOperatorType, 1);
    EXPECT_EQ(Make<VideoRecordMsg>()->nRecordFlag, 1);
    EXPECT_EQ(Make<GetStreamUrlMsg>()->nTransType, 1);
    auto ext = Make<GetExternalStreamUrlMsg>();
    EXPECT_EQ(ext->nTrackId, 701);
    EXPECT_EQ(ext->nVcsVideoCodec, 1);
    EXPECT_EQ(ext->nVcsResolution, 1);
    auto query = Make<QueryRecordMsg>();
    EXPECT_EQ(query->nSource, 1);
    EXPECT_TRUE(query->pRecords.empty());
    RecordFileInfo entry;
    EXPECT_EQ(entry.nValue7, 1);
    EXPECT_EQ(Make<GetPbByTimeUrlMsg>()->nSource, 3);
    EXPECT_FLOAT_EQ(Make<ResumePlaybackMsg>()->fSpeed, 1.0f);
    EXPECT_FLOAT_EQ(Make<SetSpeedPlaybackMsg>()->fSpeed, 1.0f);
    EXPECT_EQ(Make<DataOverMsg>()->nDataOverType, 1);
    auto open = Make<OpenVideoExMsg>();
    EXPECT_EQ(open->nTrackId, 701);
    EXPECT_EQ(open->nTransType, 1);
    auto byTime = Make<StartPbByTimeExMsg>();
    EXPECT_EQ(byTime->nStreamType, 1);
    EXPECT_EQ(byTime->nSource, 1);
    EXPECT_EQ(Make<StartTalkExMsg>()->nAudioType, 1);

    struct KindCase {
        int id;
        int kind;
    };
    const KindCase kinds[] = {{104, 0}, {106, 2}, {108, 2}, {151, 0}, {154, 0}, {302, 0},
                              {311, 2}, {316, 2}, {321, 0}, {404, 0}, {406, 2}, {409, 0}};
    for (const KindCase& k : kinds)
        EXPECT_EQ(PavoMessage::Create(k.id)->GetInnerMsg()->nKind, k.kind) << k.id;
}

TEST(Records, GeneralDefaults)
{
    EXPECT_EQ(Make<GetGroupByTypeMsg>()->subType, 1);
    EXPECT_EQ(Make<GetGroupMsg>()->subType, 0);
    EXPECT_STREQ(Make<GetDeviceListMsg>()->orgCode, "");
    EXPECT_EQ(Make<GetDevicesInfoMsg>()->resultData, nullptr);
    EXPECT_EQ(PavoMessage::Create(66)->GetInnerMsg()->nKind, PAVO_KIND_REQUEST);
    EXPECT_EQ(PavoMessage::Create(46)->GetInnerMsg()->nKind, PAVO_KIND_NOTIFY);
    auto info = Make<GetServerInfoMsg>();
    EXPECT_STREQ(info->serverAddr, "");
    EXPECT_EQ(info->serverPort, 0);
    auto hd = Make<HDDevStatusMsg>();
    EXPECT_STREQ(hd->serverId, "");
    EXPECT_EQ(sizeof(hd->deviceId), 256u);
}

TEST(Records, AlarmDefaults)
{
    AlarmQueryParam cond;
    EXPECT_EQ(cond.nDealState, 16);
    EXPECT_EQ(cond.nSource, 1);
    EXPECT_EQ(cond.nDevType, 1);
    auto confirm = Make<ConfirmAlarmMsg>();
    EXPECT_EQ(confirm->stParam.nDealState, 16);
    EXPECT_EQ(confirm->stParam.nStatus, 1);
    auto request = Make<RequestAlarmMsg>();
    EXPECT_EQ(request->nChannelNo, -1);
    EXPECT_EQ(request->nAlarmType, -1);
    auto report = Make<ADSReportAlarmMsg>();
    EXPECT_EQ(report->nStatus, 1);
    EXPECT_EQ(report->nExtraFirst, -1);
    EXPECT_EQ(report->nExtraSecond, -1);
    auto transfer = Make<ADSTransferAlarmMsg>();
    EXPECT_EQ(transfer->nStatus, 1);
    EXPECT_EQ(transfer->nCmd, 470);
    EXPECT_EQ(Make<ClientAlarmToServerMsg>()->nStatus, 1);
    EXPECT_EQ(Make<QueryIvsfAlarmCountMsg>()->nAlarmType, -1);
    EXPECT_STREQ(Make<ExtractFacePicMsg>()->szServerId, "");

    struct KindCase {
        int id;
        int kind;
    };
    const KindCase kinds[] = {{452, 0}, {458, 2}, {459, 2},  {465, 2}, {467, 2},
                              {470, 0}, {476, 0}, {1702, 0}, {1710, 0}};
    for (const KindCase& k : kinds)
        EXPECT_EQ(PavoMessage::Create(k.id)->GetInnerMsg()->nKind, k.kind) << k.id;
}

TEST(Records, PeripheralDefaults)
{
    EXPECT_EQ(Make<SetAHostMsg>()->pesParam, 1);
    EXPECT_EQ(Make<SetDoorCmdMsg>()->pesParam, 0);
    auto ability = Make<QueryAHostAbilityMsg>();
    EXPECT_EQ(ability->abilityValue1, 1);
    EXPECT_EQ(ability->abilityFlag, 1);
    EXPECT_EQ(Make<AHostReportMsg>()->reportKind, 1);
    EXPECT_EQ(Make<DCtrlReportMsg>()->doorState, 2);
    EXPECT_EQ(Make<LinkResNotifyMsg>()->linkKind, 1);
    EXPECT_EQ(Make<SavePicUrlMsg>()->optType, 2);
    struct KindCase {
        int id;
        int kind;
    };
    const KindCase kinds[] = {{553, 0}, {558, 0}, {559, 2}, {563, 2}, {564, 2}, {565, 2},
                              {567, 0}, {568, 2}, {569, 0}, {572, 0}, {573, 2}};
    for (const KindCase& k : kinds)
        EXPECT_EQ(PavoMessage::Create(k.id)->GetInnerMsg()->nKind, k.kind) << k.id;
}

TEST(Records, ServiceAndBusinessDefaults)
{
    EXPECT_EQ(Make<QueryDiagnoseCountMsg>()->querySession, -1);
    EXPECT_EQ(Make<GetDiagnoseDateMsg>()->querySession, -1);
    EXPECT_EQ(Make<StopChnDiagnoseMsg>()->querySession, -1);
    EXPECT_EQ(Make<MatrixPlaybackControlMsg>()->port, -1);
    EXPECT_EQ(Make<ControlAlarmHostMsg>()->channel, -1);
    EXPECT_EQ(Make<ControlAlarmHostMsg>()->value, -1);
    EXPECT_EQ(Make<ReportAlarmHostStatusMsg>()->state, -1);
    EXPECT_EQ(Make<PowerEnergyCtrlMsg>()->label, 1);
    EXPECT_EQ(Make<PowerEnergyGetStatusMsg>()->label, 1);
    EXPECT_EQ(Make<QueryPEDataCountMsg>()->_type, -1);
    EXPECT_EQ(Make<QueryPEDataMsg>()->_type, -1);
    EXPECT_EQ(sizeof(Make<SmSSendMessageMsg>()->message), 2048u);
    struct KindCase {
        int id;
        int kind;
    };
    const KindCase kinds[] = {{1302, 0}, {1303, 1}, {1304, 2}, {1305, 2}, {1608, 2}, {1802, 0}, {1903, 0}};
    for (const KindCase& k : kinds)
        EXPECT_EQ(PavoMessage::Create(k.id)->GetInnerMsg()->nKind, k.kind) << k.id;
}

TEST(Records, ServerAndIntelligentDefaults)
{
    EXPECT_EQ(Make<QueryServerListMsg>()->level, 1);
    EXPECT_EQ(Make<GetIvsRuleMsg>()->value, -1);
    EXPECT_EQ(Make<IntelligentManualTrackMsg>()->object, -1);
    EXPECT_EQ(Make<IntelligentMasterSlaveTrackMsg>()->object, -1);
    EXPECT_EQ(sizeof(ServerStatusEntry::name), 150u);
    EXPECT_EQ(sizeof(ServerStatusEntry::organisation), 270u);
    EXPECT_EQ(PavoMessage::Create(1212)->GetInnerMsg()->nKind, PAVO_KIND_NOTIFY);
}

TEST(Records, TvWallDefaults)
{
    auto power = Make<TvWallPowerControlMsg>();
    EXPECT_EQ(power->tvWallDBId, -1);
    EXPECT_EQ(power->tvIndex, -1);
    EXPECT_EQ(Make<TvWallSNVDPlayPortMsg>()->port, -1);
    auto lock = Make<TvWallLockMsg>();
    EXPECT_EQ(lock->tvwallid, -1);
    EXPECT_EQ(lock->retaintime, -1);
    EXPECT_STREQ(lock->clientname, "");
    EXPECT_EQ(PavoMessage::Create(610)->GetInnerMsg()->nCmd, 610);
    // 606 is the scheme configuration slot 12 fills: a name and no configurations yet.
    auto scheme = Make<TvWallSchemeConfigMsg>();
    EXPECT_EQ(scheme->nKind, PAVO_KIND_REQUEST);
    EXPECT_STREQ(scheme->name, "");
    EXPECT_EQ(scheme->configCount, 0);
    EXPECT_TRUE(scheme->configs.empty());
    EXPECT_EQ(TvWallSchemeConfigEntry().data1Len, 0);
    EXPECT_EQ(PavoMessage::Create(622)->GetInnerMsg()->nKind, PAVO_KIND_NOTIFY);
}

TEST(Records, ExtraManagementDefaults)
{
    EXPECT_EQ(Make<StartRecordMsg>()->recordType, 1);
    auto tpl = Make<OperateOSDTemplatMsg>();
    EXPECT_EQ(tpl->templateId, -1);
    EXPECT_EQ(tpl->operationType, -1);
    EXPECT_EQ(tpl->messageType, -1);
    EXPECT_EQ(Make<GetHistoryOSDInfoMsg>()->type, -1);
    EXPECT_STREQ(Make<SendSMSMsg>()->serverId, "");
    EXPECT_EQ(PavoMessage::Create(1043)->GetInnerMsg()->nCmd, 1043);
    EXPECT_NE(dynamic_cast<DeviceRecord2PlatformMsg*>(PavoMessage::Create(1043)->GetInnerMsg()), nullptr);
    EXPECT_EQ(dynamic_cast<MServerBaseMsg*>(PavoMessage::Create(1023)->GetInnerMsg()), nullptr);
    EXPECT_EQ(PavoMessage::Create(1015)->GetInnerMsg()->nKind, PAVO_KIND_NOTIFY);
    EXPECT_EQ(PavoMessage::Create(1058)->GetInnerMsg()->nKind, PAVO_KIND_NOTIFY);
}

TEST(Records, SharingDefaults)
{
    EXPECT_EQ(Make<GetOrgTreeMsg>()->subType, -1);
    EXPECT_EQ(Make<GetNewsMsg>()->newsId, -1);
    auto log = Make<TalkLogMsg>();
    const int32_t expected[8] = {-1, 0, 1, 1, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(log->values[i], expected[i]) << i;
    for (int id : {1503, 1505, 1506, 1508, 1512, 1517, 1518})
        EXPECT_EQ(PavoMessage::Create(id)->GetInnerMsg()->nKind, PAVO_KIND_NOTIFY) << id;
}

TEST(Records, PrisonDefaults)
{
    EXPECT_EQ(Make<FtpSxMsg>()->operation, 2);
    auto control = Make<ControlDevBurnerMsg>();
    EXPECT_EQ(control->emMode, -1);
    EXPECT_EQ(control->emPack, -1);
    EXPECT_EQ(Make<GetDevBurnerCDStateMsg>()->burnerId, -1);
    EXPECT_EQ(Make<GetBurnStatusNotifyMsg>()->reserved, -1);
    EXPECT_EQ(sizeof(Make<SetDevBurnerHeaderMsg>()->header), 1996u);
    EXPECT_EQ(sizeof(Make<SetDevBurnerHeaderMsg>()->header2), 640u);
    struct KindCase {
        int id;
        int kind;
    };
    const KindCase kinds[] = {{1402, 0}, {1422, 0}, {1429, 2}, {1436, 2}, {1431, 0}};
    for (const KindCase& k : kinds)
        EXPECT_EQ(PavoMessage::Create(k.id)->GetInnerMsg()->nKind, k.kind) << k.id;
}

TEST(Records, GeneralUserAndConfigDefaults)
{
    EXPECT_EQ(Make<GetOwnerFileMsg>()->ownerId, -1);
    EXPECT_EQ(Make<SaveOwnerFileMsg>()->ownerId, -1);
    EXPECT_EQ(Make<SetSyncTimeMsg>()->syncEnable, 1);
    ShareVideoInfo share;
    EXPECT_EQ(share.shareParam1, 1);
    EXPECT_EQ(share.shareParam2, 1);
    EXPECT_EQ(Make<SetMaxPlayWndNumMsg>()->maxPlayWnd, 36);
    auto lock = Make<NotifyLockTvwallMsg>();
    EXPECT_EQ(lock->tvWallId, -1);
    EXPECT_EQ(lock->lockStatus, -1);
    EXPECT_EQ(lock->clientId, -1);
    for (int id : {20, 24, 25, 27, 28, 36, 37, 41, 47, 49, 52, 63, 620})
        EXPECT_EQ(PavoMessage::Create(id)->GetInnerMsg()->nKind, PAVO_KIND_NOTIFY) << id;
}

TEST(Records, PictureServerDefaults)
{
    EXPECT_EQ(Make<MfAlarmMsg>()->nType, 200);
    EXPECT_TRUE(Make<QueryAllWindingMsg>()->pWindings.empty());
    EXPECT_TRUE(Make<FaceDataOptMsg>()->jsonRequest.isNull());
    for (int id : {706, 719, 721, 722, 723, 725})
        EXPECT_EQ(PavoMessage::Create(id)->GetInnerMsg()->nKind, PAVO_KIND_NOTIFY) << id;
}

TEST(Records, TrafficRecords)
{
    auto query = Make<QueryTrafficViolationMsg>();
    ASSERT_NE(query->pViolation, nullptr);
    EXPECT_STREQ(query->pViolation->szViolationId, "");
    EXPECT_EQ(Make<PicDpAlarmMsg>()->alarm, nullptr);
    EXPECT_EQ(sizeof(TrafficViolationInfo::szOptNote), 255u);
    for (int id : {707, 708, 709, 711, 713, 714, 718})
        EXPECT_EQ(PavoMessage::Create(id)->GetInnerMsg()->nKind, PAVO_KIND_NOTIFY) << id;
    for (int id : {710, 716, 717})
        EXPECT_EQ(PavoMessage::Create(id)->GetInnerMsg()->nKind, PAVO_KIND_REQUEST) << id;
}

TEST(Records, DeviceAlarmAndEnergyReports)
{
    auto alarm = Make<GbtDeviceAlarmNotifyMsg>();
    EXPECT_EQ(dynamic_cast<GBTBaseMsg*>(static_cast<PavoCBMessage*>(alarm.get())), nullptr);
    EXPECT_EQ(sizeof(alarm->szAlarmDescription), 128u);
    EXPECT_TRUE(Make<PowerEnergyDataReportMsg>()->items.empty());
    EXPECT_EQ(PavoMessage::Create(1111)->GetInnerMsg()->nKind, PAVO_KIND_NOTIFY);
    EXPECT_EQ(PavoMessage::Create(2001)->GetInnerMsg()->nKind, PAVO_KIND_NOTIFY);
}
