#include "sdk/Module/ExtraModule.h"
#include "qbx/DBase64.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRegistry.h"
#include "sdk/Src/PavoRet.h"
#include "sdk/Src/PavoTime.h"
#include <cstdio>
#include <new>

namespace Pavo {

namespace {

PavoModule* NewExtra(PavoEntityImpl* entity)
{
    return new (std::nothrow) ExtraModule(entity);
}

// Copies a built document into an owned text; false when the builder failed
// or filled the whole buffer (the document was cut).
bool KeepBuilt(int rc, const std::vector<char>& buffer, int32_t length, PavoOwnedText& out)
{
    if (rc != 0 || length <= 0 || size_t(length) + 1 >= buffer.size())
        return false;
    out.text.assign(buffer.begin(), buffer.begin() + length);
    out.text.push_back('\0');
    out.length = length;
    return true;
}

} // namespace

void RegisterExtraModule()
{
    RegisterServerModule(PAVO_MDL_EXTRA, &NewExtra);
}

ExtraModule::ExtraModule(PavoEntityImpl* entity) : PavoModule(PAVO_MDL_EXTRA, entity)
{
    SetThreadName("extra");
}

ExtraModule::~ExtraModule()
{
    Stop();
}

int ExtraModule::Start()
{
    {
        qbx::DMutexGuard guard(m_mutex);
        if (!m_areas)
            m_areas.reset(new (std::nothrow) PavoToolKit::XMLArea());
    }
    return PavoModule::Start();
}

void ExtraModule::Stop()
{
    PavoModule::Stop();
    qbx::DMutexGuard guard(m_mutex);
    m_areas.reset();
}

void ExtraModule::SetPendingArea(const PavoToolKit::AreaInfo& area, const std::string* deviceIds, int count)
{
    qbx::DMutexGuard guard(m_mutex);
    m_pending.devices.clear();
    m_pending.area = area;
    for (int i = 0; deviceIds && i < count; ++i)
        m_pending.devices.push_back(deviceIds[i]);
}

void ExtraModule::SetPendingAreaInfo(const PavoToolKit::AreaInfo& area)
{
    qbx::DMutexGuard guard(m_mutex);
    m_pending.area = area;
}

void ExtraModule::SetPendingArea(const PavoCBMessage* request, const PavoToolKit::AreaInfo& area)
{
    qbx::DMutexGuard guard(m_mutex);
    // A new request may stand where a dropped one stood: nothing of that one is kept.
    PendingArea& pending = m_pendingByRequest[request] = PendingArea();
    pending.area = area;
    pending.tick = PavoTime::GetTickMs();
}

void ExtraModule::SetPendingDevices(const PavoCBMessage* request, const std::vector<std::string>& deviceIds)
{
    qbx::DMutexGuard guard(m_mutex);
    m_pendingByRequest[request].devices = deviceIds;
}

ExtraModule::PendingArea& ExtraModule::PendingOf(const PavoCBMessage* request)
{
    auto it = m_pendingByRequest.find(request);
    return it != m_pendingByRequest.end() ? it->second : m_pending;
}

void ExtraModule::OnMessage(qbx::DMessage* base)
{
    PavoMessage* msg = dynamic_cast<PavoMessage*>(base);
    if (CleanupMsg* cleanup = msg ? dynamic_cast<CleanupMsg*>(msg->GetInnerMsg()) : nullptr)
        ExpirePending(cleanup->nWindowMs);
    PavoModule::OnMessage(base);
}

void ExtraModule::ExpirePending(int64_t windowMs)
{
    const int64_t now = PavoTime::GetTickMs();
    std::vector<std::pair<int, int>> told; // command, sequence
    {
        qbx::DMutexGuard guard(m_mutex);
        for (auto it = m_pendingByRequest.begin(); it != m_pendingByRequest.end();) {
            PendingArea& p = it->second;
            if (p.tick + windowMs >= now) {
                ++it;
            } else if (p.timedOut || p.sequence < 0) {
                // Told a window ago, or never reached the module (its caller had the refusal).
                it = m_pendingByRequest.erase(it);
            } else {
                told.emplace_back(p.cmd, p.sequence);
                p.timedOut = true;
                p.tick = now;
                ++it;
            }
        }
    }
    PavoModule* callback = m_entity ? m_entity->GetCallbackModule() : nullptr;
    for (const auto& t : told) {
        QBX_INFO("sdk", "[PXK] ExtraModule: area request cmd %d sequence %d expired after %lld ms", t.first, t.second,
                 (long long)windowMs);
        qbx::DRef<PavoMessage> answer = PavoMessage::Create(t.first);
        PavoCBMessage* record = answer ? answer->GetInnerMsg() : nullptr;
        if (!record || !callback)
            continue;
        record->nSequence = t.second;
        record->nKind = PAVO_KIND_RESPONSE;
        record->nResult = PAVO_RET_REQUEST_TIMEOUT;
        callback->PushMsg(answer.get());
    }
}

size_t ExtraModule::PendingAreaCount()
{
    qbx::DMutexGuard guard(m_mutex);
    return m_pendingByRequest.size();
}

bool ExtraModule::AnswerTooLate(const PavoCBMessage* record)
{
    qbx::DMutexGuard guard(m_mutex);
    auto it = m_pendingByRequest.find(record);
    if (it == m_pendingByRequest.end() || !it->second.timedOut)
        return false;
    m_pendingByRequest.erase(it);
    QBX_INFO("sdk", "[PXK] ExtraModule: answer of cmd %d sequence %d after its time-out dropped", record->nCmd,
             record->nSequence);
    return true;
}

PavoToolKit::AreaMap ExtraModule::GetAreas()
{
    qbx::DMutexGuard guard(m_mutex);
    return m_areas ? m_areas->GetAreas() : PavoToolKit::AreaMap();
}

PavoToolKit::DeviceAreaMap ExtraModule::GetDeviceAreaRelations()
{
    qbx::DMutexGuard guard(m_mutex);
    return m_areas ? m_areas->GetDeviceAreaRelations() : PavoToolKit::DeviceAreaMap();
}

int ExtraModule::GetArea(const std::string& areaId, PavoToolKit::AreaInfo& out)
{
    qbx::DMutexGuard guard(m_mutex);
    return m_areas ? m_areas->GetArea(areaId.c_str(), out) : -1;
}

int ExtraModule::GetDeviceAreaCount(const std::string& deviceId)
{
    qbx::DMutexGuard guard(m_mutex);
    return m_areas ? m_areas->GetDeviceAreaCount(deviceId.c_str()) : 0;
}

bool ExtraModule::HasAreaName(const std::string& name)
{
    qbx::DMutexGuard guard(m_mutex);
    return m_areas && m_areas->HasAreaName(name.c_str());
}

bool ExtraModule::UseAreas(const std::function<void(PavoToolKit::XMLArea&)>& use)
{
    qbx::DMutexGuard guard(m_mutex);
    if (!m_areas)
        return false;
    use(*m_areas);
    return true;
}

std::string ExtraModule::PictureFolder()
{
    qbx::DMutexGuard guard(m_mutex);
    return m_pictureFolder;
}

int ExtraModule::ToCms(PavoMessage* msg)
{
    PavoModule* cms = m_entity ? m_entity->GetServerModule(PAVO_MDL_CMS) : nullptr;
    return cms && msg->SendTo(this, cms, false) == 0 ? 0 : PAVO_RET_SENDDATA_FAILED;
}

int ExtraModule::ToServerMgr(PavoMessage* msg)
{
    PavoModule* manager = m_entity ? m_entity->GetServerModule(PAVO_MDL_SERVER_MGR) : nullptr;
    return manager && msg->SendTo(this, manager, false) == 0 ? 0 : PAVO_RET_SENDDATA_FAILED;
}

int ExtraModule::DealWithOneRequest(PavoMessage* msg)
{
    PavoCBMessage* record = msg ? msg->GetInnerMsg() : nullptr;
    if (!record)
        return PAVO_RET_MSG_EMPTY;
    switch (record->nCmd) {
    case PAVO_CMD_ASK_FOR_AREA_INFO:
    case PAVO_CMD_ASK_FOR_DEV_AREA_RELATION:
    case PAVO_CMD_ASK_FOR_AREA_POINTS:
    case PAVO_CMD_ASK_FOR_AREA_RIGHTS:
    case PAVO_CMD_DEL_AREA: return ToCms(msg);
    case PAVO_CMD_ADD_AREA:
    case PAVO_CMD_MOD_AREA: {
        {
            qbx::DMutexGuard guard(m_mutex);
            auto it = m_pendingByRequest.find(record);
            if (it != m_pendingByRequest.end()) {
                it->second.cmd = record->nCmd;
                it->second.sequence = record->nSequence;
            }
        }
        int rc = FillAreaRequest(msg);
        if (rc == 0)
            rc = ToCms(msg);
        // Refused here: the caller has the refusal, nothing waits for an answer.
        if (rc != 0) {
            qbx::DMutexGuard guard(m_mutex);
            m_pendingByRequest.erase(record);
        }
        return rc;
    }
    case PAVO_CMD_UPLOAD_RELATION: return BuildRelations(msg);
    case PAVO_CMD_ADD_AREA_IN_DEV: {
        AddAreaInDevMsg* r = RecordOf<AddAreaInDevMsg>(msg);
        qbx::DMutexGuard guard(m_mutex);
        if (r && m_areas)
            m_areas->AddDeviceArea(r->deviceId, r->areaId, r->areaType);
        return 0;
    }
    case PAVO_CMD_DEL_AREA_IN_DEV: {
        DelAreaInDevMsg* r = RecordOf<DelAreaInDevMsg>(msg);
        qbx::DMutexGuard guard(m_mutex);
        if (r && m_areas)
            m_areas->DeleteDeviceArea(r->deviceId, r->areaId);
        return 0;
    }
    case PAVO_CMD_SET_DEVICE_OSD_INFO:
    case PAVO_CMD_SET_DEVICE_OSD_INFO_EX:
    case PAVO_CMD_SET_DEVICE_CFG_INFO: return BuildDeviceBody(msg);
    case PAVO_CMD_REMOTE_DEVICE_SNAP: {
        RemoteDeviceSnapMsg* r = RecordOf<RemoteDeviceSnapMsg>(msg);
        if (r) {
            qbx::DMutexGuard guard(m_mutex);
            if (m_pictureFolder.empty())
                m_pictureFolder = r->pictureFolder.c_str();
        }
        return ToServerMgr(msg);
    }
    case PAVO_CMD_DEV_CONFIG_INFO:
    case PAVO_CMD_SAVE_DEV_ALL_CONFIG_INFO:
    case PAVO_CMD_CLEAR_DEV_ALARM:
    case PAVO_CMD_DEV_RECORD_TIME_RANGE: return ToServerMgr(msg);
    default: return PAVO_RET_MSG_INVALID_CMD;
    }
}

int ExtraModule::FillAreaRequest(PavoMessage* msg)
{
    AreaRequestFields* area = dynamic_cast<AreaRequestFields*>(msg->GetInnerMsg());
    if (!area)
        return PAVO_RET_MSG_INVALID_CMD;
    qbx::DMutexGuard guard(m_mutex);
    const PavoToolKit::AreaInfo& pending = PendingOf(msg->GetInnerMsg()).area;
    area->areaType = pending.areaType;
    qbx::DStr::strcpy_x(area->areaAttr, sizeof area->areaAttr, pending.areaAttr);
    qbx::DStr::strcpy_x(area->areaName, sizeof area->areaName, pending.areaName);
    area->maxSpeed = pending.maxSpeed;
    area->carLimit = pending.carLimit;
    std::vector<char> buffer(kAreaBodySize, 0);
    int32_t length = 0;
    int rc = m_areas ? m_areas->BuildAreaPosition(pending.points, buffer.data(), int32_t(buffer.size()), &length) : -1;
    if (!KeepBuilt(rc, buffer, length, area->position)) {
        area->position = PavoOwnedText();
        QBX_INFO("sdk", "[PXK] ExtraModule::FillAreaRequest no point list for area \"%s\"", area->areaName);
    }
    return 0;
}

int ExtraModule::BuildRelations(PavoMessage* msg)
{
    UploadRelationMsg* r = RecordOf<UploadRelationMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    {
        qbx::DMutexGuard guard(m_mutex);
        int count = m_areas ? m_areas->GetChangedDeviceCount() : 0;
        if (count <= 0) {
            msg->Reply(0);
            return 0;
        }
        std::vector<char> buffer(size_t(count) * kRelationBytesPerDevice, 0);
        int32_t length = 0;
        int rc = m_areas->BuildDeviceAreaRelations(buffer.data(), int32_t(buffer.size()), &length);
        if (!KeepBuilt(rc, buffer, length, *r)) {
            QBX_ERROR("sdk", "[PXK] ExtraModule::BuildRelations the relations of %d devices do not fit", count);
            return PAVO_RET_SERIALIZE_XML_FAILED;
        }
    }
    return ToCms(msg);
}

int ExtraModule::BuildDeviceBody(PavoMessage* msg)
{
    PavoCBMessage* record = msg->GetInnerMsg();
    std::string deviceIds, text;
    int channel = -1;
    PavoOwnedText* document = nullptr;
    size_t size = 0;
    if (SetDeviceOsdInfoMsg* r = dynamic_cast<SetDeviceOsdInfoMsg*>(record)) {
        deviceIds = r->osdDeviceId.c_str();
        text = r->osdText.c_str();
        document = &r->document;
        size = deviceIds.size() == 1 ? 512 : deviceIds.size() * 8192 / 34;
    } else if (SetDeviceOsdInfoMsgEx* r = dynamic_cast<SetDeviceOsdInfoMsgEx*>(record)) {
        deviceIds = r->osdDeviceId.c_str();
        text = r->osdText.c_str();
        channel = r->channel;
        document = &r->document;
        size = deviceIds.size() * 8192 / 34 + 160;
    } else if (SetDeviceCfgInfoMsg* r = dynamic_cast<SetDeviceCfgInfoMsg*>(record)) {
        deviceIds = r->cfgDeviceId.c_str();
        text = r->configText.c_str();
        document = &r->document;
        size = deviceIds.size() * 8192 / 34;
    } else {
        return PAVO_RET_MSG_INVALID_CMD;
    }
    {
        qbx::DMutexGuard guard(m_mutex);
        std::vector<char> buffer(size, 0);
        int32_t length = 0;
        int rc = -1;
        if (m_areas && size > 0)
            rc = channel >= 0 ? m_areas->BuildChannelOsdConfig(deviceIds.c_str(), channel, text.c_str(), buffer.data(),
                                                               int32_t(size), &length)
                              : m_areas->BuildDeviceOsdConfig(deviceIds.c_str(), text.c_str(), buffer.data(),
                                                              int32_t(size), &length);
        if (!KeepBuilt(rc, buffer, length, *document)) {
            QBX_ERROR("sdk", "[PXK] ExtraModule::BuildDeviceBody the text for \"%s\" does not fit %zu bytes",
                      deviceIds.c_str(), size);
            return PAVO_RET_SERIALIZE_XML_FAILED;
        }
    }
    if (SetDeviceCfgInfoMsg* r = dynamic_cast<SetDeviceCfgInfoMsg*>(record)) {
        // The central server keeps the configuration text too.
        qbx::DRef<PavoMessage> copy = PavoMessage::Create(PAVO_CMD_SET_DEVICE_CFG_INFO);
        SetDeviceCfgInfoMsg* c = RecordOf<SetDeviceCfgInfoMsg>(copy.get());
        PavoModule* cms = m_entity ? m_entity->GetServerModule(PAVO_MDL_CMS) : nullptr;
        if (c && cms) {
            c->nSequence = m_entity->GetSequence();
            c->cfgDeviceId = r->cfgDeviceId;
            c->configText = r->configText;
            qbx::DStr::strcpy_x(c->deviceId, sizeof c->deviceId, r->deviceId);
            copy->SendTo(this, cms, true);
        }
    }
    return ToServerMgr(msg);
}

int ExtraModule::DealWithOneResponse(PavoMessage* msg)
{
    PavoCBMessage* record = msg ? msg->GetInnerMsg() : nullptr;
    if (!record)
        return PAVO_RET_MSG_EMPTY;
    switch (record->nCmd) {
    case PAVO_CMD_ASK_FOR_AREA_INFO:
    case PAVO_CMD_ASK_FOR_DEV_AREA_RELATION:
    case PAVO_CMD_ASK_FOR_AREA_POINTS:
    case PAVO_CMD_ASK_FOR_AREA_RIGHTS:
    case PAVO_CMD_ADD_AREA:
    case PAVO_CMD_DEL_AREA:
    case PAVO_CMD_MOD_AREA:
    case PAVO_CMD_UPLOAD_RELATION:
    case PAVO_CMD_SET_DEVICE_OSD_INFO:
    case PAVO_CMD_SET_DEVICE_CFG_INFO:
    case PAVO_CMD_REMOTE_DEVICE_SNAP:
    case PAVO_CMD_SET_DEVICE_OSD_INFO_EX:
    case PAVO_CMD_DEV_CONFIG_INFO:
    case PAVO_CMD_SAVE_DEV_ALL_CONFIG_INFO:
    case PAVO_CMD_CLEAR_DEV_ALARM:
    case PAVO_CMD_DEV_RECORD_TIME_RANGE: break;
    default: return -1;
    }
    if ((record->nCmd == PAVO_CMD_ADD_AREA || record->nCmd == PAVO_CMD_MOD_AREA) && AnswerTooLate(record))
        return 0;
    if (record->nResult != 0) {
        if (record->nCmd == PAVO_CMD_ADD_AREA || record->nCmd == PAVO_CMD_MOD_AREA) {
            qbx::DMutexGuard guard(m_mutex);
            m_pendingByRequest.erase(record);
        }
        msg->Reply(record->nResult);
        return 0;
    }
    switch (record->nCmd) {
    case PAVO_CMD_ASK_FOR_AREA_INFO:
    case PAVO_CMD_ASK_FOR_DEV_AREA_RELATION:
    case PAVO_CMD_ASK_FOR_AREA_POINTS:
    case PAVO_CMD_ASK_FOR_AREA_RIGHTS: msg->Reply(OnTextAnswer(msg)); break;
    case PAVO_CMD_ADD_AREA: OnAreaAdded(msg); break;
    case PAVO_CMD_DEL_AREA: OnAreaDeleted(msg); break;
    case PAVO_CMD_MOD_AREA: OnAreaModified(msg); break;
    default: msg->Reply(0); break;
    }
    return 0;
}

int ExtraModule::OnTextAnswer(PavoMessage* msg)
{
    PavoCBMessage* record = msg->GetInnerMsg();
    PavoOwnedText* text = dynamic_cast<PavoOwnedText*>(record);
    if (!text)
        return PAVO_RET_LOAD_XML;
    // The parsers read a zero-terminated copy of the text.
    size_t n = std::min(text->text.size(), size_t(std::max(text->length, 0)));
    std::vector<char> copy(text->text.begin(), text->text.begin() + n);
    copy.push_back('\0');
    qbx::DMutexGuard guard(m_mutex);
    if (!m_areas)
        return PAVO_RET_LOAD_XML;
    int rc = -1;
    switch (record->nCmd) {
    case PAVO_CMD_ASK_FOR_AREA_INFO: rc = m_areas->ParseAreaInfos(copy.data(), int32_t(n)); break;
    case PAVO_CMD_ASK_FOR_DEV_AREA_RELATION: rc = m_areas->ParseDeviceAreaRelations(copy.data(), int32_t(n)); break;
    case PAVO_CMD_ASK_FOR_AREA_POINTS: {
        AskForAreaPointsMsg* r = RecordOf<AskForAreaPointsMsg>(msg);
        rc = r ? m_areas->ParseAreaDetail(r->areaId, copy.data(), int32_t(n)) : -1;
        break;
    }
    case PAVO_CMD_ASK_FOR_AREA_RIGHTS: rc = m_areas->ParseRightConfig(copy.data(), int32_t(n)); break;
    default: break;
    }
    return rc == 0 ? 0 : PAVO_RET_LOAD_XML;
}

void ExtraModule::OnAreaAdded(PavoMessage* msg)
{
    // The cache changes before the caller is answered, so the answer means the area is in it.
    AddAreaMsg* r = RecordOf<AddAreaMsg>(msg);
    if (!r) {
        msg->Reply(0);
        return;
    }
    {
        qbx::DMutexGuard guard(m_mutex);
        PendingArea& pending = PendingOf(r);
        qbx::DStr::strcpy_x(pending.area.areaId, sizeof pending.area.areaId, r->areaId.c_str());
        if (m_areas) {
            m_areas->AddArea(pending.area.areaId, pending.area);
            for (const std::string& device : pending.devices)
                m_areas->AddDeviceArea(device.c_str(), pending.area.areaId, pending.area.areaType);
        }
        pending.devices.clear();
        m_pendingByRequest.erase(r);
    }
    msg->Reply(0);
    UploadRelations();
}

void ExtraModule::OnAreaDeleted(PavoMessage* msg)
{
    DelAreaMsg* r = RecordOf<DelAreaMsg>(msg);
    if (!r) {
        msg->Reply(0);
        return;
    }
    {
        qbx::DMutexGuard guard(m_mutex);
        if (m_areas) {
            m_areas->DeleteArea(r->areaId);
            for (const auto& device : m_areas->GetDeviceAreaRelations())
                if (device.second.count(r->areaId))
                    m_areas->DeleteDeviceArea(device.first, r->areaId);
        }
    }
    msg->Reply(0);
    UploadRelations();
}

void ExtraModule::OnAreaModified(PavoMessage* msg)
{
    ModAreaMsg* r = RecordOf<ModAreaMsg>(msg);
    if (r) {
        qbx::DMutexGuard guard(m_mutex);
        PavoToolKit::AreaInfo& pending = PendingOf(r).area;
        qbx::DStr::strcpy_x(pending.areaId, sizeof pending.areaId, r->areaId.c_str());
        if (m_areas && m_areas->ModifyArea(pending.areaId, pending) != 0)
            m_areas->AddArea(pending.areaId, pending);
        m_pendingByRequest.erase(r);
    }
    msg->Reply(0);
}

// The relations as they stand now go to the central server; the answer goes
// to the callback module.
void ExtraModule::UploadRelations()
{
    qbx::DRef<PavoMessage> upload = PavoMessage::Create(PAVO_CMD_UPLOAD_RELATION);
    PavoModule* callback = m_entity ? m_entity->GetCallbackModule() : nullptr;
    if (!upload || !upload->GetInnerMsg() || !callback)
        return;
    upload->GetInnerMsg()->nSequence = m_entity->GetSequence();
    upload->SendTo(callback, this, true);
}

int ExtraModule::DealWithOneNotify(PavoMessage* msg)
{
    PavoCBMessage* record = msg ? msg->GetInnerMsg() : nullptr;
    if (!record)
        return PAVO_RET_MSG_EMPTY;
    if (record->nCmd != PAVO_CMD_DEVICE_SNAP_NOTIFY)
        return -1;
    return OnSnapshot(msg);
}

std::string ExtraModule::SnapFileName(const std::string& folder, const std::string& channel, int number,
                                      const struct tm& when)
{
    if (folder.empty())
        return "";
    // A peer's channel id names a file in the folder, never a path.
    std::string clean;
    for (char c : channel)
        clean += (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) ? '_' : c;
    for (size_t at; (at = clean.find("..")) != std::string::npos;)
        clean.replace(at, 2, "_");
    char name[260];
    int n = std::snprintf(name, sizeof name, "%s%s%02d_%04d%02d%02d%02d%02d%02d%s", folder.c_str(), clean.c_str(),
                          number + 1, when.tm_year + 1900, when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min,
                          when.tm_sec, ".jpg");
    return n > 0 && size_t(n) < sizeof name ? std::string(name) : std::string();
}

int ExtraModule::OnSnapshot(PavoMessage* msg)
{
    DeviceSnapNotifyMsg* r = RecordOf<DeviceSnapNotifyMsg>(msg);
    if (!r)
        return -1;
    size_t held = std::min(r->notification.text.size(), size_t(std::max(r->notification.length, 0)));
    std::string text(r->notification.text.data(), strnlen(r->notification.text.data(), held));
    size_t first = text.find('&');
    size_t second = first == std::string::npos ? first : text.find('&', first + 1);
    int number = 0;
    std::string channel = first == std::string::npos ? "" : text.substr(0, first);
    std::string digits = second == std::string::npos ? "" : text.substr(first + 1, second - first - 1);
    if (second == std::string::npos || channel.empty() || channel.size() > 63 || digits.size() > 31 ||
        !qbx::DStr::asInt(digits.c_str(), number) || number < 0) {
        QBX_ERROR("sdk", "[PXK] ExtraModule::OnSnapshot a snapshot text of %zu bytes is not channel&number&picture",
                  text.size());
        return -1;
    }
    std::string picture;
    if (!qbx::DBase64::Decode(text.data() + second + 1, text.size() - second - 1, picture)) {
        QBX_ERROR("sdk", "[PXK] ExtraModule::OnSnapshot the picture of %s is not Base64", channel.c_str());
        return -1;
    }
    time_t now = m_clock ? m_clock() : std::time(nullptr);
    struct tm local = {};
    localtime_r(&now, &local);
    std::string file = SnapFileName(PictureFolder(), channel, number, local);
    if (!file.empty()) {
        FILE* out = std::fopen(file.c_str(), "wb");
        if (out) {
            std::fwrite(picture.data(), 1, picture.size(), out);
            std::fclose(out);
        } else {
            QBX_ERROR("sdk", "[PXK] ExtraModule::OnSnapshot %s could not be opened", file.c_str());
            file.clear();
        }
    }
    r->snapDeviceId = channel.c_str();
    r->channel = number;
    r->picturePath = file.c_str();
    PavoModule* callback = m_entity ? m_entity->GetCallbackModule() : nullptr;
    return callback ? msg->SendTo(nullptr, callback, true) : -1;
}

} // namespace Pavo
