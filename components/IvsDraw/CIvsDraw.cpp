#include "components/IvsDraw/CIvsDraw.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "components/IvsDraw/IvsAlarmRuleRecord.h"
#include "components/Render/PlayerAX.h"
#include "qbx/DPrintLog.h"
#include "zvconfigsdk/ZvConfigParse.h"

namespace Wyn {

namespace {
enum { kTypeRules = 5, kTypeTracks = 6, kTailOn = 25, kAlarmLife = 75, kObjectQueryBytes = 128 };

int32_t Get32(const unsigned char* p)
{
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
} // namespace

CIvsDraw::CIvsDraw()
{
    DRAW_Startup();
}

CIvsDraw::~CIvsDraw()
{
    DRAW_Cleanup();
    qbx::DMutexGuard lock(m_mutex);
    for (auto& entry : m_paints)
        entry.second->Close();
    m_paints.clear();
}

CIvsPaint* CIvsDraw::Find(int port) const
{
    auto it = m_paints.find(port);
    return it == m_paints.end() ? nullptr : it->second.get();
}

IvsPortContext* CIvsDraw::GetPortContext(int port)
{
    qbx::DMutexGuard lock(m_mutex);
    CIvsPaint* paint = Find(port);
    return paint ? paint->Context() : nullptr;
}

int CIvsDraw::AddPort(int port, QWidget* window, PlayerAX* player, int deviceType)
{
    qbx::DMutexGuard lock(m_mutex);
    if (Find(port))
        return -1;
    std::unique_ptr<CIvsPaint> paint(new CIvsPaint);
    paint->Open(port, window, player, deviceType);
    m_paints[port] = std::move(paint);
    return 0;
}

int CIvsDraw::RemovePort(int port)
{
    qbx::DMutexGuard lock(m_mutex);
    auto it = m_paints.find(port);
    if (it == m_paints.end())
        return -1;
    it->second->Close();
    m_paints.erase(it);
    return 0;
}

int CIvsDraw::InputRuleConfig(int port, const char* text, int skipCountByte)
{
    qbx::DMutexGuard lock(m_mutex);
    if (!Find(port) || !text)
        return -1;
    const int n = static_cast<signed char>(text[0]);
    if (n == 0)
        return 0;
    if (n < 0) {
        QBX_ERROR("IvsDraw", "rule configuration of port %d refused: rule count %d", port, n);
        return -1;
    }
    std::vector<unsigned char> buffer(size_t(n) * IVS_RULE_BYTES, 0);
    IvsRuleBuffer rules{0, buffer.data(), int32_t(buffer.size())};
    int returned = 0;
    CLIENT_ParseData("VideoAnalyseRule", skipCountByte ? text + 1 : text, &rules, int(sizeof rules), &returned);
    return DRAW_InputRuleConfig(port, 0, &rules, 0);
}

int CIvsDraw::InputAlarmRule(int port, int alarmType, const void* data, int length)
{
    qbx::DMutexGuard lock(m_mutex);
    if (!Find(port) || !data)
        return -1;
    DRAW_SetLifeCount(port, DRAW_KIND_OBJECT, kAlarmLife);
    IvsAlarmRuleRecord record;
    record.Build(alarmType, data, length);
    return DRAW_InputAlarmRule(port, 0, record.Bytes(), record.Size());
}

int CIvsDraw::SetIvsShowFlag(int port, int kind, int flag)
{
    qbx::DMutexGuard lock(m_mutex);
    CIvsPaint* paint = Find(port);
    if (!paint) {
        QBX_ERROR("Wyn::CIvsPaint::SetIvsShowFlag", "SetIvsShowFlag(%d==>%d==>%d):not find port", port, kind, flag);
        return -1;
    }
    if (kind == 1) {
        if (DRAW_SetEnable(port, DRAW_RULE, flag) != 0)
            QBX_ERROR("Wyn::CIvsPaint::SetIvsShowFlag",
                      "SetIvsShowFlag(port=>flag)(%d==>%d):DRAW_SetEnable DRAW_RULE failed", port, flag);
    } else if (kind == 2) {
        if (DRAW_SetEnable(port, DRAW_TRACK, flag) != 0)
            QBX_ERROR("Wyn::CIvsPaint::SetIvsShowFlag",
                      "SetIvsShowFlag(port=>flag)(%d==>%d):DRAW_SetEnable DRAW_TRACK failed", port, flag);
    } else if (kind == 3) {
        int32_t locus = flag ? kTailOn : 0;
        if (DRAW_Ioctl(port, IVS_TRACKTAIL, &locus, 4) != 0)
            QBX_ERROR("Wyn::CIvsPaint::SetIvsShowFlag",
                      "SetIvsShowFlag(port=>nLocus)(%d==>%d):DRAW_Ioctl IVS_TRACKTAIL failed", port, locus);
    }
    paint->SetShow(flag != 0);
    return 0;
}

int CIvsDraw::GetPeopleCount(int port, int* in, int* out)
{
    qbx::DMutexGuard lock(m_mutex);
    CIvsPaint* paint = Find(port);
    if (!paint || !in || !out)
        return -1;
    if (const IvsPeopleCount* count = paint->PeopleCount(false)) {
        *in = count->in;
        *out = count->out;
    }
    return 0;
}

int CIvsDraw::GetObjectAtPoint(int port, int x, int y)
{
    qbx::DMutexGuard lock(m_mutex);
    if (!Find(port))
        return -1;
    int32_t query[kObjectQueryBytes / 4] = {};
    query[0] = x;
    query[1] = y;
    if (DRAW_Ioctl(port, IVS_OBJECT_AT, query, kObjectQueryBytes) < 0) {
        DRAW_Refresh(port);
        return -1;
    }
    return query[0];
}

int CIvsDraw::SetPortText(int port, const wchar_t* text)
{
    qbx::DMutexGuard lock(m_mutex);
    CIvsPaint* paint = Find(port);
    if (!paint || !text)
        return -1;
    paint->SetText(text);
    return 0;
}

int CIvsDraw::SetPeopleCountLabels(const char* inLabel, const char* outLabel)
{
    if (!inLabel || !outLabel)
        return -1;
    IvsCountDisplay& d = CIvsPaint::CountDisplay();
    d = IvsCountDisplay();
    std::strncpy(d.inLabel, inLabel, sizeof d.inLabel - 1);
    std::strncpy(d.outLabel, outLabel, sizeof d.outLabel - 1);
    return 0;
}

void CIvsDraw::OnIvsData(char* buffer, long type, long length, long realLength, void*, void* user)
{
    auto* context = static_cast<IvsPortContext*>(user);
    if (!context || !context->paint || !context->player)
        return;
    int rate = 0, frame = 0;
    if (context->player->GetPlayInfo2(&rate) != 0 || rate == 0)
        return;
    if (context->player->GetPlayInfo4(&frame) != 0 || frame == 0)
        return;
    const int port = context->port;
    DRAW_SetLifeCount(port, DRAW_KIND_RULE, 3 * rate);
    DRAW_SetLifeCount(port, DRAW_KIND_OBJECT, 3 * rate);
    if (!buffer || realLength <= 0)
        return;
    if (type == kTypeRules) {
        DRAW_InputRuleData(port, buffer, int(length), frame);
        if (context->deviceType == IVS_DEVICE_PEOPLE_COUNT_A || context->deviceType == IVS_DEVICE_PEOPLE_COUNT_B) {
            IvsPeopleCount* count = context->paint->PeopleCount(true);
            if (CLIENT_ParseDataByCallback(buffer, int(realLength), &OnPeopleCountEvent, count) <= 0)
                std::printf("CLIENT_ParseDataByCallback failed.\n");
        }
    } else if (type == kTypeTracks) {
        DRAW_InputTrackData(port, 0, buffer, int(length), frame);
        DRAW_Refresh(port);
    }
}

int CIvsDraw::OnPeopleCountEvent(int code, void* record, int, int, int, void* user)
{
    if (code != ZV_EVENT_PEOPLE_COUNT || !record || !user)
        return -1;
    auto* count = static_cast<IvsPeopleCount*>(user);
    const auto* bytes = static_cast<const unsigned char*>(record);
    count->in += Get32(bytes + ZV_PEOPLE_IN_AT);
    count->out += Get32(bytes + ZV_PEOPLE_OUT_AT);
    return 0;
}

void CIvsDraw::OnIvsDraw(long port, QPainter* dc, void* user)
{
    auto* self = static_cast<CIvsDraw*>(user);
    if (!self || !dc)
        return;
    IvsPortContext* context = self->GetPortContext(int(port));
    if (!context || !context->paint || !context->player)
        return;
    int frame = 0;
    context->player->GetPlayInfo4(&frame);
    if (frame != 0)
        DRAW_Draw(int(port), dc, context->window, frame);
    context->paint->DrawTextLayer(dc);
}

} // namespace Wyn
