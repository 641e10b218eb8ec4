// Presets and cruises: the per-camera caches, the cruise models and their
// saving, and the cruises that the client runs on its timer.
#include "components/Ptz/CPtz.h"

#include <cstring>

#include "components/Ptz/CallbackInfoPtz.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/IPavoPtz.h"
#include "sdk/Src/PavoRecords.h"

namespace Wyn {

namespace {

const int kCruiseBuffer = 7168;
enum { PRESET_GOTO = 1, PRESET_SET = 2, PRESET_DELETE = 3 };

const char* Text(const char* s)
{
    return s ? s : "(null)";
}

PtzCruise ToRecord(CCruise& c)
{
    PtzCruise out;
    out.id = c.id;
    qbx::DStr::strcpy_x(out.name, sizeof out.name, c.name);
    for (CCruisePrePoint* p = c.FirstPoint(); p; p = c.NextPoint())
        out.points.push_back({p->id, p->code, p->stay});
    return out;
}

} // namespace

int CPtz::QueryAllPrePoint(const char* cameraId)
{
    QBX_TRACE("", "QueryAllPrePoint: CameraID is %s", Text(cameraId));
    if (cameraId) {
        std::lock_guard<std::mutex> guard(m_presetMutex);
        auto it = m_presets.find(cameraId);
        if (it != m_presets.end())
            it->second.clear();
    }
    return m_ptz ? m_ptz->QueryPrePoint(cameraId) : -1;
}

int CPtz::SendPreset(int operation, const char* cameraId, int number, const char* name)
{
    if (!m_ptz)
        return -1;
    // The wire carries the number in one byte: 0 and numbers above 255 would
    // reach another preset.
    if (number < 1 || number > 255) {
        QBX_ERROR("", "preset number %d of camera %s is outside 1 to 255, refused", number, Text(cameraId));
        return -1;
    }
    return m_ptz->PrePointOperation(operation, cameraId, number, name);
}

int CPtz::SetPrePoint(const char* cameraId, int number, const char* name)
{
    QBX_TRACE("", "SetPrePoint: CameraID is %s, Number is %d, PrePointName is %s", Text(cameraId), number, Text(name));
    return SendPreset(PRESET_SET, cameraId, number, name);
}

int CPtz::DelPrePoint(const char* cameraId, int number, const char* name)
{
    QBX_TRACE("", "DelPrePoint: CameraID is %s, Number is %d, PrePointName is %s", Text(cameraId), number, Text(name));
    return SendPreset(PRESET_DELETE, cameraId, number, name);
}

int CPtz::GotoPrePoint(const char* cameraId, int number, const char* name)
{
    QBX_TRACE("", "GotoPrePoint: CameraID is %s, Number is %d, PrePointName is %s", Text(cameraId), number, Text(name));
    return SendPreset(PRESET_GOTO, cameraId, number, name);
}

int CPtz::GetPrePointList(const char* cameraId, std::vector<PtzPrePoint>* out)
{
    if (!cameraId || !out)
        return -1;
    std::lock_guard<std::mutex> guard(m_presetMutex);
    auto it = m_presets.find(cameraId);
    if (it == m_presets.end())
        return -1;
    *out = it->second;
    return 0;
}

void CPtz::OnQueryPrepointAck(qbx::DMessage* m)
{
    Pavo::PtzPointQueryMsg* r = static_cast<CallbackInfoPtz*>(m)->As<Pavo::PtzPointQueryMsg>();
    if (!r)
        return;
    QBX_TRACE("", "OnQueryPrepointAck: m_cmd = %d,m_retVal =%d,cameraId = %s,icount = %d", r->nCmd, r->nResult,
              r->szCameraId, r->nPointCount);
    if (r->nResult == 0) {
        const size_t room = sizeof r->stPoints / sizeof r->stPoints[0];
        size_t count = r->nPointCount;
        if (count > room) {
            QBX_ERROR("", "OnQueryPrepointAck: count %u beyond the %u entries of the answer, cut", unsigned(count),
                      unsigned(room));
            count = room;
        }
        std::vector<PtzPrePoint> list(count);
        for (size_t i = 0; i < count; ++i) {
            list[i].number = r->stPoints[i].number;
            std::memcpy(list[i].flag, r->stPoints[i].text, sizeof list[i].flag);
            std::memcpy(list[i].name, r->stPoints[i].name, sizeof list[i].name);
            list[i].name[sizeof list[i].name - 1] = '\0';
        }
        std::lock_guard<std::mutex> guard(m_presetMutex);
        m_presets[r->szCameraId] = std::move(list);
    }
    ForEachListener([&](IPtzListener* l) {
        l->OnQueryPrePoint(m_facade);
        if (r->szCameraId[0])
            l->OnQueryPrePointEx(m_facade, r->szCameraId);
    });
}

void CPtz::OnPTZPrepointOperResult(qbx::DMessage* m)
{
    Pavo::PtzPrePointOperMsg* r = static_cast<CallbackInfoPtz*>(m)->As<Pavo::PtzPrePointOperMsg>();
    if (!r)
        return;
    QBX_TRACE("", "OnPTZPrepointOperResult: m_cmd = %d,m_retVal =%d ,type_e = %d,cameraId = %s", r->nCmd, r->nResult,
              r->nOperType, r->szCameraId);
    if (r->nResult == 0) {
        PtzPrePoint entry;
        entry.number = static_cast<unsigned char>(r->nPointNumber & 0xFF);
        qbx::DStr::strcpy_x(entry.name, sizeof entry.name, r->szPointName);
        std::lock_guard<std::mutex> guard(m_presetMutex);
        if (r->nOperType == PRESET_SET) {
            m_presets[r->szCameraId].push_back(entry);
        } else if (r->nOperType == PRESET_DELETE) {
            auto it = m_presets.find(r->szCameraId);
            if (it == m_presets.end()) {
                QBX_INFO("", "OnPTZPrepointOperResult: camera %s has no preset list, nothing removed", r->szCameraId);
            } else {
                for (auto p = it->second.begin(); p != it->second.end(); ++p)
                    if (p->number == entry.number) {
                        it->second.erase(p);
                        break;
                    }
            }
        }
    }
    ForEachListener([&](IPtzListener* l) {
        l->OnPrepointOperResult(r->szCameraId, r->szPointName, r->nPointNumber, r->nOperType, r->nResult,
                                r->szLockUser);
    });
}

int CPtz::QueryAllCruise(const char* cameraId, bool flag)
{
    QBX_TRACE("", "QueryAllCruise: CameraID is %s", Text(cameraId));
    if (cameraId) {
        std::lock_guard<std::mutex> guard(m_cruiseMutex);
        auto it = m_cruises.find(cameraId);
        if (it != m_cruises.end())
            it->second.list.clear();
    }
    return m_ptz ? m_ptz->QueryCruise(cameraId, flag ? 0 : -1) : -1;
}

int CPtz::GetCruiseList(const char* cameraId, std::vector<PtzCruise>* out)
{
    if (!cameraId || !out)
        return -1;
    std::lock_guard<std::mutex> guard(m_cruiseMutex);
    auto it = m_cruises.find(cameraId);
    if (it == m_cruises.end())
        return -1;
    *out = it->second.list;
    return 0;
}

bool CPtz::GetRunningCruise(const char* cameraId, int* number)
{
    if (!cameraId)
        return false;
    std::lock_guard<std::mutex> guard(m_runningMutex);
    auto it = m_running.find(cameraId);
    if (it == m_running.end() || !it->second.cruise)
        return false;
    if (number)
        *number = it->second.cruise->id;
    return true;
}

void CPtz::OnQueryCruiseAck(qbx::DMessage* m)
{
    Pavo::PtzCruiseQueryMsg* r = static_cast<CallbackInfoPtz*>(m)->As<Pavo::PtzCruiseQueryMsg>();
    if (!r)
        return;
    QBX_TRACE("", "OnQueryCruiseAck: m_cmd = %d,m_retVal =%d,cameraId = %s", r->nCmd, r->nResult, r->szCameraId);
    if (r->nResult == 0) {
        char text[sizeof r->szCruiseXml + 1];
        std::memcpy(text, r->szCruiseXml, sizeof r->szCruiseXml);
        text[sizeof r->szCruiseXml] = '\0';
        std::lock_guard<std::mutex> guard(m_cruiseMutex);
        CruiseEntry& entry = m_cruises[r->szCameraId];
        if (entry.model)
            entry.model->Clear();
        else
            entry.model.reset(new CCruiseConfig());
        const int rc = entry.model->LoadFromText(text);
        if (rc != 0)
            QBX_ERROR("", "OnQueryCruiseAck: the cruise document of camera %s was refused (%d)", r->szCameraId, rc);
        entry.list.clear();
        for (CCruise* c = entry.model->FirstCruise(); c; c = entry.model->NextCruise())
            entry.list.push_back(ToRecord(*c));
    }
    ForEachListener([&](IPtzListener* l) { l->OnQueryCruise(m_facade); });
}

int CPtz::SaveCruisetoSDK(const char* cameraId, CCruiseConfig* model, bool saveMode)
{
    QBX_TRACE("", "SaveCruisetoSDK: CameraID is %s", Text(cameraId));
    if (!model || !m_ptz)
        return -1;
    std::unique_ptr<char[]> buffer(new char[kCruiseBuffer]);
    int length = 0;
    int rc = model->WriteToBuffer(buffer.get(), kCruiseBuffer, &length);
    if (rc != 0) {
        QBX_ERROR("", "SaveCruisetoSDK: the cruise document of camera %s does not fit (%d)", Text(cameraId), rc);
        return rc;
    }
    return saveMode ? m_ptz->SaveCruiseToDevice(cameraId, buffer.get(), length)
                    : m_ptz->SaveCruise(cameraId, buffer.get(), length);
}

int CPtz::SetCruise(const char* cameraId, const PtzCruise* cruise, bool saveMode)
{
    QBX_TRACE("", "SetCruise: CameraID is %s", Text(cameraId));
    if (!cameraId || !cruise)
        return -1;
    {
        std::lock_guard<std::mutex> guard(m_runningMutex);
        if (m_running.count(cameraId))
            return -2;
    }
    std::lock_guard<std::mutex> guard(m_cruiseMutex);
    CruiseEntry& entry = m_cruises[cameraId];
    std::unique_ptr<CCruise> backup;
    if (entry.model) {
        if (CCruise* old = entry.model->FindCruise(cruise->id)) {
            backup.reset(new CCruise(*old));
            entry.model->RemoveCruise(cruise->id);
        }
    } else {
        entry.model.reset(new CCruiseConfig());
    }
    char name[sizeof cruise->name + 1] = {};
    std::memcpy(name, cruise->name, sizeof cruise->name);
    CCruise* added = entry.model->AddCruise(cruise->id, name);
    if (!added)
        return -1;
    for (const PtzCruisePoint& p : cruise->points)
        added->AddPoint(p.code, p.stay);
    const int rc = SaveCruisetoSDK(cameraId, entry.model.get(), saveMode);
    if (rc < 0) {
        // Only the cruise just added carries this pointer: remove it, not an
        // older one of the same id.
        entry.model->RemoveCruise(cruise->id);
        if (backup && !backup->Points().empty()) {
            CCruise* back = entry.model->AddCruise(backup->id, backup->name);
            if (back)
                for (const auto& p : backup->Points())
                    back->AddPoint(p->code, p->stay)->id = p->id;
            if (back)
                back->pointId = backup->pointId;
        }
    }
    return rc;
}

int CPtz::DelCruise(const char* cameraId, int number, bool saveMode)
{
    QBX_TRACE("", "DelCruise: CameraID is %s, Number is %d", Text(cameraId), number);
    if (!cameraId)
        return -1;
    {
        std::lock_guard<std::mutex> guard(m_runningMutex);
        if (m_running.count(cameraId))
            return -2;
    }
    std::lock_guard<std::mutex> guard(m_cruiseMutex);
    if (!m_ptz)
        return -1;
    auto it = m_cruises.find(cameraId);
    if (it == m_cruises.end() || !it->second.model)
        return -1;
    it->second.model->RemoveCruise(number);
    return SaveCruisetoSDK(cameraId, it->second.model.get(), saveMode);
}

void CPtz::OnPTZCruiseOperResult(qbx::DMessage* m)
{
    Pavo::PtzSaveCruiseMsg* r = static_cast<CallbackInfoPtz*>(m)->As<Pavo::PtzSaveCruiseMsg>();
    if (!r)
        return;
    QBX_TRACE("", "OnPTZCruiseOperResult: m_cmd = %d,m_retVal =%d ,cameraId = %s", r->nCmd, r->nResult, r->szCameraId);
    if (r->nResult == kLockBusy)
        ForEachListener([&](IPtzListener* l) { l->OnPtzLockByUser(r->nResult, nullptr); });
    else if (r->nResult == 0 && r->nCmd == Pavo::PAVO_CMD_PTZ_SAVE_CRUISE)
        QueryAllCruise(r->szCameraId, false);
    const int length = r->cruiseXml.Length();
    ForEachListener([&](IPtzListener* l) { l->OnCruiseOperResult(r->szCameraId, length, r->nResult); });
}

void CPtz::OnUserDataChange(qbx::DMessage* m)
{
    Pavo::UserDateChangeMsg* r = static_cast<CallbackInfoPtz*>(m)->As<Pavo::UserDateChangeMsg>();
    if (!r || r->dateParam1 != 2)
        return;
    std::string channelId;
    {
        std::lock_guard<std::mutex> guard(m_deviceInfoMutex);
        if (!m_deviceInfo)
            return;
        EncChannelInfo chnl;
        if (m_deviceInfo->GetChnlInfoByIndex(r->dateText1, 1, 0, static_cast<int>(r->dateParam2), &chnl) != 0)
            return;
        channelId = chnl.strChannelId;
    }
    QueryAllCruise(channelId.c_str(), true);
}

int CPtz::EnableCruise(const char* cameraId, bool start, int number, bool onDevice)
{
    QBX_TRACE("", "EnalbeCrusie: CameraID is %s, bOpen is %d, Number is %d", Text(cameraId), start, number);
    if (onDevice)
        return m_ptz ? m_ptz->EnableCruise(cameraId, number, start ? 0 : 1) : -1;
    if (!start)
        return StopCruise(cameraId);
    StartTimer();
    return StartCruise(cameraId, number);
}

void CPtz::GoToPoint(const char* cameraId, RunningCruise& run, const CCruisePrePoint* point)
{
    GotoPrePoint(cameraId, point->code, nullptr);
    run.elapsed = 0;
    run.stay = point->stay;
}

int CPtz::StartCruise(const char* cameraId, int number)
{
    QBX_TRACE("", "StartCruise: CameraID is %s, Cruise is %d", Text(cameraId), number);
    if (!cameraId)
        return -1;
    std::lock_guard<std::mutex> running(m_runningMutex);
    std::lock_guard<std::mutex> cruises(m_cruiseMutex);
    if (m_running.count(cameraId))
        return -1;
    auto it = m_cruises.find(cameraId);
    CCruise* source = it != m_cruises.end() && it->second.model ? it->second.model->FindCruise(number) : nullptr;
    if (!source)
        return -1;
    RunningCruise& run = m_running[cameraId];
    run.cruise.reset(new CCruise(*source));
    run.elapsed = 0;
    run.stay = 0;
    if (CCruisePrePoint* first = run.cruise->FirstPointCyclic())
        GoToPoint(cameraId, run, first);
    return 0;
}

int CPtz::StopCruise(const char* cameraId)
{
    QBX_TRACE("", "StopCruise: CameraID is %s", Text(cameraId));
    if (!cameraId)
        return -1;
    std::lock_guard<std::mutex> guard(m_runningMutex);
    return m_running.erase(cameraId) ? 0 : -1;
}

void CPtz::StepCruises()
{
    std::lock_guard<std::mutex> guard(m_runningMutex);
    for (auto& entry : m_running) {
        RunningCruise& run = entry.second;
        if (!run.cruise || ++run.elapsed < run.stay)
            continue;
        if (CCruisePrePoint* next = run.cruise->NextPointCyclic())
            GoToPoint(entry.first.c_str(), run, next);
    }
}

} // namespace Wyn
