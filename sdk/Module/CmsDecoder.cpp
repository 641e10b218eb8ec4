// Decoder requests of the central server client, carried as server options:
// the status and the system information of a decoder, and its restart.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsMediaKit.h"
#include "protocol/messages/CFLOption.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsDevice.h"
#include "sdk/Src/PavoRet.h"
#include <map>
#include <new>
#include <string>
#include <utility>

namespace Pavo {

namespace {

// One answer key: the record field it fills and, for the keys the answer
// must hold, the error text written when it is missing.
template <class R>
struct DecoderKey {
    const char* key;
    std::pair<char*, size_t> (*field)(R&);
    const char* missing;
};

#define DECODER_FIELD(R, f) [](R& r) { return std::make_pair(r.f, sizeof r.f); }

const DecoderKey<GetDecorderDeviceStatusInfoExMsg> kStatusKeys[] = {
    {"OutAlarmNum", DECODER_FIELD(GetDecorderDeviceStatusInfoExMsg, szAlarmNum), "GetParam AlarmNum is NULL"},
    {"Record", DECODER_FIELD(GetDecorderDeviceStatusInfoExMsg, szRecord), "GetParam Record is NULL"},
    {"DeviceTime", DECODER_FIELD(GetDecorderDeviceStatusInfoExMsg, szDeviceTime), "GetParam DeviceTime is NULL"},
    {"Statu", DECODER_FIELD(GetDecorderDeviceStatusInfoExMsg, szStatus), "GetParam Status is NULL"},
    {"DevId", DECODER_FIELD(GetDecorderDeviceStatusInfoExMsg, szDevId), "GetParam DevId is NULL"},
    {"Online", DECODER_FIELD(GetDecorderDeviceStatusInfoExMsg, szOnline), "GetParam Online is NULL"},
    {"OutAlarmChannID1", DECODER_FIELD(GetDecorderDeviceStatusInfoExMsg, szAlarmId1), nullptr},
    {"OutalarmStatus1", DECODER_FIELD(GetDecorderDeviceStatusInfoExMsg, szAlarmStatus1), nullptr},
    {"OutAlarmChannID2", DECODER_FIELD(GetDecorderDeviceStatusInfoExMsg, szAlarmId2), nullptr},
    {"OutalarmStatus2", DECODER_FIELD(GetDecorderDeviceStatusInfoExMsg, szAlarmStatus2), nullptr},
};

const DecoderKey<GetDecorderDeviceInfoExMsg> kInfoKeys[] = {
    {"SN", DECODER_FIELD(GetDecorderDeviceInfoExMsg, szSN), "GetParam SN is NULL"},
    {"DevId", DECODER_FIELD(GetDecorderDeviceInfoExMsg, szDevId), "GetParam DevId is NULL"},
    {"DevType", DECODER_FIELD(GetDecorderDeviceInfoExMsg, szDevType), "GetParam DevType is NULL"},
    {"Manufacturer", DECODER_FIELD(GetDecorderDeviceInfoExMsg, szManu), "GetParam Manu is NULL"},
    {"Model", DECODER_FIELD(GetDecorderDeviceInfoExMsg, szModel), "GetParam Model is NULL"},
    {"Firmware", DECODER_FIELD(GetDecorderDeviceInfoExMsg, szFirmware), "GetParam Firmware is NULL"},
    {"ChanNum", DECODER_FIELD(GetDecorderDeviceInfoExMsg, szMaxCamera), "GetParam MaxCamera is NULL"},
    {"OutAlarmNum", DECODER_FIELD(GetDecorderDeviceInfoExMsg, szMaxAlarm), "GetParam MaxAlarm is NULL"},
    {"DiskNum", DECODER_FIELD(GetDecorderDeviceInfoExMsg, szDiskNum), "GetParam DiskNum is NULL"},
    {"DiskCapacity", DECODER_FIELD(GetDecorderDeviceInfoExMsg, szDiskTotal), "GetParam DiskTotal is NULL"},
    {"DiskUsed", DECODER_FIELD(GetDecorderDeviceInfoExMsg, szDiskUsed), "GetParam DiskUsed is NULL"},
    {"DiskRemained", DECODER_FIELD(GetDecorderDeviceInfoExMsg, szDiskRemained), "GetParam DiskRemained is NULL"},
    {"Encode", DECODER_FIELD(GetDecorderDeviceInfoExMsg, szEncode), nullptr},
    {"Record", DECODER_FIELD(GetDecorderDeviceInfoExMsg, szRecord), nullptr},
};

#undef DECODER_FIELD

int HandleDecoder(CMSClientMdl& m, PavoMessage* msg)
{
    GBTBaseMsg* record = RecordOf<GBTBaseMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    const char* option = record->nCmd == PAVO_CMD_GET_DECORDER_DEVICE_STATUS_INFO_EX ? "QueryDecoderStatus"
                         : record->nCmd == PAVO_CMD_GET_DECORDER_DEVICE_INFO_EX      ? "QueryDecoderSysInfo"
                                                                                     : "ReStartDecoderDevice";
    CFLOptionRequest* req = new (std::nothrow) CFLOptionRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->setName(option);
    req->set("DevId", CuFamily::textOf(record->szDeviceId, sizeof record->szDeviceId));
    return m.SendRequest(req, msg, m.NewSequence(), true);
}

// Reads the keys in their order into the record. A missing mandatory key
// stops the reading, names itself in the record's error text and fails the
// request, so that the caller learns of it.
template <class R, size_t N>
int ReadDecoderAnswer(CFLMessage* answer, PavoMessage* parked, const DecoderKey<R> (&keys)[N])
{
    R* record = RecordOf<R>(parked);
    CFLOptionResponse* option = dynamic_cast<CFLOptionResponse*>(answer);
    if (!record || !option) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    std::map<std::string, std::string> params;
    option->keyValues().getAll(params);
    for (const DecoderKey<R>& k : keys) {
        auto it = params.find(k.key);
        if (it == params.end()) {
            if (!k.missing)
                continue;
            qbx::DStr::strcpy_x(record->szText, sizeof record->szText, k.missing);
            QBX_ERROR("sdk", "[PXK] CMSClientMdl: %s", k.missing);
            parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
            return 0;
        }
        std::pair<char*, size_t> field = k.field(*record);
        qbx::DStr::strcpy_x(field.first, field.second, it->second.c_str());
    }
    parked->Reply(0);
    return 0;
}

int OnStatusAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    return ReadDecoderAnswer<GetDecorderDeviceStatusInfoExMsg>(answer, parked, kStatusKeys);
}

int OnInfoAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    return ReadDecoderAnswer<GetDecorderDeviceInfoExMsg>(answer, parked, kInfoKeys);
}

} // namespace

void RegisterCmsDecoderGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_GET_DECORDER_DEVICE_STATUS_INFO_EX, &HandleDecoder);
    t.AddRequest(PAVO_CMD_GET_DECORDER_DEVICE_INFO_EX, &HandleDecoder);
    t.AddRequest(PAVO_CMD_DECORDER_DEVICE_REBOOT, &HandleDecoder);
    t.AddAnswer(OP_cuOption, &OnStatusAnswer, PAVO_CMD_GET_DECORDER_DEVICE_STATUS_INFO_EX);
    t.AddAnswer(OP_cuOption, &OnInfoAnswer, PAVO_CMD_GET_DECORDER_DEVICE_INFO_EX);
}

} // namespace Pavo
