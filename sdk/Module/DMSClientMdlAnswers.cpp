// Answers of the device management server beside the camera moves, the
// options it answers and sends on its own, and the reports it pushes
// (snapshot backups, burn states, alarm-host states).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/ChannelInfo.h"
#include "protocol/CFLMessage.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/messages/CFLCUQueryPersonCount.h"
#include "protocol/messages/CFLCUReportAlarmHostStatus.h"
#include "protocol/messages/CFLCUDetectFace.h"
#include "protocol/messages/CFLCUDoFindFace.h"
#include "protocol/messages/CFLCUDoFindIvsfAlarm.h"
#include "protocol/messages/CFLCUFaceData.h"
#include "protocol/messages/CFLCUGetDevBurnerCDState.h"
#include "protocol/messages/CFLCUGetDevBurnerInfo.h"
#include "protocol/messages/CFLCUGetEncodePlan.h"
#include "protocol/messages/CFLCUSetBurnRecordStatus.h"
#include "protocol/messages/CFLCUStartFindIvsfAlarm.h"
#include "protocol/messages/CFLCUStartQueryPersonCount.h"
#include "protocol/messages/CFLOption.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"

namespace Pavo {

namespace {

// Bytes of an answer body kept in a configuration text record.
const size_t kAnswerTextMax = 7167;

int FirstThree(const char* text)
{
    return std::atoi(std::string(text ? text : "").substr(0, 3).c_str());
}

template <size_t N>
void Copy(char (&to)[N], const char* from, size_t bound = N - 1)
{
    qbx::DStr::strcpy_x(to, std::min(N, bound + 1), from ? from : "");
}

// One person-count entry as little-endian fields: channel, rule name of
// 32 bytes, start, end, entered, exited, average and most inside.
std::vector<char> PersonEntry(const CuPersonCountRecord& p)
{
    std::vector<char> out;
    auto put = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(char((v >> (8 * i)) & 0xFF));
    };
    put(uint32_t(p.channel));
    char name[32] = {};
    qbx::DStr::strcpy_x(name, sizeof name, p.ruleName);
    out.insert(out.end(), name, name + sizeof name);
    for (uint32_t v : {p.startTime, p.endTime, uint32_t(p.enteredSubTotal), uint32_t(p.exitedSubtotal),
                       uint32_t(p.avgInside), uint32_t(p.maxInside)})
        put(v);
    return out;
}

} // namespace

bool DMSClientMdl::OnDataAnswer(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked)
{
    if (!body)
        body = message->http().body(bodyLength);
    if (!body)
        bodyLength = 0;
    switch (message->operation()) {
    case OP_cuStartQPersonCount: {
        auto* answer = dynamic_cast<CFLCUStartQueryPersonCountResponse*>(message);
        if (QueryPersonCountMsg* r = RecordOf<QueryPersonCountMsg>(parked); r && answer) {
            r->querySession = int32_t(answer->querySession);
            r->count = int32_t(answer->count);
        }
        parked->Reply(0);
        return true;
    }
    case OP_cuQPersonCount: {
        auto* answer = dynamic_cast<CFLCUQueryPersonCountResponse*>(message);
        QueryPersonCountByPageMsg* r = RecordOf<QueryPersonCountByPageMsg>(parked);
        if (!answer || !r || answer->parseBody(body, bodyLength) != 0) {
            // No answer for records that do not decode; the request expires.
            QBX_ERROR("sdk", "[PXK] DMSClientMdl: person-count records of %d bytes do not decode", bodyLength);
            return true;
        }
        r->entries.clear();
        for (const CuPersonCountRecord& p : answer->persons)
            r->entries.push_back(PersonEntry(p));
        r->entryCount = int32_t(r->entries.size());
        parked->Reply(0);
        return true;
    }
    case OP_CU_GetDevBurnerInfo: {
        auto* answer = dynamic_cast<CFLCUGetDevBurnerInfoResponse*>(message);
        GetDevBurnerInfoMsg* r = RecordOf<GetDevBurnerInfoMsg>(parked);
        if (!r || !answer || answer->bodyResult < 0) {
            QBX_ERROR("sdk", "[PXK] DMSClientMdl: burner entries of %d bytes do not decode", bodyLength);
            parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
            return true;
        }
        r->burners.clear();
        for (const CFLCUGetDevBurnerInfoResponse::Entry& in : answer->entries) {
            BurnerEntry e;
            e.burnerId = in.burnerId;
            Copy(e.burnerName, in.burnerName);
            Copy(e.deviceId, r->deviceId);
            r->burners.push_back(e);
        }
        parked->Reply(0);
        return true;
    }
    case OP_CU_GetDevBurnerCDState: {
        auto* a = dynamic_cast<CFLCUGetDevBurnerCDStateResponse*>(message);
        if (GetDevBurnerCDStateMsg* r = RecordOf<GetDevBurnerCDStateMsg>(parked); r && a) {
            r->answerBurnerId = a->_burnerId;
            r->burnerState = a->_burnerState;
            r->romType = a->_romType;
            r->operationType = a->_operationType;
            r->processState = a->_processState;
            r->startTime = a->_startTime;
            r->elapsedTime = a->_elapsedTime;
            r->totalSpace = a->_totalSpace;
            r->remainingSpace = a->_remainSpace;
            r->burned = a->_burned;
            r->answerChannelMask = a->_channelMask;
            r->answerEmMode = a->_emMode;
            r->answerEmPack = a->_emPack;
        }
        parked->Reply(0);
        return true;
    }
    case OP_CU_GetEncodePlan: {
        auto* a = dynamic_cast<CFLCUGetEncodePlanResponse*>(message);
        if (GetEncodePlanMsg* r = RecordOf<GetEncodePlanMsg>(parked); r && a) {
            r->commonEncodeType = a->_encodeType.c_str();
            r->answerBitRate = a->_bitRate;
            r->supportedEncodeTypes.clear();
            for (const std::string& t : a->encodeTypes)
                r->supportedEncodeTypes.push_back(qbx::DStr(t.c_str()));
        }
        parked->Reply(0);
        return true;
    }
    case OP_CU_StartFindFace:
    case OP_CU_StartFindIvsfAlarm: {
        int sequence = 0, total = 0;
        if (auto* a = dynamic_cast<CFLCUStartFindFaceReponese*>(message)) {
            sequence = a->_querySequence;
            total = a->_totalCount;
        } else if (auto* b = dynamic_cast<CFLCUStartFindIvsfAlarmResponse*>(message)) {
            sequence = b->_querySequence;
            total = b->_totalCount;
        }
        if (QueryFaceCountMsg* r = RecordOf<QueryFaceCountMsg>(parked)) {
            r->nQuerySequence = sequence;
            r->nTotalCount = total;
        } else if (QueryIvsfAlarmCountMsg* q = RecordOf<QueryIvsfAlarmCountMsg>(parked)) {
            q->nQuerySequence = sequence;
            q->nTotalCount = total;
        }
        parked->Reply(0);
        return true;
    }
    case OP_CU_DoFindFace:
    case OP_CU_DetectFace:
    case OP_CU_DoFindIvsfAlarm:
    case OP_CU_GetIvsfAlarmPic: {
        PavoBlock* result = nullptr;
        if (QueryFaceDataMsg* r = RecordOf<QueryFaceDataMsg>(parked))
            result = &r->result;
        else if (ExtractFacePicMsg* r = RecordOf<ExtractFacePicMsg>(parked))
            result = &r->result;
        else if (QueryIvsfAlarmDataMsg* r = RecordOf<QueryIvsfAlarmDataMsg>(parked))
            result = &r->result;
        else if (GetIvsfAlarmPicMsg* r = RecordOf<GetIvsfAlarmPicMsg>(parked))
            result = &r->result;
        auto* answer = dynamic_cast<CuDataAnswer*>(message);
        const int n = answer && body ? answer->parseBody(body, bodyLength) : -1;
        if (!result || n <= 0) {
            QBX_ERROR("sdk", "[PXK] DMSClientMdl: answer %u carries no data", unsigned(message->operation()));
            parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
            return true;
        }
        // Face data counts its terminating zero.
        const bool face = message->operation() == OP_CU_DoFindFace || message->operation() == OP_CU_DetectFace;
        result->Set(answer->data().c_str(), face ? n + 1 : n);
        parked->Reply(0);
        return true;
    }
    case OP_CU_ControlAlarmHost: {
        // Told as a notice: the request itself with its control result.
        if (ControlAlarmHostMsg* r = RecordOf<ControlAlarmHostMsg>(parked))
            r->value = 0;
        ToCallbacks(parked);
        return true;
    }
    case OP_cuGetPtzCfg: {
        if (PtzTimeTaskQueryMsg* r = RecordOf<PtzTimeTaskQueryMsg>(parked)) {
            const size_t n = std::min(size_t(std::max(bodyLength, 0)), sizeof r->szTaskText - 1);
            if (body)
                memcpy(r->szTaskText, body, n);
            r->szTaskText[n] = '\0';
        }
        parked->Reply(0);
        return true;
    }
    case OP_generalJsonForDMS: OnDmsJsonAnswer(message, body, bodyLength, parked); return true;
    default: return false;
    }
}

void DMSClientMdl::OnOptionAnswer(const CuOptionBody& option, int sequence, const char* body, int bodyLength,
                                  PavoMessage* parked)
{
    const std::string name = option.getName();
    auto get = [&](const char* key) { return option.get(key); };
    if (name == "PTZLocationInfo") {
        if (QueryPtzSitInfoMsg* r = RecordOf<QueryPtzSitInfoMsg>(parked)) {
            r->nPointX = std::atoi(get("X"));
            r->nPointY = std::atoi(get("Y"));
            r->nZoom = std::atoi(get("PTZZoom"));
        }
    } else if (name == "DeviceStatusInfo") {
        if (GetDeviceStatusInfoMsg* r = RecordOf<GetDeviceStatusInfoMsg>(parked)) {
            Copy(r->szAlarmNum, get("AlarmNum"));
            Copy(r->szRecord, get("Record"));
            Copy(r->szDeviceTime, get("DeviceTime"));
            Copy(r->szStatus, get("Status"));
            Copy(r->szDevId, get("DevId"));
            Copy(r->szOnline, get("Online"));
            Copy(r->szAlarmId1, get("AlarmId1"));
            Copy(r->szAlarmStatus1, get("AlarmStatus1"));
            Copy(r->szAlarmId2, get("AlarmId2"));
            Copy(r->szAlarmStatus2, get("AlarmStatus2"));
            Copy(r->szEncode, get("Encode"));
        }
    } else if (name == "DeviceInfo") {
        if (GetDeviceInfoMsg* r = RecordOf<GetDeviceInfoMsg>(parked)) {
            Copy(r->szSN, get("SN"));
            Copy(r->szDevId, get("DevId"));
            Copy(r->szDevType, get("DevType"));
            Copy(r->szManu, get("Manu"));
            Copy(r->szModel, get("Model"));
            Copy(r->szFirmware, get("Firmware"));
            Copy(r->szMaxCamera, get("MaxCamera"));
            Copy(r->szMaxAlarm, get("MaxAlarm"));
            Copy(r->szDiskNum, get("DiskNum"));
            Copy(r->szDiskTotal, get("DiskTotal"));
            Copy(r->szDiskUsed, get("DiskUsed"));
            Copy(r->szDiskRemained, get("DiskRemained"));
            Copy(r->szEncode, get("Encode"));
            Copy(r->szRecord, get("Record"));
        }
    } else if (name == "HDIPCDeviceInfo") {
        if (HDDevInfoMsg* r = RecordOf<HDDevInfoMsg>(parked)) {
            Copy(r->devName, get("devName"));
            Copy(r->devType, get("devType"));
            Copy(r->firmware, get("firmware"));
            Copy(r->maxCamera, get("maxCamera"));
            Copy(r->manu, get("manu"));
            Copy(r->resultFlag, get("resultFlag"));
        }
    } else if (name == "HDIPCDeviceStatus") {
        if (HDDevStatusMsg* r = RecordOf<HDDevStatusMsg>(parked)) {
            Copy(r->devName, get("devName"));
            Copy(r->bonLine, get("bonLine"));
            Copy(r->bworkNormal, get("bworkNormal"));
            Copy(r->brecordNormal, get("brecordNormal"));
            Copy(r->workTime, get("workTime"));
            Copy(r->unnormalReason, get("unnormalReason"));
            Copy(r->resultFlag, get("resultFlag"));
        }
    } else if (name == "ChnViewInfoResponse") {
        if (QueryChannelViewInfoMsg* r = RecordOf<QueryChannelViewInfoMsg>(parked)) {
            r->nDistance = std::atoi(get("Distance"));
            r->nViewAngle = std::atoi(get("ViewAngle"));
            r->nViewAzimuth = std::atoi(get("ViewAzimuth"));
        }
    } else if (name == "QueryClusterState") {
        if (QueryDeviceClusterStatusMsg* r = RecordOf<QueryDeviceClusterStatusMsg>(parked))
            r->nState = std::atoi(get("State"));
    } else if (name == "SoftGet") {
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_DEV_VERSION_INFO);
        if (DevVersionInfoMsg* r = RecordOf<DevVersionInfoMsg>(note.get())) {
            r->nKind = PAVO_KIND_NOTIFY;
            Copy(r->deviceId, get("DevId"));
            Copy(r->softVersion, get("SoftVersion"));
            Copy(r->temperature, get("Temperature"));
            Copy(r->electric, get("Electric"));
            ToCallbacks(note.get());
        }
    } else if (name == "DiskGet" || name == "EncodeGet" || name == "SnapGet" || name == "AutoCheckInfo") {
        const int cmd = name == "DiskGet"     ? PAVO_CMD_DEV_HARD_DISK_INFO
                        : name == "EncodeGet" ? PAVO_CMD_DEV_STREAM_CONFIG_INFO
                        : name == "SnapGet"   ? PAVO_CMD_DEV_SNAP_PIC_CONFIG_INFO
                                              : PAVO_CMD_DEV_AUTO_CHECK_INFO;
        qbx::DRef<PavoMessage> note = PavoMessage::Create(cmd);
        PavoCBMessage* record = note.get() ? note->GetInnerMsg() : nullptr;
        char* device = nullptr;
        char* answer = nullptr;
        if (DevHardDiskInfoMsg* r = dynamic_cast<DevHardDiskInfoMsg*>(record)) {
            device = r->deviceId;
            answer = r->answer;
        } else if (DevStreamConfigInfoMsg* r = dynamic_cast<DevStreamConfigInfoMsg*>(record)) {
            device = r->deviceId;
            answer = r->answer;
        } else if (DevSnapPicConfigInfoMsg* r = dynamic_cast<DevSnapPicConfigInfoMsg*>(record)) {
            device = r->deviceId;
            answer = r->answer;
        } else if (DevAutoCheckInfoMsg* r = dynamic_cast<DevAutoCheckInfoMsg*>(record)) {
            device = r->deviceId;
            answer = r->answer;
        }
        if (device) {
            record->nKind = PAVO_KIND_NOTIFY;
            qbx::DStr::strcpy_x(device, 64, get("DevId"));
            const size_t n = body ? std::min(strnlen(body, size_t(std::max(bodyLength, 0))), kAnswerTextMax) : 0;
            memcpy(answer, body ? body : "", n);
            answer[n] = '\0';
            ToCallbacks(note.get());
        }
    } else if (name == "SubPtzAlarmInfo") {
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_SUB_PTZ_SIT_INFO);
        if (SubPtzSitInfoMsg* r = RecordOf<SubPtzSitInfoMsg>(note.get())) {
            r->nKind = PAVO_KIND_NOTIFY;
            r->nSequence = sequence;
            r->nSubResult = FirstThree(get("result"));
            if (SubPtzSitInfoMsg* asked = RecordOf<SubPtzSitInfoMsg>(parked))
                qbx::DStr::strcpy_x(r->szCameraId, sizeof r->szCameraId, asked->szCameraId);
            ToCallbacks(note.get());
        }
    } else {
        PushAlarmReport(option, sequence);
    }
    parked->Reply(0);
}

void DMSClientMdl::OnServerOption(const CuOptionBody& option)
{
    const std::string name = option.getName();
    auto get = [&](const char* key) { return option.get(key); };
    const int sequence = m_entity ? m_entity->GetSequence() : 0;
    if (name == "DeviceAlarm") {
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_GBT_DEVICE_ALARM_NOTIFY);
        if (GbtDeviceAlarmNotifyMsg* r = RecordOf<GbtDeviceAlarmNotifyMsg>(note.get())) {
            r->nSequence = sequence;
            Copy(r->szDevId, get("DevId"));
            Copy(r->szAlarmPriority, get("AlarmPriority"));
            Copy(r->szAlarmTime, get("AlarmTime"));
            Copy(r->szAlarmMethod, get("AlarmMethod"));
            Copy(r->szAlarmDescription, get("AlarmDescription"));
            Copy(r->szLongitude, get("Longitude"));
            Copy(r->szLatitude, get("Latitude"));
            ToCallbacks(note.get());
        }
        return;
    }
    if (name == "NVRChannelStatusReport") {
        char device[64] = {}, channel[10] = {}, id[64] = {};
        Copy(device, get("DevId"));
        Copy(channel, get("Channel"));
        snprintf(id, sizeof id, "%s$1$0$%s", device, channel);
        const int status = std::atoi(get("Status"));
        if (Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr)
            org->SetChnlStatus(id, status == 1 ? 1 : 2);
        QBX_INFO("sdk", "dms report NvrChnl(%s) status: %d", id, status);
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_CHNL_STATUS_NOTIFY);
        if (ChnlStatusNotifyMsg* r = RecordOf<ChnlStatusNotifyMsg>(note.get())) {
            r->nSequence = sequence;
            Copy(r->szChannelId, id);
            r->nStatus = status;
            ToCallbacks(note.get());
        }
        return;
    }
    if (name == "ChnViewInfoReport") {
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_CHANNEL_VIEW_INFO_REPORT);
        if (ChannelViewInfoReport* r = RecordOf<ChannelViewInfoReport>(note.get())) {
            char device[64] = {}, channel[4] = {};
            Copy(device, get("DevId"));
            Copy(channel, get("ChannelNO"));
            r->nSequence = sequence;
            snprintf(r->szCameraId, sizeof r->szCameraId, "%s$1$0$%s", device, channel);
            r->nDistance = FirstThree(get("Distance"));
            r->nViewAngle = FirstThree(get("ViewAngle"));
            r->nViewAzimuth = FirstThree(get("ViewAzimuth"));
            ToCallbacks(note.get());
        }
        return;
    }
    if (name == "ChnPTZStatusInfo") {
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_PTZ_SIT_ALARM_INFO);
        if (PtzSitAlarmInfoMsg* r = RecordOf<PtzSitAlarmInfoMsg>(note.get())) {
            r->nSequence = sequence;
            Copy(r->szDeviceId, get("DevId"));
            r->bAction = uint8_t(std::atoi(get("bAction")));
            r->bEffectiveInTimeSection = uint8_t(std::atoi(get("bEffectiveInTimeSection")));
            r->bFocusState = uint8_t(std::atoi(get("bFocusState")));
            r->bState = uint8_t(std::atoi(get("bState")));
            r->bZoomState = uint8_t(std::atoi(get("bZoomState")));
            r->nPresetId = std::atoi(get("dwPresetID"));
            r->nPtzActionId = std::atoi(get("nPtzActionID"));
            r->nPan = std::atoi(get("nPTZPan"));
            r->nTilt = std::atoi(get("nPTZTilt"));
            r->nZoom = std::atoi(get("nPTZZoom"));
            r->nChannelNo = std::atoi(get("ChannelNO"));
            r->fFocusPosition = float(std::atof(get("fFocusPosition")));
            ToCallbacks(note.get());
        }
    }
}

void DMSClientMdl::OnServerReport(CFLMessage* message, const char* body, int bodyLength)
{
    const int sequence = m_entity ? m_entity->GetSequence() : 0;
    switch (message->operation()) {
    case OP_cuSnapPicBak: {
        if (!body)
            body = message->http().body(bodyLength);
        PavoModule* extra = m_entity ? m_entity->GetServerModule(PAVO_MDL_EXTRA) : nullptr;
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_DEVICE_SNAP_NOTIFY);
        DeviceSnapNotifyMsg* r = RecordOf<DeviceSnapNotifyMsg>(note.get());
        if (!r || !extra || !body || bodyLength <= 0)
            return;
        r->nSequence = sequence;
        r->notification.text.assign(body, body + bodyLength);
        r->notification.text.push_back('\0');
        r->notification.length = bodyLength + 1;
        note->SendTo(nullptr, extra, true);
        return;
    }
    case OP_CU_SET_BurnRecordStatus: {
        auto* report = dynamic_cast<CFLCUSetBurnRecordStatusRequest*>(message);
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_GET_BURN_STATUS_NOTIFY);
        GetBurnStatusNotifyMsg* r = RecordOf<GetBurnStatusNotifyMsg>(note.get());
        if (!report || !r)
            return;
        r->nSequence = sequence;
        Copy(r->burnDeviceId, report->deviceId);
        Copy(r->burnerName, report->burnerName);
        Copy(r->status, report->status);
        r->totalSpace = report->totalSpace;
        r->remainingSpace = report->remainSpace;
        r->reserved = report->reserved;
        ToCallbacks(note.get());
        return;
    }
    case OP_CU_ReportAlarmHostStatus: {
        auto* report = dynamic_cast<CFLCUReportAlarmHostStatusRequest*>(message);
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_REPORT_ALARM_HOST_STATUS);
        ReportAlarmHostStatusMsg* r = RecordOf<ReportAlarmHostStatusMsg>(note.get());
        if (!report || !r)
            return;
        r->nSequence = sequence;
        Copy(r->deviceId, report->deviceId);
        r->state = int32_t(report->status);
        r->value1 = int32_t(report->channel);
        r->value2 = int32_t(report->time);
        ToCallbacks(note.get());
        return;
    }
    default: return;
    }
}

} // namespace Pavo
